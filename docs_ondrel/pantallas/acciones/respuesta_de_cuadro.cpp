/*
 * Passes on a dialog's first answer and ignores any later one.
 */
#include "docs_ondrel/pantallas/acciones/respuesta_de_cuadro.h"

void RespuestaDeCuadro::responder(const QVariant &valor)
{
    if (m_respondida)
        return;
    // Set before the signal, so a slot that calls back in is ignored.
    m_respondida = true;
    Q_EMIT respondido(valor);
}
