/*
 * Records a download's progress and its cancellation, signalling when either changes.
 */
#include "docs_ondrel/pantallas/acciones/aviso_de_avance.h"

AvisoDeAvance::AvisoDeAvance(QString nombre, QObject *parent)
    : QObject(parent)
    , m_nombre(std::move(nombre))
{
}

void AvisoDeAvance::avanzar(qint64 hechos, qint64 total)
{
    // Compared in whole percents: going from 501 to 509 of 1000 stays at 50 and signals nothing.
    const int antes = porciento();
    m_hechos = hechos;
    m_total = total;
    if (porciento() != antes)
        Q_EMIT cambiado();
}

void AvisoDeAvance::cancelar()
{
    if (m_cancelado)
        return;
    m_cancelado = true;
    Q_EMIT cambiado();
}
