#include "reloj_de_fotogramas.h"

RelojDeFotogramas::RelojDeFotogramas(QObject *padre)
    : QAbstractAnimation(padre)
{
}

void RelojDeFotogramas::encender()
{
    if (encendido())
        return;
    m_primero = true;
    // Starting reports time 0 at once; the first frame is the next tick of the clock.
    m_arrancando = true;
    start();
    m_arrancando = false;
}

void RelojDeFotogramas::updateCurrentTime(int ms)
{
    if (m_arrancando)
        return;
    const double segundos = m_primero ? 1.0 / 60 : (ms - m_anterior) / 1000.0;
    m_primero = false;
    m_anterior = ms;
    Q_EMIT fotograma(segundos);
}
