#pragma once

#include "trebo_piezas_export.h"

#include <QPointer>
#include <QQuickItem>

// An item that wraps one piece of content: the content fills it, and its natural size is the
// content's. Base of the pieces that add behaviour around a child (press, shake).
class TREBO_PIEZAS_EXPORT Envoltura : public QQuickItem
{
    Q_OBJECT

public:
    explicit Envoltura(QQuickItem *padre = nullptr);

protected:
    // Moves the content by `x` from where it fills the item, without touching the layout around.
    void correrContenido(qreal x);

    void itemChange(ItemChange cambio, const ItemChangeData &dato) override;
    void geometryChange(const QRectF &nueva, const QRectF &vieja) override;

private:
    void seguir(QQuickItem *hijo);
    void copiarTamano();
    void llenar(QQuickItem *hijo);

    QPointer<QQuickItem> m_contenido;
    qreal m_corrimiento = 0;
};
