#pragma once

#include "trebo_tema_export.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Whether the system asks apps not to animate: presses do not scale, forms do not shake, sheets
// and entrances jump to their end. False when the system does not say.
class TREBO_TEMA_EXPORT Movimiento : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool reducido READ reducido NOTIFY reducidoChanged)

public:
    static Movimiento *instancia();
    static Movimiento *create(QQmlEngine *, QJSEngine *);

    bool reducido() const { return m_reducido; }
    // Overrides the system's answer until it changes again (tests and screenshots).
    void setReducido(bool reducido);

Q_SIGNALS:
    void reducidoChanged();

private:
    Movimiento();

    bool m_reducido = false;
};
