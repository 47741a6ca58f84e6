/*
 * Integrates a damped spring in small fixed steps. `ir` changes only the aim, `avanzar` moves the
 * value towards it, and `saltar` ends the motion at once.
 */
#include "resorte.h"

#include <cmath>

namespace {

constexpr double subpaso = 1.0 / 240.0;

} // namespace

Resorte::Resorte(double inicio, double tolerancia)
    : m_valor(inicio)
    , m_objetivo(inicio)
    , m_tolerancia(tolerancia)
{
}

void Resorte::ir(const DescripcionResorte &descripcion, double objetivo)
{
    m_descripcion = descripcion;
    m_objetivo = objetivo;
}

void Resorte::saltar(double valor)
{
    m_valor = valor;
    m_objetivo = valor;
    m_velocidad = 0;
}

bool Resorte::quieto() const
{
    // Both tests are needed: a spring crossing its target at speed is close but not at rest.
    return std::abs(m_valor - m_objetivo) <= m_tolerancia
        && std::abs(m_velocidad) <= 10 * m_tolerancia;
}

void Resorte::avanzar(double dt)
{
    // Tested before stepping, so a spring that becomes quiet during this call is snapped by the
    // next one.
    if (quieto()) {
        m_valor = m_objetivo;
        m_velocidad = 0;
        return;
    }
    // Semi-implicit Euler: the speed first, then the value with the new speed.
    const auto &[masa, rigidez, amortiguacion] = m_descripcion;
    double resto = dt;
    while (resto > 0) {
        // A 10 ms frame takes two full sub-steps and one of about 1.7 ms.
        const double h = resto < subpaso ? resto : subpaso;
        m_velocidad += (-rigidez * (m_valor - m_objetivo) - amortiguacion * m_velocidad) / masa * h;
        m_valor += m_velocidad * h;
        resto -= h;
    }
}
