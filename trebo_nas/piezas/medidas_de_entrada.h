#pragma once

#include "trebo_piezas_export.h"

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

// The measures of the sign-in frame and the dialog pieces that depend on the window: where the
// layout changes, the sizes of the wide layout's margins and type, the phone door's sheet and
// showcase, and the background gradient.
class TREBO_PIEZAS_EXPORT MedidasDeEntrada : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Narrower than 1024: the phone door instead of the two halves.
    Q_INVOKABLE bool enTelefono(qreal ancho) const { return ancho < 1024; }
    // At least 761 wide: a dialog instead of a bottom sheet.
    Q_INVOKABLE bool cuadroComoDialogo(qreal ancho) const { return ancho >= 761; }

    // Wide layout, for a window W wide: side margin, app name size, headline size.
    Q_INVOKABLE qreal margenLateral(qreal ancho) const;
    Q_INVOKABLE qreal tamanoNombre(qreal ancho) const;
    Q_INVOKABLE qreal tamanoLema(qreal ancho) const;

    // Phone door, for a height H and the safe-area insets top and bottom: the sheet's height, and
    // the showcase's (0 when it is left out).
    Q_INVOKABLE qreal altoHoja(qreal alto) const;
    Q_INVOKABLE qreal altoVitrina(qreal alto, qreal arriba, qreal abajo) const;

    // The background gradient: centre as a fraction of the box from its top-left corner (0..1),
    // and radius as a fraction of its shorter side.
    Q_INVOKABLE QPointF centroDelFondo(qreal ancho) const;
    Q_INVOKABLE qreal radioDelFondo(qreal ancho) const;
};
