#pragma once

#include "docs_piezas_export.h"
#include "docs_ondrel/api/entrada.h"

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The showcase of the sign-in cover: five file cards scattered around the logo. Gives where each
// card goes in a square of side D.
class DOCS_PIEZAS_EXPORT DisenoDeVitrina : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    struct DOCS_PIEZAS_EXPORT Tarjeta
    {
        qreal x;
        qreal y;
        qreal lado;
        qreal giro;
        Entrada entrada;
    };

    using QObject::QObject;

    // The side of the showcase for the space it is given.
    static qreal ladoPara(qreal ancho, qreal alto, bool compacta);
    static QList<Tarjeta> tarjetas(qreal lado);

    Q_INVOKABLE qreal lado(qreal ancho, qreal alto, bool compacta) const { return ladoPara(ancho, alto, compacta); }
    // The cards as objects with x, y, lado, giro and entrada, for a Repeater.
    Q_INVOKABLE QVariantList modelo(qreal lado) const;
};
