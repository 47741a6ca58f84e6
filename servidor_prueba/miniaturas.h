#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace prueba {

// Thumbnails: an image scaled so that its longer side is `lado` (never enlarged), or the first
// page of a PDF rendered at that size on white. JPEG for opaque pictures, PNG otherwise.
class Miniaturas
{
public:
    // Empty when the file has no picture to show; `tipo` gets the answer's MIME type.
    static QByteArray hacer(const QString &archivo, int lado, QByteArray *tipo);

private:
    static QImage deImagen(const QString &archivo, int lado);
    static QImage dePdf(const QString &archivo, int lado);
};

} // namespace prueba
