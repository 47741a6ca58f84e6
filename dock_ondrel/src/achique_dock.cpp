/*
 * Wraps the plain shrink state with a clock, a timer and change signals. Scrolls and finger lifts
 * go through `aplicar`, which runs the step and signals only if the shrunk flag flipped. The timer
 * then signals a second time, when taps count again.
 */
#include "achique_dock.h"

#include <QElapsedTimer>

AchiqueDock::AchiqueDock(QObject *padre)
    : QObject(padre)
{
    m_fresco.setSingleShot(true);
    m_fresco.setInterval(250);
    connect(&m_fresco, &QTimer::timeout, this, [this] {
        m_cambiando = false;
        Q_EMIT cambio();
    });
    // The observer reports later changes only, so the present state is read here first.
    m_habilitado = !QAccessible::isActive();
    QAccessible::installActivationObserver(this);
}

AchiqueDock::~AchiqueDock()
{
    QAccessible::removeActivationObserver(this);
}

double AchiqueDock::ahora()
{
    // One clock serves all controllers, since the static is started once.
    static const QElapsedTimer reloj = [] {
        QElapsedTimer r;
        r.start();
        return r;
    }();
    return reloj.nsecsElapsed() / 1e9;
}

void AchiqueDock::setHabilitado(bool habilitado)
{
    if (habilitado == m_habilitado)
        return;
    m_habilitado = habilitado;
    Q_EMIT habilitadoChanged();
}

void AchiqueDock::accessibilityActiveChanged(bool activo)
{
    setHabilitado(!activo);
}

void AchiqueDock::apoyarDedo()
{
    m_estado.dedoApoyado = true;
}

void AchiqueDock::soltarDedo()
{
    aplicar([](EstadoAchiqueDock &estado, double t) {
        // The flag has to drop first, because `pedir` ignores requests while a finger rests.
        estado.dedoApoyado = false;
        estado.pedir(false, t);
    });
}

void AchiqueDock::scrollear(qreal delta, qreal distancia)
{
    if (!m_habilitado)
        return;
    aplicar([delta, distancia](EstadoAchiqueDock &estado, double t) { estado.scrollear(t, delta, distancia); });
}

template<typename Paso>
void AchiqueDock::aplicar(Paso paso)
{
    const bool antes = m_estado.achicado;
    const double t = ahora();
    paso(m_estado, t);
    if (m_estado.achicado == antes)
        return;
    if (t < m_estado.hasta) {
        m_cambiando = true;
        // Starting a running timer restarts it, so a second change within 250 ms extends the
        // window.
        m_fresco.start();
    }
    Q_EMIT cambio();
}
