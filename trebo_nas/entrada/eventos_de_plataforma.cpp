/*
 * Reports returns to the foreground and network changes as signals.
 */
#include "entrada/eventos_de_plataforma.h"

EventosDePlataforma::EventosDePlataforma(QObject *parent)
    : QObject(parent)
{
}

void EventosDePlataforma::ponerAlFrente(bool alFrente)
{
    // Compared before the update: repeating true emits nothing.
    const bool volvio = alFrente && !m_alFrente;
    m_alFrente = alFrente;
    if (volvio)
        Q_EMIT alVolverAlFrente();
}

void EventosDePlataforma::avisarCambioDeRed()
{
    Q_EMIT cambioDeRed();
}
