/*
 * Works out which places a person may reach and checks each requested path against them. The
 * constructor builds the list once, and the ubicar functions build on one another, each adding a
 * stricter check and passing on the place whose rights apply. Refusals leave through fallar, so a
 * returned Ubicada has passed them.
 */
#include "servidor_prueba/alcance.h"

#include "servidor_prueba/nucleo.h"
#include "servidor_prueba/pedido.h"

namespace prueba {

Alcance::Alcance(const Nucleo &nucleo, const Persona &persona)
    : m_nucleo(nucleo)
{
    const bool invitado = persona.rol == QLatin1String("invitado");
    if (!persona.espacio.isEmpty() && !invitado) {
        if (const auto ruta = RutaNas::desde(persona.espacio))
            m_lugares.append({*ruta, ruta->nombre(), true, true, false});
    }
    for (const CarpetaCasa &c : nucleo.estado.carpetas) {
        const auto ruta = RutaNas::desde(c.ruta);
        // A folder missing from the disk is left out. Guests see household folders but cannot
        // write in them.
        if (ruta && c.laVe(persona) && nucleo.volumen.esCarpeta(*ruta))
            m_lugares.append({*ruta, c.nombre, false, !invitado, c.paraTodos});
    }
}

Alcance::Ubicada Alcance::ubicar(const QString &texto) const
{
    const auto ruta = RutaNas::desde(texto);
    if (!ruta)
        fallar(400, "ruta_invalida");
    // The innermost place wins, so a household folder's rights apply inside it.
    const Lugar *elegido = nullptr;
    for (const Lugar &l : m_lugares) {
        // The list's order does not matter: with places A and A/B, a path in A/B ends with A/B
        // either way.
        if (ruta->dentroDe(l.ruta) && (!elegido || l.ruta.dentroDe(elegido->ruta)))
            elegido = &l;
    }
    if (!elegido || !m_nucleo.volumen.adentro(elegido->ruta, *ruta))
        fallar(403, "no_permitido");
    return {*ruta, *elegido};
}

Alcance::Ubicada Alcance::ubicarExistente(const QString &texto) const
{
    Ubicada u = ubicar(texto);
    if (!m_nucleo.volumen.existe(u.ruta))
        fallar(404, "no_existe");
    return u;
}

Alcance::Ubicada Alcance::ubicarCarpeta(const QString &texto) const
{
    Ubicada u = ubicarExistente(texto);
    if (!m_nucleo.volumen.esCarpeta(u.ruta))
        fallar(404, "no_existe");
    return u;
}

void Alcance::exigirEscritura(const Ubicada &u)
{
    if (!u.lugar.escribible)
        fallar(403, "no_permitido");
}

void Alcance::exigirCambiable(const Ubicada &u)
{
    // A place's root stays put even where its contents may be changed.
    exigirEscritura(u);
    if (u.esRaizDelLugar())
        fallar(403, "no_permitido");
}

} // namespace prueba
