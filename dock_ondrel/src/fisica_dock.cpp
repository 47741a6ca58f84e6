/*
 * Both curves are exponentials that level off, so extreme input stays bounded: 45 px gives about
 * 1.044, and 1100 px/s about 1.15 wide by 0.95 high.
 */
#include "fisica_dock.h"

#include <cmath>

namespace FisicaDock {

double gomaBorde(double distancia)
{
    return 1 + 0.07 * (1 - std::exp(-std::abs(distancia) / 45));
}

Estiramiento estiramiento(double velocidad)
{
    const double s = 0.24 * (1 - std::exp(-std::abs(velocidad) / 1100));
    return {1 - 0.35 * s, 1 + s};
}

} // namespace FisicaDock
