#pragma once

#include "trebo_piezas_export.h"

#include <QImage>

// The documents app's logo, three sheets: two tilted back sheets (green and violet) that show
// faintly through a blue front sheet with a folded corner. Drawn on a 100×100 design square.
class TREBO_PIEZAS_EXPORT DibujoTresHojas
{
public:
    // The logo drawn into a transparent square image of `lado` pixels.
    static QImage dibujar(int lado);
};
