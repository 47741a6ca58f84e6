/*
 * Paints the logo centred in the item from a cached image, made at the screen's real pixel count
 * to stay sharp.
 */
#include "piezas/tres_hojas.h"

#include "piezas/dibujo_tres_hojas.h"

#include <QPainter>
#include <QQuickWindow>

TresHojas::TresHojas(QQuickItem *padre)
    : QQuickPaintedItem(padre)
{
    setAntialiasing(true);
    setImplicitSize(100, 100);
}

void TresHojas::paint(QPainter *pintor)
{
    const qreal lado = std::min(width(), height());
    const qreal proporcion = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const int pixeles = qRound(lado * proporcion);
    // An item 100 wide at ratio 1.5 needs 150 pixels; moving to a screen with another ratio
    // therefore redraws it too.
    if (m_dibujo.width() != pixeles)
        m_dibujo = DibujoTresHojas::dibujar(pixeles);
    const QRectF destino((width() - lado) / 2, (height() - lado) / 2, lado, lado);
    pintor->setRenderHint(QPainter::SmoothPixmapTransform);
    pintor->drawImage(destino, m_dibujo);
}
