/*
 * Solves the spring equation once, in the constructor, and afterwards only evaluates it, so any
 * time can be asked for in any order. The sign of the discriminant picks one of three formulas;
 * the constants are fitted so that t = 0 gives the starting position and speed. Positions are
 * worked out as distances from m_fin and shifted back at the end.
 */
#include "piezas/resorte_amortiguado.h"

#include <cmath>

ResorteAmortiguado::ResorteAmortiguado(double masa, double rigidez, double amortiguacion,
                                       double inicio, double fin, double velocidad)
    : m_fin(fin)
{
    const double distancia = inicio - fin;
    // With mass 1 and stiffness 100, damping 20 gives 0 (critical), 25 gives 225 (over-damped) and
    // 10 gives -300 (under-damped).
    const double discriminante = amortiguacion * amortiguacion - 4 * masa * rigidez;
    if (discriminante == 0) {
        m_caso = Caso::critico;
        m_r1 = -amortiguacion / (2 * masa);
        m_c1 = distancia;
        m_c2 = velocidad - m_r1 * distancia;
    } else if (discriminante > 0) {
        m_caso = Caso::sobreamortiguado;
        // For damping 25 the roots are (-25 - 15) / 2 = -20 and (-25 + 15) / 2 = -5; the second
        // fades more slowly.
        m_r1 = (-amortiguacion - std::sqrt(discriminante)) / (2 * masa);
        m_r2 = (-amortiguacion + std::sqrt(discriminante)) / (2 * masa);
        m_c2 = (velocidad - m_r1 * distancia) / (m_r2 - m_r1);
        m_c1 = distancia - m_c2;
    } else {
        m_caso = Caso::subamortiguado;
        // For damping 10 this is √300 / 2, about 8.66 radians per second, under a decay rate of
        // -5.
        m_w = std::sqrt(4 * masa * rigidez - amortiguacion * amortiguacion) / (2 * masa);
        m_r1 = -amortiguacion / (2 * masa);
        m_c1 = distancia;
        m_c2 = (velocidad - m_r1 * distancia) / m_w;
    }
}

double ResorteAmortiguado::posicion(double t) const
{
    switch (m_caso) {
    case Caso::critico:
        return m_fin + (m_c1 + m_c2 * t) * std::exp(m_r1 * t);
    case Caso::sobreamortiguado:
        return m_fin + m_c1 * std::exp(m_r1 * t) + m_c2 * std::exp(m_r2 * t);
    case Caso::subamortiguado:
        break;
    }
    return m_fin + std::exp(m_r1 * t) * (m_c1 * std::cos(m_w * t) + m_c2 * std::sin(m_w * t));
}

// The time derivative of posicion(), case by case; a change to one formula needs the same change
// in the other.
double ResorteAmortiguado::velocidad(double t) const
{
    switch (m_caso) {
    case Caso::critico: {
        const double e = std::exp(m_r1 * t);
        return m_r1 * (m_c1 + m_c2 * t) * e + m_c2 * e;
    }
    case Caso::sobreamortiguado:
        return m_c1 * m_r1 * std::exp(m_r1 * t) + m_c2 * m_r2 * std::exp(m_r2 * t);
    case Caso::subamortiguado:
        break;
    }
    const double e = std::exp(m_r1 * t);
    const double coseno = std::cos(m_w * t);
    const double seno = std::sin(m_w * t);
    return e * (m_c2 * m_w * coseno - m_c1 * m_w * seno) + m_r1 * e * (m_c2 * seno + m_c1 * coseno);
}

bool ResorteAmortiguado::quieto(double t) const
{
    constexpr double tolerancia = 1e-3;
    // Both tests are needed: a swinging spring passes its rest point at speed, and stands still
    // for an instant at each turn.
    return std::abs(posicion(t) - m_fin) < tolerancia && std::abs(velocidad(t)) < tolerancia;
}
