/*
 * Stores the two colours and signals only real changes; conFondo and conFondoApagado refresh
 * through those same signals.
 */
#include "tema/estilo.h"

void Estilo::setFondo(const QColor &fondo)
{
    if (fondo == m_fondo)
        return;
    m_fondo = fondo;
    Q_EMIT fondoChanged();
}

void Estilo::setFondoApagado(const QColor &fondo)
{
    if (fondo == m_fondoApagado)
        return;
    m_fondoApagado = fondo;
    Q_EMIT fondoApagadoChanged();
}
