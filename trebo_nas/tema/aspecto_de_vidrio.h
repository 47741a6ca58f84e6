#pragma once

#include "trebo_tema_export.h"
#include "tema/grises.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The look of frosted-glass panels (the dock, sheets): the fill, the thin edge, two soft shadows,
// the blur of what lies behind, and the tint of an active item on the glass.
class TREBO_TEMA_EXPORT AspectoDeVidrio
{
    Q_GADGET
    QML_VALUE_TYPE(aspectoDeVidrio)
    Q_PROPERTY(QColor relleno MEMBER relleno CONSTANT)
    Q_PROPERTY(QColor borde MEMBER borde CONSTANT)
    Q_PROPERTY(QColor activo MEMBER activo CONSTANT)
    Q_PROPERTY(QColor sombraCerca MEMBER sombraCerca CONSTANT)
    Q_PROPERTY(qreal desenfoqueCerca MEMBER desenfoqueCerca CONSTANT)
    Q_PROPERTY(qreal caidaCerca MEMBER caidaCerca CONSTANT)
    Q_PROPERTY(QColor sombraLejos MEMBER sombraLejos CONSTANT)
    Q_PROPERTY(qreal desenfoqueLejos MEMBER desenfoqueLejos CONSTANT)
    Q_PROPERTY(qreal caidaLejos MEMBER caidaLejos CONSTANT)
    Q_PROPERTY(qreal sigmaDetras MEMBER sigmaDetras CONSTANT)
    Q_PROPERTY(bool desenfocaDetras READ desenfocaDetras CONSTANT)

public:
    static AspectoDeVidrio de(const Grises &grises);

    // Whether what lies behind is blurred: only when the fill lets it through.
    bool desenfocaDetras() const { return relleno.alpha() < 255; }
    friend TREBO_TEMA_EXPORT bool operator==(const AspectoDeVidrio &a, const AspectoDeVidrio &b);

    QColor relleno;
    QColor borde;
    QColor activo;
    QColor sombraCerca;
    qreal desenfoqueCerca = 0;
    qreal caidaCerca = 0;
    QColor sombraLejos;
    qreal desenfoqueLejos = 0;
    qreal caidaLejos = 0;
    qreal sigmaDetras = 22;
};

// `arriba` composited over `abajo` (both may be translucent).
TREBO_TEMA_EXPORT QColor sobre(const QColor &arriba, const QColor &abajo);
