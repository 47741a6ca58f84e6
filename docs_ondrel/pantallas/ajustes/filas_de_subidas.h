#pragma once

#include "docs_ajustes_export.h"

#include "docs_ondrel/servicios/subidas.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The rows of the settings' upload list, rebuilt whenever the queue changes: the newest 20,
// newest first, each with its state, size, progress and, for a failed one, why it failed in words.
class DOCS_AJUSTES_EXPORT FilasDeSubidas : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Subidas *subidas READ subidas WRITE ponerSubidas NOTIFY cambio)
    // Maps with "id", "nombre", "tamano", "detalle" (the size, then why it failed), "estado"
    // (Subida::Estado), "enCurso", "fallida", "avance" (0 to 1) and "motivo".
    Q_PROPERTY(QVariantList filas READ filas NOTIFY cambio)
    Q_PROPERTY(bool hayFallos READ hayFallos NOTIFY cambio)
    Q_PROPERTY(bool hayListas READ hayListas NOTIFY cambio)

public:
    static constexpr int maximo = 20;

    using QObject::QObject;

    Subidas *subidas() const { return m_subidas; }
    void ponerSubidas(Subidas *subidas);
    QVariantList filas() const;
    bool hayFallos() const;
    bool hayListas() const;

    // The failure of a failed upload in words: the queue's "error" code, when the upload carries
    // one, read through the documents message table, or what became of an upload that an earlier
    // run left unfinished; empty for any other upload.
    static QString motivo(const Subida &subida);

Q_SIGNALS:
    void cambio();

private:
    bool alguna(Subida::Estado estado) const;

    QPointer<Subidas> m_subidas;
    QMetaObject::Connection m_conexion;
};
