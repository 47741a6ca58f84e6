#pragma once

#include "docs_api_export.h"

#include <QByteArray>
#include <QString>
#include <exception>

// The failure of a documents request: "no_permitido", "no_existe", "ya_existe", "error_" and the
// HTTP status, or the server's own code.
class DOCS_API_EXPORT ErrorDocs : public std::exception
{
public:
    explicit ErrorDocs(QString error);

    const QString &error() const { return m_error; }
    // "ErrorDocs({error})"
    QString texto() const;
    const char *what() const noexcept override { return m_textoUtf8.constData(); }

private:
    QString m_error;
    QByteArray m_textoUtf8;
};
