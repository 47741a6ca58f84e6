#pragma once

#include "dock_ondrel_export.h"
#include "resorte.h"

// The dock's springs, each named by what it is for and given by its period and damping ratio.
namespace MovimientoDock {

// Mass 1, stiffness (2π / periodo)², damping 4π × razon / periodo.
DOCK_ONDREL_EXPORT DescripcionResorte resorte(double periodo, double razon);

// Following a finger, the grabbed pill, press feedback, the edge stretch.
DOCK_ONDREL_EXPORT DescripcionResorte respuesta();
// The pill travelling to a new selection, a released icon, the pulse decaying, growing back.
DOCK_ONDREL_EXPORT DescripcionResorte enfasis();
// Shrinking the dock.
DOCK_ONDREL_EXPORT DescripcionResorte acomodar();
// The bar's scale settling back to 1.
DOCK_ONDREL_EXPORT DescripcionResorte asentar();

} // namespace MovimientoDock
