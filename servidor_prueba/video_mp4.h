#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace prueba {

// Writes a short, playable MP4 without an encoder: each frame is an H.264 IDR picture made of
// I_PCM macroblocks (the samples stored as they are), in an ISO BMFF file with its "avcC".
class VideoMp4
{
public:
    // All frames share the size of the first, a multiple of 16 in both directions.
    static QByteArray escribir(const QList<QImage> &cuadros, int porSegundo);

private:
    static QByteArray sps(int ancho, int alto);
    static QByteArray pps();
    static QByteArray cuadro(const QImage &imagen, int idr);
    static QByteArray nal(quint8 cabecera, const QByteArray &rbsp); // with emulation prevention
};

} // namespace prueba
