/*
 * Works out the message's place on each read from four stored measures; a setter that changes one
 * signals cambio, so the bindings read again.
 */
#include "docs_ondrel/pantallas/acciones/colocacion_de_aviso.h"

#include "colocacion_dock.h"
#include "docs_ondrel/pantallas/acciones/cuadros_en_qml.h"

#include <algorithm>

namespace {

constexpr qreal margen = 16;
constexpr qreal sobreElDock = 8;
constexpr qreal sobreElBorde = 24;
constexpr qreal anchoAncho = 420;

} // namespace

void ColocacionDeAviso::poner(qreal &campo, qreal valor)
{
    if (campo == valor)
        return;
    campo = valor;
    Q_EMIT cambio();
}

bool ColocacionDeAviso::telefono() const
{
    return CuadrosEnQml::esTelefono(m_anchoVentana);
}

qreal ColocacionDeAviso::ancho() const
{
    // A 375 wide phone window gives 375 - 32 = 343, and a 1200 wide one gives 420; below 32 it
    // stays at 0.
    const qreal lleno = std::max<qreal>(0, m_anchoVentana - 2 * margen);
    return telefono() ? lleno : std::min(anchoAncho, lleno);
}

qreal ColocacionDeAviso::y() const
{
    const qreal debajo = telefono() ? ColocacionDock::arribaCon(m_inset) + sobreElDock : sobreElBorde;
    return m_altoVentana - m_alto - debajo;
}
