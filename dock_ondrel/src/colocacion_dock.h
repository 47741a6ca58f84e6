#pragma once

#include "dock_ondrel_export.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Where the dock sits, for the dock itself and for screens that must leave room for it: built
// from the window's bottom safe-area inset.
class DOCK_ONDREL_EXPORT ColocacionDock : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal insetInferior READ insetInferior WRITE setInsetInferior NOTIFY cambio)
    Q_PROPERTY(qreal abajo READ abajo NOTIFY cambio)
    Q_PROPERTY(qreal arriba READ arriba NOTIFY cambio)

public:
    explicit ColocacionDock(QObject *padre = nullptr);

    qreal insetInferior() const { return m_inset; }
    void setInsetInferior(qreal inset);

    // The dock's distance from the bottom edge: 8 px without an inset, else the inset less 13.
    qreal abajo() const { return abajoCon(m_inset); }
    // The dock's top edge, measured from the bottom.
    qreal arriba() const { return arribaCon(m_inset); }

    static qreal abajoCon(qreal inset);
    static qreal arribaCon(qreal inset) { return abajoCon(inset) + alto; }
    // The bar's own height.
    static constexpr qreal alto = 59;

Q_SIGNALS:
    void cambio();

private:
    qreal m_inset = 0;
};
