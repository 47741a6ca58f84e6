/*
 * Makes thumbnails by choosing a reader from the file's MIME type, PDF or image, and encoding the
 * picture it returns. Both readers take their target size from the same helper, and a null image
 * from either becomes an empty answer, with `tipo` left untouched.
 */
#include "servidor_prueba/miniaturas.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QMimeDatabase>
#include <QPainter>
#include <QPdfDocument>

namespace prueba {

namespace {
// Fits the size in a square of `lado` without enlarging: 4000x3000 at 256 has scale 0.064 and
// gives 256x192. Each side stays at 1 or more, so 10000x10 gives 256x1 and not an empty size.
QSize ajustada(QSizeF original, int lado)
{
    if (original.isEmpty())
        return {};
    const qreal mayor = qMax(original.width(), original.height());
    const qreal escala = qMin<qreal>(1.0, lado / mayor);
    return QSize(qMax(1, qRound(original.width() * escala)), qMax(1, qRound(original.height() * escala)));
}
} // namespace

QByteArray Miniaturas::hacer(const QString &archivo, int lado, QByteArray *tipo)
{
    static const QMimeDatabase mimes;
    const QString mime = mimes.mimeTypeForFile(archivo).name();
    QImage imagen;
    if (mime == QLatin1String("application/pdf"))
        imagen = dePdf(archivo, lado);
    else if (mime.startsWith(QLatin1String("image/")))
        imagen = deImagen(archivo, lado);
    if (imagen.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (imagen.hasAlphaChannel()) {
        imagen.save(&buffer, "PNG");
        *tipo = "image/png";
    } else {
        imagen.save(&buffer, "JPEG", 85);
        *tipo = "image/jpeg";
    }
    return bytes;
}

QImage Miniaturas::deImagen(const QString &archivo, int lado)
{
    QImageReader lector(archivo);
    lector.setAutoTransform(true);
    QSize tamano = lector.size();
    // `size()` is the stored size, before the rotation that `read()` applies. The bit is also part
    // of the 270 degree value, so both quarter turns swap the sides.
    if (lector.transformation() & QImageIOHandler::TransformationRotate90)
        tamano.transpose();
    const QSize destino = ajustada(tamano, lado);
    if (destino.isEmpty())
        return {};
    // A JPEG decodes straight at a fraction of its size, as a NAS's thumbnailer does: at twice the
    // thumbnail's size, so that the smooth scaling below keeps the detail.
    const QSize intermedio = ajustada(tamano, 2 * lado);
    // Only ever shrinks; a picture under twice the thumbnail's size is decoded whole.
    if (intermedio.width() < tamano.width())
        lector.setScaledSize(intermedio);
    QImage imagen = lector.read();
    if (imagen.isNull())
        return {};
    return imagen.scaled(destino, Qt::IgnoreAspectRatio, Qt::SmoothTransformation); // `destino` keeps it
}

QImage Miniaturas::dePdf(const QString &archivo, int lado)
{
    QPdfDocument documento;
    if (documento.load(archivo) != QPdfDocument::Error::None || documento.pageCount() < 1)
        return {};
    // `ajustada` never enlarges, and a page in points is small: one 842 points high would stop at
    // 842 for a `lado` of 1024. Times 4, it reaches 1024.
    const QSize destino = ajustada(documento.pagePointSize(0) * 4, lado);
    if (destino.isEmpty())
        return {};
    const QImage pagina = documento.render(0, destino);
    if (pagina.isNull())
        return {};
    // A format without alpha, so that `hacer` encodes the page as JPEG.
    QImage blanca(pagina.size(), QImage::Format_RGB32);
    blanca.fill(Qt::white);
    QPainter pintor(&blanca);
    pintor.drawImage(0, 0, pagina);
    return blanca;
}

} // namespace prueba
