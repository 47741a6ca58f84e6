/*
 * Plays a damped spring on Qt's animation clock: lanzar builds the spring and restarts the clock,
 * and each tick emits its position until it rests.
 */
#include "piezas/animacion_de_resorte.h"

AnimacionDeResorte::AnimacionDeResorte(QObject *padre)
    : QAbstractAnimation(padre)
{
}

void AnimacionDeResorte::lanzar(double masa, double rigidez, double amortiguacion, double inicio,
                                double fin)
{
    // start() does nothing on a running animation, so a relaunch must stop first.
    stop();
    m_resorte.emplace(masa, rigidez, amortiguacion, inicio, fin, 0.0);
    m_fin = fin;
    start();
}

void AnimacionDeResorte::updateCurrentTime(int ms)
{
    if (!m_resorte)
        return;
    const double t = ms / 1000.0;
    if (m_resorte->quieto(t)) {
        Q_EMIT valor(m_fin);
        stop();
        return;
    }
    Q_EMIT valor(m_resorte->posicion(t));
}
