#include "nombre_local.h"

#include <QStringList>

namespace {

// Bytes a name may take on the file systems this runs on (NAME_MAX; Windows counts 255 UTF-16
// units, which never exceed the UTF-8 bytes of the same name).
constexpr qsizetype largoMaximo = 255;
// An extension longer than this is no extension worth keeping whole.
constexpr qsizetype extensionMaxima = 32;

qsizetype bytes(const QString &texto)
{
    qsizetype cuantos = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = texto.at(i).unicode();
        if (c < 0x80)
            cuantos += 1;
        else if (c < 0x800)
            cuantos += 2;
        else if (QChar::isHighSurrogate(c) && i + 1 < texto.size() && QChar::isLowSurrogate(texto.at(i + 1).unicode()))
            cuantos += 4, ++i;
        else
            cuantos += 3;
    }
    return cuantos;
}

// `texto` cut at the end to at most `largo` bytes, never inside a character.
QString cortar(QString texto, qsizetype largo)
{
    while (!texto.isEmpty() && bytes(texto) > largo) {
        texto.chop(1);
        if (!texto.isEmpty() && texto.back().isHighSurrogate())
            texto.chop(1);
    }
    return texto;
}

QString sinProhibidas(const QString &nombre)
{
    QString seguro = nombre;
    for (QChar &letra : seguro) {
        const char16_t c = letra.unicode();
        bool prohibida = c == u'/' || c == u'\\' || c < 0x20 || c == 0x7f;
#ifdef Q_OS_WIN
        prohibida = prohibida || c == u':' || c == u'*' || c == u'?' || c == u'"' || c == u'<' || c == u'>'
                    || c == u'|';
#endif
        if (prohibida)
            letra = u'_';
    }
#ifdef Q_OS_WIN
    // Windows drops trailing dots and blanks, and keeps the names of devices for them.
    while (seguro.endsWith(u'.') || seguro.endsWith(u' '))
        seguro.back() = u'_';
    static const QStringList dispositivos = {
        QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"), QStringLiteral("NUL"),
        QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"), QStringLiteral("COM4"),
        QStringLiteral("COM5"), QStringLiteral("COM6"), QStringLiteral("COM7"), QStringLiteral("COM8"),
        QStringLiteral("COM9"), QStringLiteral("LPT1"), QStringLiteral("LPT2"), QStringLiteral("LPT3"),
        QStringLiteral("LPT4"), QStringLiteral("LPT5"), QStringLiteral("LPT6"), QStringLiteral("LPT7"),
        QStringLiteral("LPT8"), QStringLiteral("LPT9")};
    if (dispositivos.contains(seguro.section(u'.', 0, 0).trimmed(), Qt::CaseInsensitive))
        seguro.prepend(u'_');
#endif
    if (seguro.isEmpty() || seguro == QLatin1String(".") || seguro == QLatin1String(".."))
        seguro = QStringLiteral("_");
    return seguro;
}

} // namespace

QString nombreLocal(const QString &nombre, const QString &sufijo)
{
    const QString seguro = sinProhibidas(nombre);
    const qsizetype punto = seguro.lastIndexOf(u'.');
    const bool conExtension = punto > 0 && bytes(seguro.mid(punto)) <= extensionMaxima;
    const QString extension = conExtension ? seguro.mid(punto) : QString();
    const QString base = conExtension ? seguro.left(punto) : seguro;
    if (bytes(seguro) + bytes(sufijo) <= largoMaximo)
        return base + sufijo + extension;
    return cortar(base, largoMaximo - bytes(sufijo) - bytes(extension)) + sufijo + extension;
}
