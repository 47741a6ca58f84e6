#pragma once

#include "dock_ondrel_export.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "achique_dock.h"

// Feeds the dock's shrink controller from a vertically scrolling Flickable, ListView or GridView.
// Put the content inside the probe: the outermost vertical view a person touches or scrolls with
// the wheel is followed (a view nested in another scrolling view is not). Or name the view in
// `vista`. Only scrolling a person does counts (a drag, the fling after it, the wheel); a view
// moved by the program does not, nor one that can scroll by 44 px or less. Events pass on
// untouched.
class DOCK_ONDREL_EXPORT SondaScrollDock : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AchiqueDock *achique READ achique WRITE setAchique NOTIFY achiqueChanged)
    Q_PROPERTY(QQuickItem *vista READ vista WRITE setVista NOTIFY vistaChanged)
    Q_PROPERTY(QQuickItem *seguida READ seguida NOTIFY seguidaChanged)

public:
    explicit SondaScrollDock(QQuickItem *padre = nullptr);
    ~SondaScrollDock() override;

    AchiqueDock *achique() const { return m_achique; }
    void setAchique(AchiqueDock *achique);
    QQuickItem *vista() const { return m_vista; }
    void setVista(QQuickItem *vista);
    // The view being followed now.
    QQuickItem *seguida() const { return m_seguida; }

Q_SIGNALS:
    void achiqueChanged();
    void vistaChanged();
    void seguidaChanged();

protected:
    bool childMouseEventFilter(QQuickItem *item, QEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private Q_SLOTS:
    void posicionCambio();
    void arrastreCambio();
    void movimientoTermino();

private:
    // A person touched or scrolled `item`: follow its outermost view.
    void tocada(QQuickItem *item);
    void seguir(QQuickItem *vista);
    QQuickItem *exteriorDe(QQuickItem *item) const;

    QPointer<AchiqueDock> m_achique;
    QPointer<QQuickItem> m_vista;
    QPointer<QQuickItem> m_seguida;
    QPointer<QQuickWindow> m_ventana;
    qreal m_anterior = 0;
    bool m_porPersona = false;
};
