#pragma once

#include "dock_ondrel_export.h"

// How stiff and how damped a spring is.
struct DOCK_ONDREL_EXPORT DescripcionResorte
{
    double masa = 1;
    double rigidez = 100;
    double amortiguacion = 20;
};

// A one-dimensional damped spring stepped frame by frame: it keeps its value and speed when it is
// aimed somewhere else, so a new target bends the motion instead of restarting it.
class DOCK_ONDREL_EXPORT Resorte
{
public:
    Resorte(double inicio, double tolerancia);

    double valor() const { return m_valor; }
    double objetivo() const { return m_objetivo; }
    double velocidad() const { return m_velocidad; }

    // New description and target; value and speed are kept.
    void ir(const DescripcionResorte &descripcion, double objetivo);
    // Puts value and target on `valor`, at rest.
    void saltar(double valor);
    // Within the tolerance of the target, and slower than ten tolerances per second.
    bool quieto() const;
    // Advances `dt` seconds in sub-steps of at most 1/240 s; a quiet spring snaps to its target.
    void avanzar(double dt);

private:
    double m_valor;
    double m_objetivo;
    double m_velocidad = 0;
    double m_tolerancia;
    DescripcionResorte m_descripcion;
};
