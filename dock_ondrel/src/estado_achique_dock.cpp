/*
 * Sums scroll steps per direction and asks for a change once the sum passes a threshold; requests
 * that change nothing leave `hasta` untouched.
 */
#include "estado_achique_dock.h"

namespace {

constexpr double cercaDeArriba = 40;
constexpr double umbral = 24;
constexpr double fresco = 0.25;

} // namespace

void EstadoAchiqueDock::pedir(bool achicar, double ahora)
{
    if (dedoApoyado || achicar == achicado)
        return;
    achicado = achicar;
    hasta = ahora + fresco;
}

void EstadoAchiqueDock::scrollear(double ahora, double delta, double distancia)
{
    // Being near the top wins over direction, even when scrolling towards the end.
    if (distancia <= cercaDeArriba) {
        acumulado = 0;
        pedir(false, ahora);
        return;
    }
    if (delta == 0)
        return;
    // A reversal starts a new sum: after +20, a step of -5 leaves -5, not 15.
    if (acumulado != 0 && (delta > 0) == (acumulado > 0))
        acumulado += delta;
    else
        acumulado = delta;
    if (acumulado > umbral)
        pedir(true, ahora);
    else if (acumulado < -umbral)
        pedir(false, ahora);
}
