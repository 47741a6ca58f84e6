#pragma once

#include "trebo_entrada_qml_export.h"

#include <QEasingCurve>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The staggered entrance of the sign-in form: over one 1120 ms animation, item n rises into
// place in its own slice of it, one after the other.
class TREBO_ENTRADA_QML_EXPORT AparicionEscalonada : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int duracion READ duracion CONSTANT)

public:
    static AparicionEscalonada *create(QQmlEngine *, QJSEngine *);

    static int duracion() { return 1120; }
    // How far item `indice` has come (0 hidden and 16 px low, 1 in place) when the animation is
    // at `progreso` (0..1): its slice starts at min(0.08 n, 0.5) and lasts 0.6 (ending by 1), on
    // the curve with control points (0.16, 1) and (0.3, 1).
    Q_INVOKABLE static qreal valor(int indice, qreal progreso);

private:
    AparicionEscalonada() = default;
};
