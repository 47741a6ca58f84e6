#pragma once

#include "docs_pantallas_export.h"

#include "docs_ondrel/servicios/subidas.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// What the progress strip of a folder shows: the uploads into exactly this folder that are not
// done. None: nothing. Otherwise how many are going (or how many failed), their progress as a
// fraction (negative when their sizes add up to nothing: the bar just moves) and whether
// "Try Again" is offered.
class DOCS_PANTALLAS_EXPORT EstadoAvanceDeSubidas : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Subidas *subidas READ subidas WRITE setSubidas NOTIFY cambio)
    Q_PROPERTY(QString carpeta READ carpeta WRITE setCarpeta NOTIFY cambio)
    Q_PROPERTY(bool visible READ visible NOTIFY cambio)
    Q_PROPERTY(QString texto READ texto NOTIFY cambio)
    Q_PROPERTY(double fraccion READ fraccion NOTIFY cambio)
    Q_PROPERTY(bool conFallos READ conFallos NOTIFY cambio)

public:
    using QObject::QObject;

    Subidas *subidas() const { return m_subidas; }
    void setSubidas(Subidas *subidas);
    QString carpeta() const { return m_carpeta; }
    void setCarpeta(const QString &carpeta);

    bool visible() const { return m_pendientes > 0; }
    QString texto() const;
    double fraccion() const { return m_total > 0 ? double(m_recibido) / double(m_total) : -1.0; }
    bool conFallos() const { return m_fallidas > 0; }

    // Retries every failed upload of the session, not only this folder's.
    Q_INVOKABLE void reintentar();

Q_SIGNALS:
    void cambio();

private:
    void contar();

    QPointer<Subidas> m_subidas;
    QMetaObject::Connection m_conexion;
    QString m_carpeta;
    int m_pendientes = 0;
    int m_fallidas = 0;
    qint64 m_recibido = 0;
    qint64 m_total = 0;
};
