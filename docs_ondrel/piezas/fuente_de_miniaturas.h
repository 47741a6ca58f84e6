#pragma once

#include "docs_piezas_export.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Where the icons of entries get the address of a file's thumbnail: the documents client of the
// session, or made-up pictures in the screenshots.
class DOCS_PIEZAS_EXPORT FuenteDeMiniaturas : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("given by the app")

public:
    using QObject::QObject;

    // The address of the thumbnail of `ruta`, `lado` pixels on its longer side. Throws on failure.
    virtual QCoro::Task<QUrl> direccionDeMiniatura(QString ruta, int lado) = 0;
};
