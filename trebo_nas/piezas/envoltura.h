#pragma once

#include <QPointer>
#include <QQuickItem>

// An item that wraps one piece of content: the content fills it, and its natural size is the
// content's. Base of the pieces that add behaviour around a child (press, shake).
class Envoltura : public QQuickItem
{
    Q_OBJECT

public:
    explicit Envoltura(QQuickItem *padre = nullptr);

protected:
    void itemChange(ItemChange cambio, const ItemChangeData &dato) override;
    void geometryChange(const QRectF &nueva, const QRectF &vieja) override;

private:
    void seguir(QQuickItem *hijo);
    void copiarTamano();
    void llenar(QQuickItem *hijo);

    QPointer<QQuickItem> m_contenido;
};
