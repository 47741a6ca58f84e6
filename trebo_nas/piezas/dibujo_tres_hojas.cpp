/*
 * Paints the logo in layers on images of the requested pixel size, with coordinates given on a
 * 100-unit square. The back sheets go down first, then the front sheet's blurred shadow, the front
 * sheet itself, a faint copy of the back sheets cut to its outline, and the folded corner. The
 * shadow and that faint copy are prepared on images of their own, because blurring and masking
 * work on a whole image.
 */
#include "piezas/dibujo_tres_hojas.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <vector>

namespace {

// Spans x 35 to 65 and y 20 to 74. formaAzul() repeats these bounds as literals, so the two must
// change together.
const QRectF hoja(35, 20, 30, 54);
// Centred under the sheet, 10 units below its bottom edge at y 74.
const QPointF eje(50, 84);

// A vertical gradient over the sheet's rectangle, from `abajo` at its bottom to `arriba` at its top.
QLinearGradient degrade(QRgb abajo, QRgb arriba, qreal opacidad = 1)
{
    QLinearGradient g(hoja.bottomLeft(), hoja.topLeft());
    QColor a = QColor::fromRgba(abajo);
    QColor b = QColor::fromRgba(arriba);
    // Multiplies the colour's own alpha: an opaque colour with opacidad 0.93 ends at 0.93.
    a.setAlphaF(a.alphaF() * opacidad);
    b.setAlphaF(b.alphaF() * opacidad);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

// Three corners are rounded by 6 units; the top right one is cut diagonally from (54, 20) to (65,
// 31), where esquina() fits.
QPainterPath formaAzul()
{
    QPainterPath p({41, 20});
    p.lineTo(54, 20);
    p.lineTo(65, 31);
    p.lineTo(65, 68);
    p.quadTo({65, 74}, {59, 74});
    p.lineTo(41, 74);
    p.quadTo({35, 74}, {35, 68});
    p.lineTo(35, 26);
    p.quadTo({35, 20}, {41, 20});
    p.closeSubpath();
    return p;
}

// Shares the diagonal cut of formaAzul() and folds inwards from it, with its inner corner rounded
// by 4.5 units.
QPainterPath esquina()
{
    QPainterPath p({54, 20});
    p.lineTo(65, 31);
    p.lineTo(58.5, 31);
    p.quadTo({54, 31}, {54, 26.5});
    p.closeSubpath();
    return p;
}

QImage capa(int lado)
{
    QImage imagen(lado, lado, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be cleared before anything is blended
    // onto it.
    imagen.fill(Qt::transparent);
    return imagen;
}

// A painter on the design square: 100 units across the image.
void aEscala(QPainter &p, int lado)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(lado / 100.0, lado / 100.0);
}

// The two back sheets, each turned about the point below them, blended as light ("screen").
void atras(QPainter &p)
{
    struct Hoja { qreal giro; QRgb abajo; QRgb arriba; };
    for (const Hoja &h : {Hoja{-26, 0xFF5FE8C0, 0xFF00A97F}, Hoja{26, 0xFFA993FF, 0xFF5B34EA}}) {
        p.save();
        // Moving to eje, turning and moving back keeps eje fixed; a bare rotate() would swing the
        // sheet about the image's top-left corner.
        p.translate(eje);
        p.rotate(h.giro);
        p.translate(-eje);
        p.setCompositionMode(QPainter::CompositionMode_Screen);
        p.setPen(Qt::NoPen);
        p.setBrush(degrade(h.abajo, h.arriba, 0.93));
        p.drawRoundedRect(hoja, 6, 6);
        p.restore();
    }
}

// Gaussian blur of a premultiplied image, in place, as two one-dimensional passes.
void desenfocar(QImage &imagen, qreal sigma)
{
    if (sigma <= 0)
        return;
    // Three sigmas hold nearly all of the curve. For sigma 1.6, 4.8 rounds up to 5, which gives 11
    // weights.
    const int radio = int(std::ceil(sigma * 3));
    std::vector<double> nucleo(2 * radio + 1);
    double suma = 0;
    for (int i = -radio; i <= radio; ++i)
        suma += nucleo[i + radio] = std::exp(-(i * i) / (2 * sigma * sigma));
    // With weights that add up to 1, an evenly filled area keeps its value.
    for (double &n : nucleo)
        n /= suma;

    const int ancho = imagen.width();
    const int alto = imagen.height();
    const auto pasada = [&](bool horizontal) {
        // Reads come from a copy, since the pass overwrites pixels that its neighbours still need.
        const QImage fuente = imagen.copy();
        for (int y = 0; y < alto; ++y) {
            auto *destino = reinterpret_cast<QRgb *>(imagen.scanLine(y));
            for (int x = 0; x < ancho; ++x) {
                double c[4] = {0, 0, 0, 0};
                for (int k = -radio; k <= radio; ++k) {
                    const int sx = horizontal ? x + k : x;
                    const int sy = horizontal ? y : y + k;
                    // Samples outside the image count as transparent, because the remaining
                    // weights are not scaled up; the blur fades at the borders.
                    if (sx < 0 || sy < 0 || sx >= ancho || sy >= alto)
                        continue;
                    const QRgb v = reinterpret_cast<const QRgb *>(fuente.constScanLine(sy))[sx];
                    const double w = nucleo[k + radio];
                    c[0] += qAlpha(v) * w;
                    c[1] += qRed(v) * w;
                    c[2] += qGreen(v) * w;
                    c[3] += qBlue(v) * w;
                }
                // Averaging the channels directly is right only for premultiplied pixels, where a
                // transparent neighbour adds no colour of its own.
                destino[x] = qRgba(qRound(c[1]), qRound(c[2]), qRound(c[3]), qRound(c[0]));
            }
        }
    };
    pasada(true);
    pasada(false);
}

} // namespace

QImage DibujoTresHojas::dibujar(int lado)
{
    QImage logo = capa(lado);
    // The image is null here, and a painter cannot be opened on it.
    if (lado <= 0)
        return logo;
    const qreal escala = lado / 100.0;
    const QPainterPath azul = formaAzul();

    {
        QPainter p(&logo);
        aEscala(p, lado);
        atras(p);
    }

    // The front sheet's soft shadow, a little below it.
    QImage sombra = capa(lado);
    {
        QPainter p(&sombra);
        aEscala(p, lado);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgbF(0x14 / 255.0, 0x20 / 255.0, 0x5A / 255.0, 0.28));
        p.drawPath(azul.translated(0, 1.4));
    }
    // The blur works in pixels, so sigma grows with the image: 1.6 at 100 pixels, 3.2 at 200.
    desenfocar(sombra, 1.6 * escala);

    // The back sheets again, seen through the front sheet: clipped to it with smooth edges.
    QImage traslucido = capa(lado);
    {
        QPainter p(&traslucido);
        aEscala(p, lado);
        atras(p);
    }
    QImage mascara = capa(lado);
    {
        QPainter p(&mascara);
        aEscala(p, lado);
        p.fillPath(azul, Qt::white);
    }
    {
        QPainter p(&traslucido);
        // Multiplies what is already painted by the mask's alpha, so half-covered edge pixels stay
        // half visible.
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(0, 0, mascara);
    }

    QPainter p(&logo);
    // Drawn before aEscala(), as the shadow is already at full pixel size.
    p.drawImage(0, 0, sombra);
    aEscala(p, lado);
    p.fillPath(azul, degrade(0xFF6FBAFF, 0xFF0A6CFF));
    // Without this reset the layer would be scaled twice: at 200 pixels it would come out 400
    // wide.
    p.resetTransform();
    p.setOpacity(0x59 / 255.0);
    p.drawImage(0, 0, traslucido);
    p.setOpacity(1);
    aEscala(p, lado);
    p.fillPath(esquina(), QColor::fromRgbF(1, 1, 1, 0.62));
    return logo;
}
