#pragma once

#include "dock_ondrel_export.h"

#include <QRectF>

// Where the pill goes, in the strip's coordinates: the strip is as wide as the dock's content and
// 51 px high, and place i covers [i × w, (i + 1) × w] × [0, 51] with w = width / places.
namespace GeometriaDock {

// The rail the pill may use: the rectangle grown by 2.5 px on every side.
DOCK_ONDREL_EXPORT QRectF carril(const QRectF &rectangulo);

// The pill at rest on `lugar`: a little wider than the place, a little bigger all round while
// grabbed, and kept inside the strip.
DOCK_ONDREL_EXPORT QRectF pildora(bool agarrada, const QRectF &lugar, double ancho);

// The pill under a dragging finger at `x`, stretched by the drag's `velocidad`.
DOCK_ONDREL_EXPORT QRectF pildoraArrastrada(const QRectF &primerLugar, double ancho,
                                            double velocidad, double x);

// `rectangulo` shifted so that it sticks out of [0, ancho] by at most `margen` on either side.
DOCK_ONDREL_EXPORT QRectF dentro(const QRectF &rectangulo, double ancho, double margen);

// How far the finger at `x` is past the last place's middle (positive) or before the first's
// (negative); 0 in between.
DOCK_ONDREL_EXPORT double pasadoDeLaPunta(const QRectF &primerLugar, double ancho, double x);

// The drawn pill: `pildora` scaled by (`sx`, `sy`) about its centre and fitted into the rail of
// `fuente`. Against an end it squashes instead of leaving the bar, and it is never narrower than
// it is high.
DOCK_ONDREL_EXPORT QRectF enCarril(const QRectF &pildora, const QRectF &fuente, double sy, double sx);

} // namespace GeometriaDock
