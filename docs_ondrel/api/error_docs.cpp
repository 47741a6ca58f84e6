/*
 * Builds the UTF-8 text once, after m_error, which texto() reads.
 */
#include "error_docs.h"

ErrorDocs::ErrorDocs(QString error)
    : m_error(std::move(error))
    , m_textoUtf8(texto().toUtf8())
{
}

QString ErrorDocs::texto() const
{
    return QStringLiteral("ErrorDocs(%1)").arg(m_error);
}
