#pragma once

#include "dock_ondrel_export.h"

// Whether the dock should be shrunk, decided from how the content scrolls: a steady scroll
// towards the end shrinks it, a steady scroll back or coming near the top grows it, and nothing
// changes while a finger rests on the dock. Times are seconds of a monotonic clock.
struct DOCK_ONDREL_EXPORT EstadoAchiqueDock
{
    bool achicado = false;
    bool dedoApoyado = false;
    // When the last change stops being fresh: its time plus 0.25 s.
    double hasta = 0;
    // Distance scrolled in the current direction, in px.
    double acumulado = 0;

    // Asks for shrunk or expanded; ignored while a finger rests on the dock.
    void pedir(bool achicar, double ahora);
    // One scroll step: `delta` px towards the end (negative towards the top), `distancia` px of
    // the new position from the top of the content.
    void scrollear(double ahora, double delta, double distancia);
};
