/*
 * Watches scrolling views inside this item, or one named view, and reports their movement to the
 * dock's controller. Presses, touches and wheel turns pick the view to follow through `tocada` and
 * `seguir`. From then on the view's own signals drive the work: `posicionCambio` turns positions
 * into steps and passes on only those caused by a person. Input events are observed and never
 * consumed.
 */
#include "sonda_scroll_dock.h"

#include "achique_dock.h"

#include <QQuickWindow>

namespace {

// A view that can scroll by this much or less never shrinks the dock.
constexpr qreal recorridoMinimo = 44;

bool esDesplazable(const QQuickItem *item)
{
    // Matching by class name also accepts derived types such as ListView and GridView.
    return item->inherits("QQuickFlickable");
}

bool esVertical(const QQuickItem *vista)
{
    // A missing property yields an invalid variant, so list views are told by `orientation`, grids
    // by `flow`, and the rest fall through to `flickableDirection`.
    const QVariant orientacion = vista->property("orientation");
    if (orientacion.isValid())
        return orientacion.toInt() == Qt::Vertical;
    const QVariant flujo = vista->property("flow");
    if (flujo.isValid())
        return flujo.toInt() == 0; // GridView.FlowLeftToRight scrolls vertically
    return vista->property("flickableDirection").toInt() != 1; // not Flickable.HorizontalFlick
}

qreal numero(const QQuickItem *vista, const char *propiedad)
{
    return vista->property(propiedad).toReal();
}

bool esDePersona(const QEvent *evento)
{
    return evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::TouchBegin;
}

} // namespace

SondaScrollDock::SondaScrollDock(QQuickItem *padre)
    : QQuickItem(padre)
{
    // Without this Qt does not call `childMouseEventFilter`.
    setFiltersChildMouseEvents(true);
    // Wheel events do not pass through the children's filter: they are watched on the window.
    connect(this, &QQuickItem::windowChanged, this, [this](QQuickWindow *ventana) {
        // The filter moves along with the item, so a window it has left no longer reports wheel
        // turns.
        if (m_ventana)
            m_ventana->removeEventFilter(this);
        m_ventana = ventana;
        if (m_ventana)
            m_ventana->installEventFilter(this);
    });
}

SondaScrollDock::~SondaScrollDock()
{
    if (m_ventana)
        m_ventana->removeEventFilter(this);
}

void SondaScrollDock::setAchique(AchiqueDock *achique)
{
    if (achique == m_achique)
        return;
    m_achique = achique;
    Q_EMIT achiqueChanged();
}

void SondaScrollDock::setVista(QQuickItem *vista)
{
    if (vista == m_vista)
        return;
    m_vista = vista;
    // A null view stops the following; the next touch or wheel turn then picks one by itself.
    seguir(vista);
    Q_EMIT vistaChanged();
}

QQuickItem *SondaScrollDock::exteriorDe(QQuickItem *item) const
{
    QQuickItem *exterior = nullptr;
    for (QQuickItem *p = item; p && p != this; p = p->parentItem()) {
        // No early exit: each match replaces the former, leaving the outermost view below the
        // probe.
        if (esDesplazable(p))
            exterior = p;
    }
    return exterior;
}

void SondaScrollDock::tocada(QQuickItem *item)
{
    QQuickItem *exterior = m_vista ? m_vista.get() : exteriorDe(item);
    // A horizontal view is passed over, and the view followed so far stays.
    if (exterior && exterior != m_seguida && esVertical(exterior))
        seguir(exterior);
}

bool SondaScrollDock::childMouseEventFilter(QQuickItem *item, QEvent *evento)
{
    if (esDePersona(evento))
        tocada(item);
    return false;
}

bool SondaScrollDock::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto != m_ventana || evento->type() != QEvent::Wheel || !isVisible())
        return false;
    // The deepest item under the wheel, if it lies inside the probe (or the named view).
    QQuickItem *raiz = m_vista ? m_vista.get() : this;
    QPointF p = raiz->mapFromScene(static_cast<QWheelEvent *>(evento)->scenePosition());
    if (!raiz->contains(p))
        return false;
    QQuickItem *hoja = raiz;
    // `p` is kept in the coordinates of the current item, as `childAt` expects, and the descent
    // ends where no child lies under the point.
    while (QQuickItem *hijo = hoja->childAt(p.x(), p.y())) {
        p = hoja->mapToItem(hijo, p);
        hoja = hijo;
    }
    tocada(hoja);
    // A wheel turn does not set `dragging`, so the mark is made here, and only if the wheel is
    // over the followed view.
    if (m_seguida && (hoja == m_seguida || m_seguida->isAncestorOf(hoja)))
        m_porPersona = true;
    return false;
}

void SondaScrollDock::seguir(QQuickItem *vista)
{
    if (vista == m_seguida)
        return;
    if (m_seguida)
        disconnect(m_seguida, nullptr, this, nullptr);
    m_seguida = vista && esDesplazable(vista) ? vista : nullptr;
    m_porPersona = false;
    if (m_seguida) {
        // Starting from the present position keeps the first step from counting the whole offset
        // as scrolled.
        m_anterior = numero(m_seguida, "contentY");
        // The view is known only as a QQuickItem, so signals are connected by name; a misspelt one
        // fails at run time, not when building.
        connect(m_seguida, SIGNAL(contentYChanged()), this, SLOT(posicionCambio()));
        connect(m_seguida, SIGNAL(draggingChanged()), this, SLOT(arrastreCambio()));
        connect(m_seguida, SIGNAL(movementEnded()), this, SLOT(movimientoTermino()));
    }
    Q_EMIT seguidaChanged();
}

void SondaScrollDock::arrastreCambio()
{
    // Set but not cleared here: after the finger lifts, the flick's coasting still counts until
    // `movementEnded`.
    if (m_seguida && m_seguida->property("dragging").toBool())
        m_porPersona = true;
}

void SondaScrollDock::movimientoTermino()
{
    m_porPersona = false;
}

void SondaScrollDock::posicionCambio()
{
    const QQuickItem *v = m_seguida;
    if (!v)
        return;
    const qreal y = numero(v, "contentY");
    const qreal delta = y - m_anterior;
    // Stored before the exits below, so a move made by the program is not added to the person's
    // next step.
    m_anterior = y;
    if (delta == 0 || !m_achique)
        return;
    if (!m_porPersona && !v->property("dragging").toBool())
        return;
    // The position at the very top need not be 0: with origin 0 and a top margin of 20 it is -20,
    // so contentY = 30 is 50 px from the top.
    const qreal minimo = numero(v, "originY") - numero(v, "topMargin");
    const qreal maximo = numero(v, "originY") + numero(v, "contentHeight") + numero(v, "bottomMargin") - v->height();
    // Positions beyond the end are dropped, or the bounce back would read as scrolling up. Beyond
    // the top no test is needed, as the controller treats small and negative distances as near the
    // top.
    if (maximo - minimo <= recorridoMinimo || y > maximo)
        return;
    m_achique->scrollear(delta, y - minimo);
}
