#pragma once

#include "trebo_piezas_export.h"
#include "piezas/envoltura.h"

#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

// Shakes its content sideways each time `fallos` changes (a failed form): two swings that fade
// out over 420 ms. With reduced motion it stays still.
class TREBO_PIEZAS_EXPORT Sacudida : public Envoltura
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int fallos READ fallos WRITE setFallos NOTIFY fallosChanged)
    Q_PROPERTY(qreal desplazamiento READ desplazamiento NOTIFY desplazamientoChanged)

public:
    explicit Sacudida(QQuickItem *padre = nullptr);

    // The sideways offset, in logical pixels, at a point v (0..1) of the shake.
    static qreal desplazamientoEn(qreal v);

    int fallos() const { return m_fallos; }
    void setFallos(int fallos);
    qreal desplazamiento() const { return m_desplazamiento; }

Q_SIGNALS:
    void fallosChanged();
    void desplazamientoChanged();

protected:
    void componentComplete() override;

private:
    void mover(qreal v);

    int m_fallos = 0;
    bool m_completa = false;
    qreal m_desplazamiento = 0;
    QVariantAnimation m_sacudon;
};
