#pragma once

#include "trebo_entrada_qml_export.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The system clipboard for the screens (QML has no clipboard of its own).
class TREBO_ENTRADA_QML_EXPORT Portapapeles : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static Portapapeles *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE static void copiar(const QString &texto);

private:
    Portapapeles() = default;
};
