#pragma once

#include "trebo_piezas_export.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The maker of the app, Ondrel, whose web site the sign-in frame's signature and invitation open.
// The address is a build setting (DOCS_SITIO_DEL_FABRICANTE).
class TREBO_PIEZAS_EXPORT Fabricante : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QUrl sitio READ sitio CONSTANT)
    Q_PROPERTY(QString host READ host CONSTANT)

public:
    using QObject::QObject;

    static QUrl sitio();
    static QString host();

    // Opens the web site in the browser; a failure is not reported.
    Q_INVOKABLE void abrirSitio() const;
};
