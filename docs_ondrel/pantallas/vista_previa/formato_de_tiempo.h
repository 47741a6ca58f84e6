#pragma once

#include "docs_vista_previa_export.h"

#include <QObject>
#include <QString>
#include <QtQml/qqml.h>

// A media position as a player shows it: "m:ss", or "h:mm:ss" from an hour on.
class DOCS_VISTA_PREVIA_EXPORT FormatoDeTiempo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString de(qint64 milisegundos);
};
