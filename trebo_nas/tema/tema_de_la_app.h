#pragma once

#include "trebo_tema_export.h"
#include "tema/grises.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The colour roles of the app theme that are not plain palette tones: what the controls of the
// style and the screens read besides `Grises`. Built by `temaDeLaApp` for one brightness.
class TREBO_TEMA_EXPORT TemaDeLaApp
{
    Q_GADGET
    QML_VALUE_TYPE(temaDeLaApp)
    Q_PROPERTY(bool oscuro MEMBER oscuro CONSTANT)
    Q_PROPERTY(Grises grises MEMBER grises CONSTANT)
    Q_PROPERTY(QColor primario MEMBER primario CONSTANT)
    Q_PROPERTY(QColor sobrePrimario MEMBER sobrePrimario CONSTANT)
    Q_PROPERTY(QColor contenedorPrimario MEMBER contenedorPrimario CONSTANT)
    Q_PROPERTY(QColor error MEMBER error CONSTANT)
    Q_PROPERTY(QColor sobreError MEMBER sobreError CONSTANT)
    Q_PROPERTY(QColor barrera MEMBER barrera CONSTANT)
    Q_PROPERTY(QColor marca MEMBER marca CONSTANT)

public:
    friend TREBO_TEMA_EXPORT bool operator==(const TemaDeLaApp &a, const TemaDeLaApp &b);

    bool oscuro = false;
    Grises grises;
    QColor primario;
    QColor sobrePrimario;
    QColor contenedorPrimario;
    QColor error;
    QColor sobreError;
    // The dimming behind dialogs and bottom sheets.
    QColor barrera;
    // The brand colour.
    QColor marca;
};

// The complete app theme on the palette of that brightness.
TREBO_TEMA_EXPORT TemaDeLaApp temaDeLaApp(bool oscuro);
// The same roles on any palette (during the change between light and dark).
TREBO_TEMA_EXPORT TemaDeLaApp temaDeLaApp(const Grises &grises);
