/*
 * Sorts a file into a kind through a chain of tests in which the first match wins. Media MIME
 * types are tried before the extension, and plain text comes last, before the fallback.
 */
#include "clase.h"

#include <QStringList>

namespace {

// The comparison is exact, so the extension must already be in lower case.
bool entre(const QString &extension, std::initializer_list<const char *> lista)
{
    for (const char *e : lista) {
        if (extension == QLatin1StringView(e))
            return true;
    }
    return false;
}

} // namespace

Clase::Valor Clase::de(const QString &tipo, const QString &nombre)
{
    // Unlike Entrada::extension, a name that starts with its only dot has an extension here.
    const qsizetype punto = nombre.lastIndexOf(u'.');
    // "copia.tar.GZ" gives "gz"; a name without a dot, or ending in one, gives an empty extension
    // that matches no list.
    const QString extension = punto < 0 ? QString() : nombre.mid(punto + 1).toLower();

    if (tipo.startsWith(u"image/"))
        return imagen;
    if (tipo.startsWith(u"video/"))
        return video;
    if (tipo.startsWith(u"audio/"))
        return audio;
    if (tipo == u"application/pdf" || extension == u"pdf")
        return pdf;
    if (entre(extension, {"doc", "docx", "odt", "rtf", "pages"}))
        return documento;
    if (entre(extension, {"xls", "xlsx", "ods", "csv", "numbers"}))
        return planilla;
    if (entre(extension, {"ppt", "pptx", "odp", "key"}))
        return presentacion;
    if (entre(extension, {"zip", "rar", "7z", "tar", "gz", "tgz"}))
        return comprimido;
    // Tested after the office lists, so "gastos.csv" sent as text/csv has already been returned as
    // planilla.
    if (tipo.startsWith(u"text/") || entre(extension, {"md", "json", "xml", "yaml", "yml", "log", "txt"}))
        return texto;
    return otro;
}
