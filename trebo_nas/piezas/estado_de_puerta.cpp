/*
 * Holds the sheet's openness and lets either a finger or an animation move it, both through
 * ponerAvance(). arrastrar() starts a drag and soltar() ends it by choosing a side and calling
 * ir().
 */
#include "piezas/estado_de_puerta.h"

#include "tema/movimiento.h"

#include <QtGlobal>

EstadoDePuerta::EstadoDePuerta(QObject *padre)
    : QObject(padre)
{
    m_viaje.setDuration(320);
    m_viaje.setEasingCurve(QEasingCurve::OutQuart);
    connect(&m_viaje, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &v) { ponerAvance(v.toReal()); });
}

void EstadoDePuerta::setAltoHoja(qreal alto)
{
    if (alto == m_altoHoja)
        return;
    m_altoHoja = alto;
    Q_EMIT altoHojaChanged();
}

void EstadoDePuerta::ir(qreal x)
{
    if (x == 0)
        Q_EMIT cerrandose();
    // Stopped first, or a journey still running would overwrite the jump below.
    m_viaje.stop();
    if (Movimiento::instancia()->reducido()) {
        ponerAvance(x);
        return;
    }
    m_viaje.setStartValue(m_avance);
    m_viaje.setEndValue(x);
    m_viaje.start();
}

void EstadoDePuerta::arrastrar(qreal dy)
{
    if (m_altoHoja <= 0)
        return;
    ponerArrastrando(true);
    m_viaje.stop();
    // With a sheet 600 high, dy 60 lowers avance by 0.1.
    ponerAvance(qBound(0.0, m_avance - dy / m_altoHoja, 1.0));
}

void EstadoDePuerta::soltar(qreal velocidad)
{
    if (!m_arrastrando)
        return;
    ponerArrastrando(false);
    // At avance 0.5 and height 600, a speed of -400 projects 0.5 + 100 / 600 = 0.67, so the sheet
    // opens.
    const qreal proyeccion = m_altoHoja > 0 ? m_avance - velocidad * 0.25 / m_altoHoja : m_avance;
    ir(proyeccion > 0.6 ? 1 : 0);
}

void EstadoDePuerta::ponerAvance(qreal avance)
{
    if (avance == m_avance)
        return;
    m_avance = avance;
    Q_EMIT avanceChanged();
}

void EstadoDePuerta::ponerArrastrando(bool arrastrando)
{
    if (arrastrando == m_arrastrando)
        return;
    m_arrastrando = arrastrando;
    Q_EMIT arrastrandoChanged();
}
