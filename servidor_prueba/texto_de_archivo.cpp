/*
 * Extracts plain text from a file, up to a maximum length, and tells the caller whether something
 * was cut off. leer picks the way by MIME type: text files are decoded directly, while
 * word-processor documents are unzipped and their main XML part goes through deXml. Other types
 * give an empty string with `cortado` false.
 */
#include "servidor_prueba/texto_de_archivo.h"

#include "servidor_prueba/lector_zip.h"

#include <QFile>
#include <QMimeDatabase>
#include <QStringDecoder>
#include <QXmlStreamReader>

namespace prueba {

namespace {
bool esTexto(const QMimeType &mime)
{
    static const QStringList otros = {
        QStringLiteral("application/json"), QStringLiteral("application/xml"),
        QStringLiteral("application/x-yaml"), QStringLiteral("application/yaml"),
    };
    // inherits follows the MIME hierarchy, so subtypes of plain text such as source code pass
    // without being listed.
    if (mime.inherits(QStringLiteral("text/plain")))
        return true;
    for (const QString &t : otros) {
        if (mime.inherits(t))
            return true;
    }
    return false;
}
} // namespace

QString TextoDeArchivo::leer(const QString &archivo, bool *cortado)
{
    *cortado = false;
    static const QMimeDatabase mimes;
    const QMimeType mime = mimes.mimeTypeForFile(archivo);
    if (esTexto(mime))
        return deTexto(archivo, cortado);
    QString texto;
    if (mime.name() == QLatin1String("application/vnd.openxmlformats-officedocument.wordprocessingml.document"))
        texto = deXml(LectorZip::leer(archivo, QStringLiteral("word/document.xml")), "p");
    else if (mime.name() == QLatin1String("application/vnd.oasis.opendocument.text"))
        texto = deXml(LectorZip::leer(archivo, QStringLiteral("content.xml")), "p");
    // deXml stops after the piece that takes the text past the maximum, so its result can be
    // longer than allowed and is cut here.
    if (texto.size() > maximo) {
        texto.truncate(maximo);
        *cortado = true;
    }
    return texto;
}

QString TextoDeArchivo::deTexto(const QString &archivo, bool *cortado)
{
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // A UTF-8 character takes at most four bytes, so this is enough to fill the maximum without
    // loading a huge file.
    const QByteArray bytes = f.read(maximo * 4);
    // The decoder keeps a character cut at the end of the read for later, so only real
    // encoding faults count: such a file is read as Latin-1.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8.decode(bytes);
    if (utf8.hasError())
        texto = QString::fromLatin1(bytes);
    if (texto.startsWith(QChar(0xfeff)))
        texto.remove(0, 1);
    *cortado = !f.atEnd() || texto.size() > maximo;
    // Must follow the comparison above, which needs the untruncated length.
    texto.truncate(maximo);
    return texto;
}

QString TextoDeArchivo::deXml(const QByteArray &xml, const char *parrafo)
{
    static const QStringList conTexto = {QStringLiteral("t"), QStringLiteral("p"), QStringLiteral("h"),
                                         QStringLiteral("span"), QStringLiteral("a")};
    QString texto;
    // Names of the open elements, innermost last. Text counts only directly inside a listed
    // element, so the whitespace that indents the XML between other elements is dropped.
    QStringList abiertos;
    QXmlStreamReader lector(xml);
    // Malformed XML also makes atEnd true, so the text gathered up to the fault is returned; empty
    // input gives "".
    while (!lector.atEnd() && texto.size() <= maximo) {
        switch (lector.readNext()) {
        case QXmlStreamReader::StartElement:
            // name() leaves out the namespace prefix, so "w:p" and "text:p" both arrive as "p" and
            // one routine serves both formats.
            abiertos.append(lector.name().toString());
            if (lector.name() == QLatin1String("tab"))
                texto += QLatin1Char('\t');
            else if (lector.name() == QLatin1String("br") || lector.name() == QLatin1String("line-break"))
                texto += QLatin1Char('\n');
            break;
        case QXmlStreamReader::EndElement:
            if (!abiertos.isEmpty())
                abiertos.removeLast();
            // Closing a paragraph or heading ends the line: two paragraphs "Uno" and "Dos" give
            // "Uno\nDos" once trimmed removes the last break.
            if (lector.name() == QLatin1String(parrafo) || lector.name() == QLatin1String("h"))
                texto += QLatin1Char('\n');
            break;
        case QXmlStreamReader::Characters:
            if (!abiertos.isEmpty() && conTexto.contains(abiertos.last()))
                texto += lector.text();
            break;
        default:
            break;
        }
    }
    return texto.trimmed();
}

} // namespace prueba
