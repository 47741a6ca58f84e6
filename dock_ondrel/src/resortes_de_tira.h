#pragma once

#include "dock_ondrel_export.h"
#include "resorte.h"

#include <QRectF>

#include <optional>
#include <vector>

// What the strip's springs aim at on a frame.
struct DOCK_ONDREL_EXPORT SituacionDeTira
{
    double ancho = 0;
    int lugares = 0;
    int elegido = -1;
    // The dragging finger's x, while a drag is under way.
    std::optional<double> dedo;
    int bajoElDedo = -1;
    int apretado = -1;
    bool apretadoEsElegido = false;
    double velocidad = 0;
    bool reducido = false;

    bool arrastrando() const { return dedo.has_value(); }
    // Place i of the strip, 51 px high.
    QRectF lugar(int i) const;
};

// The elastic strip's springs (the pill's centre, width, height and opacity, the pulse, the edge
// stretch, the press, and each place's scale and lift) and how one frame moves them.
class DOCK_ONDREL_EXPORT ResortesDeTira
{
public:
    // Aims every spring from `s`, then advances them all by `dt` seconds (at most 50 ms).
    void fotograma(const SituacionDeTira &s, double dt);
    // Every spring is quiet and no pulse is pending: the ticker may stop.
    bool quietos() const;
    // Puts every spring on its target, at rest (once all are quiet).
    void asentar();

    // The pill as drawn, in the strip's coordinates; empty when nothing is to be drawn.
    QRectF pildora(double ancho) const;
    double opacidad() const;

    Resorte centroX{0, 0.05};
    Resorte anchoPildora{0, 0.05};
    Resorte altoPildora{0, 0.05};
    Resorte opacidadPildora{0, 0.001};
    Resorte pulso{0, 0.001};
    bool pulsoPendiente = false;
    Resorte borde{1, 0.001};
    bool bordeDesdeIzquierda = true;
    Resorte presion{1, 0.001};
    std::vector<Resorte> escalas;
    std::vector<Resorte> alzas;
    bool primero = true;

private:
    void apuntar(const SituacionDeTira &s);
    void apuntarPildora(const SituacionDeTira &s);
};
