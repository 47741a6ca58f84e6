/*
 * Turns the progress of one shared animation into the eased progress of a single item: a delay by
 * index, a linear position inside the item's slice, then a Bezier curve.
 */
#include "entrada/pantallas/aparicion_escalonada.h"

#include <QPointF>
#include <QQmlEngine>

#include <algorithm>

namespace {

QEasingCurve curva()
{
    QEasingCurve curva(QEasingCurve::BezierSpline);
    curva.addCubicBezierSegment(QPointF(0.16, 1.0), QPointF(0.3, 1.0), QPointF(1.0, 1.0));
    return curva;
}

} // namespace

AparicionEscalonada *AparicionEscalonada::create(QQmlEngine *, QJSEngine *)
{
    static AparicionEscalonada unica;
    QQmlEngine::setObjectOwnership(&unica, QQmlEngine::CppOwnership);
    return &unica;
}

qreal AparicionEscalonada::valor(int indice, qreal progreso)
{
    static const QEasingCurve suave = curva();
    const qreal desde = std::min(0.08 * indice, 0.5);
    // Index 7 would start at 0.56 but is held at 0.5 and ends at 1, so the divisor below never
    // drops under 0.5.
    const qreal hasta = std::min(desde + 0.6, 1.0);
    // Index 2 runs from 0.16 to 0.76: at 0.46 it is at 0.5 before the curve, and outside its slice
    // it rests at 0 or 1.
    const qreal tramo = std::clamp((progreso - desde) / (hasta - desde), 0.0, 1.0);
    return suave.valueForProgress(tramo);
}
