#pragma once

#include <QString>

namespace prueba {

// The text the preview shows for a file: the file itself for text kinds (UTF-8, else Latin-1),
// the paragraphs of a DOCX or ODT document, and "" for kinds without readable text.
class TextoDeArchivo
{
public:
    static constexpr qsizetype maximo = 1024 * 1024; // characters given at most
    static QString leer(const QString &archivo, bool *cortado);

private:
    static QString deTexto(const QString &archivo, bool *cortado);
    static QString deXml(const QByteArray &xml, const char *parrafo);
};

} // namespace prueba
