/*
 * Turns a change of the failure counter into a short run of v from 0 to 1, which mover() maps to
 * an offset for the wrapped content.
 */
#include "piezas/sacudida.h"

#include "tema/movimiento.h"

#include <cmath>
#include <numbers>

Sacudida::Sacudida(QQuickItem *padre)
    : Envoltura(padre)
{
    m_sacudon.setDuration(420);
    m_sacudon.setStartValue(0.0);
    m_sacudon.setEndValue(1.0);
    connect(&m_sacudon, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &v) { mover(v.toReal()); });
}

qreal Sacudida::desplazamientoEn(qreal v)
{
    // Zero at both ends, so the content returns to its place. At v = 0.125 the sine is 1 and the
    // offset is 8 × 0.875 = 7.
    return std::sin(4 * std::numbers::pi * v) * 8 * (1 - v);
}

void Sacudida::setFallos(int fallos)
{
    if (fallos == m_fallos)
        return;
    m_fallos = fallos;
    Q_EMIT fallosChanged();
    // The first value is where the counter starts, not a failure.
    if (!m_completa || Movimiento::instancia()->reducido())
        return;
    // A new failure during a shake starts it again from the beginning.
    m_sacudon.stop();
    m_sacudon.start();
}

void Sacudida::componentComplete()
{
    Envoltura::componentComplete();
    m_completa = true;
}

void Sacudida::mover(qreal v)
{
    m_desplazamiento = desplazamientoEn(v);
    correrContenido(m_desplazamiento);
    Q_EMIT desplazamientoChanged();
}
