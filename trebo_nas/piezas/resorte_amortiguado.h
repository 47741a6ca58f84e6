#pragma once

#include "trebo_piezas_export.h"

// The motion of a damped spring that pulls a value from where it starts to where it rests: the
// closed-form solution for the critically damped, over-damped and under-damped cases.
class TREBO_PIEZAS_EXPORT ResorteAmortiguado
{
public:
    ResorteAmortiguado(double masa, double rigidez, double amortiguacion, double inicio, double fin,
                       double velocidad);

    // Position and speed after t seconds.
    double posicion(double t) const;
    double velocidad(double t) const;
    // True once the value is within 0.001 of its rest and moves slower than 0.001 per second.
    bool quieto(double t) const;

private:
    double m_fin;
    double m_r1 = 0;
    double m_r2 = 0;
    double m_c1 = 0;
    double m_c2 = 0;
    double m_w = 0;
    enum class Caso { critico, sobreamortiguado, subamortiguado } m_caso;
};
