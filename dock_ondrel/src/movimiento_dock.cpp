/*
 * Converts period and damping ratio into spring constants: 0.24 s and 0.86 give a stiffness of
 * about 685 and a damping of about 45. All four ratios are below 1, so these springs can overshoot
 * slightly.
 */
#include "movimiento_dock.h"

#include <numbers>

namespace MovimientoDock {

DescripcionResorte resorte(double periodo, double razon)
{
    const double w = 2 * std::numbers::pi / periodo;
    return {1.0, w * w, 4 * std::numbers::pi * razon / periodo};
}

DescripcionResorte respuesta() { return resorte(0.24, 0.86); }
DescripcionResorte enfasis() { return resorte(0.32, 0.72); }
DescripcionResorte acomodar() { return resorte(0.34, 0.9); }
DescripcionResorte asentar() { return resorte(0.44, 0.78); }

} // namespace MovimientoDock
