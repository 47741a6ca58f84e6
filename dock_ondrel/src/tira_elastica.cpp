/*
 * Turns pointer and keyboard input into two signals, tocado and soltado, and into targets for a
 * set of springs. The input handlers write what is happening into m_situacion and call despertar,
 * which starts the frame clock. Each fotograma hands that situation to m_resortes, publishes the
 * new values to QML and stops the clock once the springs rest. A tap or a finished drag does not
 * move the selection here: m_elegido changes only when setElegido is called.
 */
#include "tira_elastica.h"

#include "achique_dock.h"
#include "tema/movimiento.h"

#include <QCursor>
#include <QDateTime>

#include <cmath>

namespace {

// How far a pointer travels sideways before a press becomes a drag of the pill.
constexpr qreal holgura = 10;
// How far past either end the dragging finger still counts.
constexpr qreal masAlla = 24;

} // namespace

TiraElastica::TiraElastica(QQuickItem *padre)
    : QQuickItem(padre)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setActiveFocusOnTab(true);
    setCursor(QCursor(Qt::PointingHandCursor));
    // A finger held still sends no more moves, so its last speed would stay in m_situacion. Each
    // arrastrar restarts this timer, and 70 ms without one sets the speed to zero.
    m_sinMovimiento.setSingleShot(true);
    m_sinMovimiento.setInterval(70);
    connect(&m_sinMovimiento, &QTimer::timeout, this, [this] {
        m_situacion.velocidad = 0;
        despertar();
    });
    connect(&m_reloj, &RelojDeFotogramas::fotograma, this, &TiraElastica::fotograma);
    // The setting is read inside fotograma, so a change needs a frame to take effect even when the
    // strip is at rest.
    connect(Movimiento::instancia(), &Movimiento::reducidoChanged, this, &TiraElastica::despertar);
}

void TiraElastica::setLugares(int lugares)
{
    lugares = std::max(lugares, 0);
    if (lugares == m_lugares)
        return;
    m_lugares = lugares;
    m_situacion.lugares = lugares;
    // Keeps the focus on a place that exists: going from 5 places to 3 moves focus 4 to 2. With no
    // places the argument is -1, which ponerEnfocado raises to 0.
    ponerEnfocado(std::min(m_enfocado, lugares - 1));
    Q_EMIT lugaresChanged();
    despertar();
}

// Accepts an index outside the strip, such as -1 for no selection. The direction changes only when
// both the old and new index are real places, since otherwise there is no travel to point along.
void TiraElastica::setElegido(int elegido)
{
    if (elegido == m_elegido)
        return;
    const int anterior = m_elegido;
    auto esLugar = [this](int i) { return i >= 0 && i < m_lugares; };
    if (esLugar(anterior) && esLugar(elegido))
        m_haciaDerecha = elegido > anterior;
    m_elegido = elegido;
    m_situacion.elegido = elegido;
    // A pill the finger put there already arrived: no pulse after a drag. Nor before the first
    // picture, which shows the pill in place.
    if (m_cambioPropio)
        m_cambioPropio = false;
    else if (!m_resortes.primero && !Movimiento::instancia()->reducido())
        m_resortes.pulsoPendiente = true;
    Q_EMIT elegidoChanged();
    despertar();
}

void TiraElastica::setArrastrable(bool arrastrable)
{
    if (arrastrable == m_arrastrable)
        return;
    m_arrastrable = arrastrable;
    Q_EMIT arrastrableChanged();
}

void TiraElastica::setAchique(AchiqueDock *achique)
{
    if (achique == m_achique)
        return;
    m_achique = achique;
    Q_EMIT achiqueChanged();
}

// With width 300 and 4 places each cell is 75 wide, so x = 160 gives 2. The clamp puts x = -20 in
// place 0 and x = 300 in place 3, so callers that care about leaving the strip must check the
// bounds themselves.
int TiraElastica::lugarEn(qreal x) const
{
    const qreal w = m_lugares > 0 ? width() / m_lugares : 0;
    if (w <= 0)
        return -1;
    return std::clamp(int(std::floor(x / w)), 0, m_lugares - 1);
}

void TiraElastica::dedoAbajo()
{
    if (m_achique)
        m_achique->apoyarDedo();
}

void TiraElastica::dedoArriba()
{
    if (m_achique)
        m_achique->soltarDedo();
}

// Clears m_cambioPropio because a drag whose soltado led to no new selection leaves it set, and it
// would then swallow the pulse of the next change.
void TiraElastica::apretar(int lugar)
{
    m_situacion.apretado = lugar;
    m_situacion.apretadoEsElegido = lugar == m_elegido;
    m_cambioPropio = false;
    dedoAbajo();
    despertar();
}

void TiraElastica::soltar(int lugar)
{
    if (lugar == m_situacion.apretado)
        m_situacion.apretado = -1;
    dedoArriba();
    despertar();
}

// The speed, in pixels per second, averages the old value with the newest step: from rest, 10 px
// in 20 ms is 500, stored as 250, and a second equal step gives 375. A sample that is not later
// than the previous one leaves the speed alone, which also avoids dividing by zero.
void TiraElastica::arrastrar(qreal x, qint64 ms)
{
    dedoAbajo();
    if (ms <= 0)
        ms = QDateTime::currentMSecsSinceEpoch();
    if (m_muestra && m_muestra->first < ms) {
        const double segundos = (ms - m_muestra->first) / 1000.0;
        m_situacion.velocidad = 0.5 * m_situacion.velocidad + 0.5 * (x - m_muestra->second) / segundos;
    }
    m_muestra = std::pair{ms, x};
    m_sinMovimiento.start();

    // Read before dedo is set, so arrastrandoChanged goes out when a drag begins and not on every
    // move.
    const bool empieza = !m_situacion.arrastrando();
    m_situacion.dedo = std::clamp(x, -masAlla, width() + masAlla);
    m_situacion.bajoElDedo = lugarEn(*m_situacion.dedo);
    if (empieza)
        Q_EMIT arrastrandoChanged();
    despertar();
}

// Clears the whole drag state before emitting soltado, so a handler sees a strip at rest. The
// target is copied first because bajoElDedo is reset along the way.
void TiraElastica::terminarArrastre()
{
    m_sinMovimiento.stop();
    m_muestra.reset();
    m_situacion.velocidad = 0;
    const bool estaba = m_situacion.arrastrando();
    m_situacion.dedo.reset();
    const int destino = m_situacion.bajoElDedo;
    m_situacion.bajoElDedo = -1;
    m_situacion.apretado = -1;
    dedoArriba();
    if (estaba)
        Q_EMIT arrastrandoChanged();
    despertar();
    if (destino >= 0 && destino < m_lugares && destino != m_elegido) {
        // Set before the signal, since a handler may call setElegido at once and that call must
        // find the flag to skip the pulse.
        m_cambioPropio = true;
        Q_EMIT soltado(destino);
    }
}

void TiraElastica::tocar(int lugar)
{
    if (lugar >= 0 && lugar < m_lugares)
        Q_EMIT tocado(lugar);
}

// Width and reduced motion are copied in on each frame, so the springs aim with current values.
// Publishing comes after asentar so that the settled values are the last ones QML receives.
void TiraElastica::fotograma(double segundos)
{
    m_situacion.ancho = width();
    m_situacion.reducido = Movimiento::instancia()->reducido();
    m_resortes.fotograma(m_situacion, segundos);
    if (m_resortes.quietos()) {
        m_resortes.asentar();
        m_reloj.apagar();
    }
    publicar();
}

void TiraElastica::despertar()
{
    m_reloj.encender();
}

void TiraElastica::publicar()
{
    const QRectF pildora = m_resortes.pildora(width());
    const qreal opacidad = m_resortes.opacidad();
    if (pildora != m_pildora || opacidad != m_opacidad) {
        m_pildora = pildora;
        m_opacidad = opacidad;
        Q_EMIT pildoraChanged();
    }
    // Emitted on every frame without a comparison: pulse, edge and pressure are read straight from
    // the springs, and no earlier copy is kept to compare with.
    Q_EMIT formaChanged();
    QList<qreal> escalas;
    QList<qreal> alzas;
    for (int i = 0; i < m_lugares; ++i) {
        escalas.append(m_resortes.escalas[i].valor());
        alzas.append(m_resortes.alzas[i].valor());
    }
    if (escalas != m_escalas || alzas != m_alzas) {
        m_escalas = escalas;
        m_alzas = alzas;
        Q_EMIT celdasChanged();
    }
}

void TiraElastica::geometryChange(const QRectF &nueva, const QRectF &vieja)
{
    QQuickItem::geometryChange(nueva, vieja);
    if (nueva.width() != vieja.width())
        despertar();
}

void TiraElastica::mousePressEvent(QMouseEvent *evento)
{
    const int lugar = lugarEn(evento->position().x());
    // Happens without places or without width. Ignoring the press lets it go on to the items
    // beneath.
    if (lugar < 0) {
        evento->ignore();
        return;
    }
    m_apoyo = evento->position();
    apretar(lugar);
}

void TiraElastica::mouseMoveEvent(QMouseEvent *evento)
{
    if (!m_apoyo)
        return;
    const qreal x = evento->position().x();
    // The press turns into a drag only beyond 10 px sideways: pressed at x = 100, a move to 110 is
    // still a tap and 111 starts the drag. Keeping the grab then stops a surrounding Flickable
    // from taking the pointer away.
    if (!arrastrando()) {
        if (!m_arrastrable || m_lugares < 2 || std::abs(x - m_apoyo->x()) <= holgura)
            return;
        setKeepMouseGrab(true);
    }
    arrastrar(x, qint64(evento->timestamp()));
}

void TiraElastica::mouseReleaseEvent(QMouseEvent *evento)
{
    setKeepMouseGrab(false);
    m_apoyo.reset();
    if (arrastrando()) {
        terminarArrastre();
        return;
    }
    // Copied because soltar resets it to -1. The x bounds are tested as well as the place, since
    // lugarEn would count a release left of the strip as place 0.
    const int apretado = m_situacion.apretado;
    soltar(apretado);
    const QPointF p = evento->position();
    if (apretado >= 0 && p.y() >= 0 && p.y() <= height() && lugarEn(p.x()) == apretado
        && p.x() >= 0 && p.x() <= width())
        tocar(apretado);
}

// Losing the grab ends a drag just as a release does, soltado included, but a plain press is
// dropped without a tap.
void TiraElastica::mouseUngrabEvent()
{
    setKeepMouseGrab(false);
    m_apoyo.reset();
    if (arrastrando())
        terminarArrastre();
    else if (m_situacion.apretado >= 0)
        soltar(m_situacion.apretado);
}

void TiraElastica::focusInEvent(QFocusEvent *evento)
{
    QQuickItem::focusInEvent(evento);
    ponerEnfocado(m_elegido >= 0 && m_elegido < m_lugares ? m_elegido : 0);
}

void TiraElastica::keyPressEvent(QKeyEvent *evento)
{
    switch (evento->key()) {
    case Qt::Key_Left:
        ponerEnfocado(std::max(m_enfocado - 1, 0));
        break;
    case Qt::Key_Right:
        ponerEnfocado(std::min(m_enfocado + 1, m_lugares - 1));
        break;
    case Qt::Key_Home:
        ponerEnfocado(0);
        break;
    case Qt::Key_End:
        ponerEnfocado(m_lugares - 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        tocar(m_enfocado);
        break;
    default:
        evento->ignore();
        return;
    }
    evento->accept();
}

// Raises negative values to 0 but does not check the upper end, so callers must pass at most the
// last place.
void TiraElastica::ponerEnfocado(int lugar)
{
    lugar = std::max(lugar, 0);
    if (lugar == m_enfocado)
        return;
    m_enfocado = lugar;
    Q_EMIT enfocadoChanged();
}
