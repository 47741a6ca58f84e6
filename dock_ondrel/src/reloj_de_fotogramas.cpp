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
    start();
}

void RelojDeFotogramas::updateCurrentTime(int ms)
{
    const double segundos = m_primero ? 1.0 / 60 : (ms - m_anterior) / 1000.0;
    m_primero = false;
    m_anterior = ms;
    Q_EMIT fotograma(segundos);
}
