/*
 * Turns presses on the content into a depth that scales the item. The child filter starts the
 * timed descent and begins watching the window; the window filter catches the end of the press and
 * launches the spring. Both animations feed ponerProfundidad, and each is stopped before the other
 * takes over.
 */
#include "piezas/apretable.h"

#include "tema/movimiento.h"

#include <QQuickWindow>
#include <QTouchEvent>

namespace {

// The press sinks on an ease-out curve and comes back on a spring.
constexpr int msBajada = 100;
constexpr double masa = 1;
constexpr double rigidez = 420;
// Critical damping for this mass and stiffness would be about 41 (twice the root of 420), so the
// spring overshoots: the depth dips below 0 and the scale briefly passes 1.
constexpr double amortiguacion = 22;

bool esPresion(const QEvent *evento)
{
    return evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::TouchBegin;
}

bool esFin(const QEvent *evento)
{
    switch (evento->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::WindowDeactivate:
        return true;
    default:
        return false;
    }
}

} // namespace

Apretable::Apretable(QQuickItem *padre)
    : Envoltura(padre)
{
    // Without this Qt Quick never calls childMouseEventFilter.
    setFiltersChildMouseEvents(true);
    m_bajada.setDuration(msBajada);
    QEasingCurve salida(QEasingCurve::BezierSpline);
    salida.addCubicBezierSegment({0.0, 0.0}, {0.58, 1.0}, {1.0, 1.0});
    m_bajada.setEasingCurve(salida);
    connect(&m_bajada, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &v) { ponerProfundidad(v.toReal()); });
    connect(&m_subida, &AnimacionDeResorte::valor, this, &Apretable::ponerProfundidad);
}

void Apretable::setHabilitado(bool habilitado)
{
    if (habilitado == m_habilitado)
        return;
    m_habilitado = habilitado;
    Q_EMIT habilitadoChanged();
}

void Apretable::apretar()
{
    if (!m_habilitado || Movimiento::instancia()->reducido())
        return;
    m_subida.stop();
    m_bajada.stop();
    // Starts from the current depth, so pressing again during the rebound does not jump.
    m_bajada.setStartValue(m_profundidad);
    m_bajada.setEndValue(1.0);
    m_bajada.start();
}

void Apretable::soltar()
{
    m_bajada.stop();
    if (m_profundidad != 0)
        m_subida.lanzar(masa, rigidez, amortiguacion, m_profundidad, 0);
}

bool Apretable::childMouseEventFilter(QQuickItem *, QEvent *evento)
{
    if (esPresion(evento) && window()) {
        apretar();
        // The pointer may go up anywhere, or the content may lose it to a scrolling list: the
        // window sees the end in every case.
        if (m_ventanaVigilada != window()) {
            if (m_ventanaVigilada)
                m_ventanaVigilada->removeEventFilter(this);
            m_ventanaVigilada = window();
            m_ventanaVigilada->installEventFilter(this);
        }
    }
    // False lets the press go on to the content.
    return false;
}

bool Apretable::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_ventanaVigilada && esFin(evento)) {
        // The filter lasts for one press; the next press installs it again.
        m_ventanaVigilada->removeEventFilter(this);
        m_ventanaVigilada = nullptr;
        soltar();
    }
    return false;
}

void Apretable::ponerProfundidad(qreal profundidad)
{
    if (profundidad == m_profundidad)
        return;
    m_profundidad = profundidad;
    // Depth 0.5 gives a scale of 0.975, and 1 gives 0.95.
    setScale(1 - 0.05 * profundidad);
    Q_EMIT profundidadChanged();
}
