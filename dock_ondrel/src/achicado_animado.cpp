/*
 * Turns the controller's yes-or-no state into a moving number. A change signal aims the spring and
 * starts the frame clock; each frame steps the spring and announces the value, until the spring is
 * quiet and the clock stops.
 */
#include "achicado_animado.h"

#include "achique_dock.h"
#include "movimiento_dock.h"
#include "tema/movimiento.h"

#include <algorithm>

AchicadoAnimado::AchicadoAnimado(QObject *padre)
    : QObject(padre)
{
    connect(&m_reloj, &RelojDeFotogramas::fotograma, this, &AchicadoAnimado::fotograma);
}

void AchicadoAnimado::setAchique(AchiqueDock *achique)
{
    if (achique == m_achique)
        return;
    if (m_achique)
        disconnect(m_achique, nullptr, this, nullptr);
    m_achique = achique;
    if (m_achique)
        connect(m_achique, &AchiqueDock::cambio, this, &AchicadoAnimado::seguir);
    // A new controller is shown as it stands, without travel.
    m_reloj.apagar();
    m_resorte.saltar(objetivo());
    Q_EMIT achiqueChanged();
    Q_EMIT valorChanged();
}

double AchicadoAnimado::objetivo() const
{
    return m_achique && m_achique->achicado() ? 1 : 0;
}

void AchicadoAnimado::seguir()
{
    const double destino = objetivo();
    // The controller also signals when its 250 ms window ends. The target is the same then, so the
    // motion is left alone.
    if (destino == m_resorte.objetivo())
        return;
    if (Movimiento::instancia()->reducido()) {
        m_reloj.apagar();
        m_resorte.saltar(destino);
        Q_EMIT valorChanged();
        return;
    }
    m_resorte.ir(destino > 0 ? MovimientoDock::acomodar() : MovimientoDock::enfasis(), destino);
    m_reloj.encender();
}

void AchicadoAnimado::fotograma(double segundos)
{
    // A late frame counts as 50 ms at most, so a stall does not make the value leap.
    m_resorte.avanzar(std::clamp(segundos, 0.0, 0.05));
    if (m_resorte.quieto()) {
        // Quiet only means within tolerance; the jump makes the last announced value exactly 0 or
        // 1.
        m_resorte.saltar(m_resorte.objetivo());
        m_reloj.apagar();
    }
    Q_EMIT valorChanged();
}
