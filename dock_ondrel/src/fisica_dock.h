#pragma once

#include "dock_ondrel_export.h"

// How the bar and the pill deform: rubber-banding past an end, stretching with the drag's speed.
namespace FisicaDock {

// The bar's horizontal scale when the finger is `distancia` px past an end: from 1 up to 1.07.
DOCK_ONDREL_EXPORT double gomaBorde(double distancia);

struct Estiramiento
{
    double vertical;
    double horizontal;
};
// The dragged pill's factors at `velocidad` px/s: flatter and wider the faster it goes.
DOCK_ONDREL_EXPORT Estiramiento estiramiento(double velocidad);

} // namespace FisicaDock
