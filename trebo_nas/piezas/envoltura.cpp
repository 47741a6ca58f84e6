/*
 * Keeps children stretched over the wrapper and copies the implicit size of one of them,
 * m_contenido, upwards. Child changes choose whom to follow, and size changes refit all the
 * children.
 */
#include "piezas/envoltura.h"

Envoltura::Envoltura(QQuickItem *padre)
    : QQuickItem(padre)
{
}

void Envoltura::itemChange(ItemChange cambio, const ItemChangeData &dato)
{
    if (cambio == ItemChildAddedChange) {
        llenar(dato.item);
        if (!m_contenido)
            seguir(dato.item);
    } else if (cambio == ItemChildRemovedChange && dato.item == m_contenido) {
        // Without this, a child that is removed and later followed again would be connected twice.
        disconnect(m_contenido, nullptr, this, nullptr);
        m_contenido = nullptr;
        const auto hijos = childItems();
        // With no child left, the implicit size keeps its last value.
        if (!hijos.isEmpty())
            seguir(hijos.constFirst());
    }
    QQuickItem::itemChange(cambio, dato);
}

void Envoltura::geometryChange(const QRectF &nueva, const QRectF &vieja)
{
    QQuickItem::geometryChange(nueva, vieja);
    if (nueva.size() != vieja.size()) {
        for (QQuickItem *hijo : childItems())
            llenar(hijo);
    }
}

void Envoltura::seguir(QQuickItem *hijo)
{
    m_contenido = hijo;
    connect(hijo, &QQuickItem::implicitWidthChanged, this, &Envoltura::copiarTamano);
    connect(hijo, &QQuickItem::implicitHeightChanged, this, &Envoltura::copiarTamano);
    copiarTamano();
}

void Envoltura::copiarTamano()
{
    if (!m_contenido)
        return;
    setImplicitSize(m_contenido->implicitWidth(), m_contenido->implicitHeight());
}

void Envoltura::correrContenido(qreal x)
{
    m_corrimiento = x;
    for (QQuickItem *hijo : childItems())
        hijo->setX(x);
}

void Envoltura::llenar(QQuickItem *hijo)
{
    // Includes the current shift, so a resize in the middle of a shake does not snap the content
    // back.
    hijo->setPosition({m_corrimiento, 0});
    hijo->setSize(size());
}
