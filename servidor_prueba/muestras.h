#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

namespace prueba {

// Sample files of every kind the app previews, made on the spot: pictures drawn with QPainter,
// a hand-written PDF, a DOCX and a ZIP of stored members, a silent MP3, a short MP4, texts.
class Muestras
{
public:
    static QByteArray paisaje(int ancho, int alto, QColor cielo, QColor tierra); // JPEG
    static QByteArray plano(int lado);                                           // PNG with alpha
    static QByteArray pdf(const QString &titulo);                                // two pages
    static QByteArray docx(const QStringList &parrafos);
    static QByteArray zip();
    static QByteArray mp3(int segundos);
    static QByteArray mp4(int segundos);
};

} // namespace prueba
