/*
 * Computes the pill's rectangles as pure functions with no shared state. `pildora` and
 * `pildoraArrastrada` give the shape to aim for at rest or under a finger, both kept near the
 * strip by `dentro`. `enCarril` works on the shape about to be drawn and has the final say on its
 * bounds.
 */
#include "geometria_dock.h"

#include "fisica_dock.h"

#include <algorithm>
#include <cmath>

namespace GeometriaDock {

namespace {

constexpr double borde = 2.5;

// Edges are kept as numbers: QRectF would normalise a rectangle that is briefly inverted.
struct Bordes
{
    double izquierda, arriba, derecha, abajo;
    QRectF rectangulo() const { return QRectF(QPointF(izquierda, arriba), QPointF(derecha, abajo)); }
};

double escala(double s)
{
    // NaN or infinity counts as no scaling, and a negative factor becomes 0.
    if (!std::isfinite(s))
        return 1;
    return std::max(s, 0.0);
}

} // namespace

QRectF carril(const QRectF &r)
{
    return r.adjusted(-borde, -borde, borde, borde);
}

QRectF pildora(bool agarrada, const QRectF &lugar, double ancho)
{
    const double g = agarrada ? borde : 0;
    // With five places in 300 px, the first place [0, 60] grows to [-2.5, 62.5] and shifts to [0,
    // 65]. Grabbed, it grows to [-5, 65] and shifts to [-2.5, 67.5].
    return dentro(lugar.adjusted(-borde - g, -g, borde + g, g), ancho, g);
}

QRectF pildoraArrastrada(const QRectF &primerLugar, double ancho, double velocidad, double x)
{
    // The first place supplies only the size and the vertical centre; the horizontal position
    // comes from the finger.
    const QRectF base = primerLugar.adjusted(-5, -borde, 5, borde);
    const auto [fy, fx] = FisicaDock::estiramiento(velocidad);
    // The cap is the strip plus 2.5 px on each side, the widest that `dentro` can fit.
    const double w = std::min(base.width() * fx, ancho + 5);
    const double h = base.height() * fy;
    return dentro(QRectF(x - w / 2, base.center().y() - h / 2, w, h), ancho, borde);
}

QRectF dentro(const QRectF &r, double ancho, double margen)
{
    QRectF movido = r;
    // The left side is corrected last, so it wins if the rectangle is too wide for both.
    if (movido.right() > ancho + margen)
        movido.moveRight(ancho + margen);
    if (movido.left() < -margen)
        movido.moveLeft(-margen);
    return movido;
}

double pasadoDeLaPunta(const QRectF &primerLugar, double ancho, double x)
{
    // For a 60 px place in a 300 px strip this is 32.5: x = 280 gives 12.5, x = 20 gives -12.5.
    const double c = primerLugar.width() / 2 + borde;
    if (x > ancho - c)
        return x - (ancho - c);
    if (x < c)
        return x - c;
    return 0;
}

QRectF enCarril(const QRectF &p, const QRectF &fuente, double sy, double sx)
{
    const QRectF riel = carril(fuente);
    if (riel.isEmpty() || !std::isfinite(riel.width()) || !std::isfinite(riel.height()))
        return {};
    QRectF pill = p;
    // Unusable coordinates fall back to a square at the rail's left end.
    if (!std::isfinite(p.left()) || !std::isfinite(p.top()) || !std::isfinite(p.right())
        || !std::isfinite(p.bottom()))
        pill = QRectF(riel.left(), riel.top(), riel.height(), riel.height());
    sy = escala(sy);
    sx = escala(sx);

    const double h = std::clamp(pill.height() * sy, 0.0, riel.height());
    // The upper bound is at least `h`, because std::clamp needs ordered bounds even on a rail
    // narrower than the pill is high.
    const double w = std::clamp(pill.width() * sx, h, std::max(h, riel.width()));
    const QPointF centro = pill.center();
    Bordes b{centro.x() - w / 2, centro.y() - h / 2, centro.x() + w / 2, centro.y() + h / 2};
    // Only the crossing edge moves, so the pill squashes: [-15, 55] on a rail starting at -2.5
    // becomes [-2.5, 55]. The other edge gives way only to keep the width at `h`.
    if (b.izquierda < riel.left()) {
        b.izquierda = riel.left();
        b.derecha = std::max(b.derecha, riel.left() + h);
    }
    if (b.derecha > riel.right()) {
        b.derecha = riel.right();
        b.izquierda = std::min(b.izquierda, riel.right() - h);
    }
    // On a rail narrower than `h` the previous step can push the left edge out again.
    b.izquierda = std::max(b.izquierda, riel.left());
    // Vertically the pill shifts whole; its height already fits the rail.
    if (b.arriba < riel.top()) {
        b.abajo += riel.top() - b.arriba;
        b.arriba = riel.top();
    }
    if (b.abajo > riel.bottom()) {
        b.arriba -= b.abajo - riel.bottom();
        b.abajo = riel.bottom();
    }
    return b.rectangulo();
}

} // namespace GeometriaDock
