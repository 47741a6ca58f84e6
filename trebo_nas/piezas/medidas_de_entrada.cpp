/*
 * Computes layout measures from the window's size alone, with no stored state, so QML can call
 * them in any order.
 */
#include "piezas/medidas_de_entrada.h"

#include <QtGlobal>

#include <algorithm>

qreal MedidasDeEntrada::margenLateral(qreal ancho) const
{
    // A width of 1440 gives 50.4; from about 1829 the margin stays at 64.
    return qBound(32.0, ancho * 0.035, 64.0);
}

qreal MedidasDeEntrada::tamanoNombre(qreal ancho) const
{
    return qBound(40.0, ancho * 0.016 + 24, 56.0);
}

qreal MedidasDeEntrada::tamanoLema(qreal ancho) const
{
    return qBound(22.0, ancho * 0.009 + 17.6, 30.0);
}

qreal MedidasDeEntrada::altoHoja(qreal alto) const
{
    return std::max(0.0, std::min(700.0, alto - 70));
}

qreal MedidasDeEntrada::altoVitrina(qreal alto, qreal arriba, qreal abajo) const
{
    // For height 800 and insets 40 and 20: 800 - 118 - 290 - 40 - 32 = 320. At height 600 it would
    // be 120, under 150, so the result is 0.
    const qreal libre = std::max(0.0, (alto - (abajo + 98) - 290) - arriba - 32);
    return libre < 150 ? 0 : libre;
}

QPointF MedidasDeEntrada::centroDelFondo(qreal ancho) const
{
    // Alignment (-1..1 across the box) turned into a fraction of the box.
    const QPointF alineacion = enTelefono(ancho) ? QPointF(0, -0.62) : QPointF(-0.46, -0.3);
    // On a phone (0, -0.62) becomes (0.5, 0.19).
    return (alineacion + QPointF(1, 1)) / 2;
}

qreal MedidasDeEntrada::radioDelFondo(qreal ancho) const
{
    return enTelefono(ancho) ? 0.9 : 0.95;
}
