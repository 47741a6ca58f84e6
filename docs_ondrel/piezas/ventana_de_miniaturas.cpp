/*
 * Setters ignore an unchanged value; otherwise they store it, signal it and run `calcular`, which
 * works out the range afresh and emits `rangoChanged` only when one of its ends moved. `setDesde`
 * also settles the direction, before the old position is overwritten.
 */
#include "docs_ondrel/piezas/ventana_de_miniaturas.h"

#include <algorithm>
#include <cmath>

void VentanaDeMiniaturas::setDesde(qreal desde)
{
    if (desde == m_desde)
        return;
    // The first place given is where the view starts, not a move.
    if (m_movida)
        m_haciaAbajo = desde > m_desde;
    m_movida = true;
    m_desde = desde;
    Q_EMIT desdeChanged();
    calcular();
}

void VentanaDeMiniaturas::setAlto(qreal alto)
{
    if (alto == m_alto)
        return;
    m_alto = alto;
    Q_EMIT altoChanged();
    calcular();
}

void VentanaDeMiniaturas::setAltoDeFila(qreal altoDeFila)
{
    if (altoDeFila == m_altoDeFila)
        return;
    m_altoDeFila = altoDeFila;
    Q_EMIT altoDeFilaChanged();
    calcular();
}

void VentanaDeMiniaturas::setColumnas(int columnas)
{
    if (columnas == m_columnas)
        return;
    m_columnas = columnas;
    Q_EMIT columnasChanged();
    calcular();
}

void VentanaDeMiniaturas::calcular()
{
    int primera = 0;
    int ultima = 0;
    // Until the sizes are known the range stays 0 to 0, which is empty, and nothing is divided by
    // zero.
    if (m_altoDeFila > 0 && m_alto > 0 && m_columnas > 0) {
        // With rows 100 high, a view 450 high at 250 and 3 columns, `arriba` is 2, `abajo` 7 and
        // `adelante` 5: cells 6 to 36 going down, 0 to 21 going up.
        const int arriba = int(std::floor(std::max<qreal>(0, m_desde) / m_altoDeFila));
        // A view pulled far above the first row would give a negative `abajo`; the maximum keeps
        // the range from ending before it starts.
        const int abajo = std::max(arriba, int(std::ceil((m_desde + m_alto) / m_altoDeFila)));
        const int adelante = int(std::ceil(m_alto / m_altoDeFila));
        primera = (m_haciaAbajo ? arriba : std::max(0, arriba - adelante)) * m_columnas;
        ultima = (m_haciaAbajo ? abajo + adelante : abajo) * m_columnas;
    }
    if (primera == m_primera && ultima == m_ultima)
        return;
    m_primera = primera;
    m_ultima = ultima;
    Q_EMIT rangoChanged();
}
