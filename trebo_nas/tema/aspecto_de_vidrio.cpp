/*
 * Derives the look of glass panels from a palette of greys, with one set of opacities and shadows
 * for dark grounds and another for light ones. sobre() flattens two translucent layers into the
 * single fill colour the dark set needs.
 */
#include "tema/aspecto_de_vidrio.h"

QColor sobre(const QColor &arriba, const QColor &abajo)
{
    const qreal a = arriba.alphaF();
    // The lower layer counts only where the upper lets it through: alphas 0.10 over 0.35 give b =
    // 0.315 and alfa = 0.415.
    const qreal b = abajo.alphaF() * (1 - a);
    const qreal alfa = a + b;
    // Two fully transparent colours would otherwise divide by zero below.
    if (alfa <= 0)
        return Qt::transparent;
    // QColor keeps channels unmultiplied by alpha, hence the division.
    const auto canal = [&](qreal x, qreal y) { return (x * a + y * b) / alfa; };
    return QColor::fromRgbF(float(canal(arriba.redF(), abajo.redF())),
                            float(canal(arriba.greenF(), abajo.greenF())),
                            float(canal(arriba.blueF(), abajo.blueF())), float(alfa));
}

AspectoDeVidrio AspectoDeVidrio::de(const Grises &g)
{
    AspectoDeVidrio v;
    if (g.sobreOscuro()) {
        v.relleno = sobre(conOpacidad(g.tinta, 0.10), conOpacidad(g.tarjeta, 0.35));
        v.borde = conOpacidad(g.tinta, 0.14);
        v.activo = conOpacidad(g.tinta, 0.14);
        v.sombraCerca = conOpacidad(Qt::black, 0.45);
        v.desenfoqueCerca = 6;
        v.caidaCerca = 1;
        v.sombraLejos = conOpacidad(Qt::black, 0.40);
        v.desenfoqueLejos = 30;
        v.caidaLejos = 12;
    } else {
        v.relleno = conOpacidad(g.tarjeta, 0.88);
        v.borde = conOpacidad(g.tinta, 0.05);
        v.activo = conOpacidad(g.tinta, 0.07);
        v.sombraCerca = conOpacidad(Qt::black, 0.05);
        v.desenfoqueCerca = 4;
        v.caidaCerca = 1;
        v.sombraLejos = conOpacidad(Qt::black, 0.10);
        v.desenfoqueLejos = 36;
        v.caidaLejos = 10;
    }
    return v;
}

// A field added to the type must be added here too, or looks differing only in it compare equal.
bool operator==(const AspectoDeVidrio &a, const AspectoDeVidrio &b)
{
    return a.relleno == b.relleno && a.borde == b.borde && a.activo == b.activo
        && a.sombraCerca == b.sombraCerca && a.desenfoqueCerca == b.desenfoqueCerca
        && a.caidaCerca == b.caidaCerca && a.sombraLejos == b.sombraLejos
        && a.desenfoqueLejos == b.desenfoqueLejos && a.caidaLejos == b.caidaLejos
        && a.sigmaDetras == b.sigmaDetras;
}
