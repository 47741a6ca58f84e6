#pragma once

#include "trebo_piezas_export.h"

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The documents app's logo as an item: the three-sheet drawing scaled into its square, redrawn
// only when its size changes.
class TREBO_PIEZAS_EXPORT TresHojas : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TresHojas(QQuickItem *padre = nullptr);

    void paint(QPainter *pintor) override;

private:
    QImage m_dibujo;
};
