#pragma once

#include "trebo_entrada_qml_export.h"

#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Shrinks a text's size until it fits on one line, for the address field: a long address gets a
// smaller letter, down to 78 % of the normal size.
class TREBO_ENTRADA_QML_EXPORT AjusteDeLetra : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static AjusteDeLetra *create(QQmlEngine *, QJSEngine *);

    // The pixel size, from `tamano` down in steps of half a pixel while above 78 % of it, at which
    // `texto` in `fuente` fits `ancho`; 78 % when none does.
    Q_INVOKABLE static qreal tamanoPara(const QString &texto, const QFont &fuente, qreal tamano, qreal ancho);
    // A pixel size as the point size that draws it, since QML's pixel sizes are whole numbers.
    Q_INVOKABLE static qreal enPuntos(qreal pixeles);

private:
    AjusteDeLetra() = default;
};
