/*
 * Sets the flag before emitting, so a reentrant cortar() emits nothing.
 */
#include "corte.h"

void Corte::cortar()
{
    if (m_cortado)
        return;
    m_cortado = true;
    Q_EMIT alCortar();
}
