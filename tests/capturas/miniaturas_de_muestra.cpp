/*
 * Paints thumbnails instead of fetching them. traer() chooses a shape and a drawing from the path,
 * and returns the picture as JPEG bytes for the base class, whose cache sits in a temporary folder
 * common to all instances.
 */
#include "miniaturas_de_muestra.h"

#include "docs_ondrel/api/error_docs.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

// The seed only turns the hues: 300 gives a sky from hue 300 to 340 and a hill of (300 + 150) %
// 360 = 90.
QImage paisaje(QSize tamano, size_t semilla)
{
    const int lado = tamano.height();
    QImage imagen(tamano, QImage::Format_RGB32);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient cielo(0, 0, 0, lado);
    cielo.setColorAt(0, QColor::fromHsv(int(semilla % 360), 90, 250));
    cielo.setColorAt(1, QColor::fromHsv(int((semilla + 40) % 360), 60, 255));
    p.fillRect(imagen.rect(), cielo);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 180));
    p.drawEllipse(QPointF(imagen.width() * 0.72, lado * 0.3), lado * 0.12, lado * 0.12);
    QPainterPath monte(QPointF(0, lado));
    monte.lineTo(0, lado * 0.7);
    monte.quadTo(imagen.width() * 0.3, lado * 0.45, imagen.width() * 0.55, lado * 0.68);
    monte.quadTo(imagen.width() * 0.8, lado * 0.55, imagen.width(), lado * 0.72);
    monte.lineTo(imagen.width(), lado);
    p.setBrush(QColor::fromHsv(int((semilla + 150) % 360), 120, 140));
    p.drawPath(monte);
    return imagen;
}

QImage pagina(int lado)
{
    QImage imagen(lado * 3 / 4, lado, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    QPainter p(&imagen);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(229, 72, 77));
    p.drawRect(QRectF(lado * 0.08, lado * 0.08, imagen.width() * 0.6, lado * 0.07));
    p.setBrush(QColor(200, 200, 210));
    // Rows start 0.07 of the height apart, the last at 0.24 + 8 × 0.07 = 0.80; every third is
    // shorter, like the end of a paragraph.
    for (int i = 0; i < 9; ++i)
        p.drawRect(QRectF(lado * 0.08, lado * (0.24 + i * 0.07), imagen.width() * (i % 3 == 2 ? 0.5 : 0.78),
                          lado * 0.03));
    return imagen;
}

std::shared_ptr<CacheDeMiniaturas> cacheDeMuestra()
{
    // Static, because a local QTemporaryDir would delete the folder on return.
    static QTemporaryDir carpeta;
    return std::make_shared<CacheDeMiniaturas>(carpeta.path());
}

} // namespace

MiniaturasDeMuestra::MiniaturasDeMuestra(QObject *padre)
    : FuenteDeMiniaturas(u"muestra"_s, cacheDeMuestra(), padre)
{
}

QCoro::Task<QByteArray> MiniaturasDeMuestra::traer(QString ruta, int lado, QPointer<Corte>)
{
    if (ruta.contains(u"dañada"))
        throw ErrorDocs(u"sin_miniatura"_s);
    const size_t semilla = qHash(ruta);
    // The longer side is always `lado`: 300 gives 300×225, upright 225×300 and panorama 300×100. A
    // PDF ignores this size.
    QSize tamano(lado, lado * 3 / 4);
    if (ruta.contains(u"retrato"))
        tamano = QSize(lado * 3 / 4, lado);
    else if (ruta.contains(u"panorama"))
        tamano = QSize(lado, lado / 3);
    const QImage imagen = ruta.endsWith(u".pdf") ? pagina(lado) : paisaje(tamano, semilla);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagen.save(&buffer, "JPEG", 90);
    co_return bytes;
}
