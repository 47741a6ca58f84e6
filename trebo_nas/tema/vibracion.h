#pragma once

#include "trebo_tema_export.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The success haptic that confirms a completed action (a sign-in, for one). Desktop computers
// have no haptic engine, so on this platform the call is accepted and nothing is felt.
class TREBO_TEMA_EXPORT Vibracion : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static Vibracion *instancia();
    static Vibracion *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE void confirmado() const;

private:
    Vibracion();
};
