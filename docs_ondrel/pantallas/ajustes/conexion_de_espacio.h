#pragma once

#include "docs_ajustes_export.h"

#include "docs_ondrel/pantallas/ajustes/espacio_propio.h"
#include "docs_ondrel/piezas/alcance_docs.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The sheet that connects the signed-in person's NAS space: the NAS user name and password go
// to the server once and are kept nowhere; a refusal empties the password and says why. A
// connection made is handed to the settings row (`espacioPropio`) when the request ends, even when
// the sheet was closed meanwhile.
class DOCS_AJUSTES_EXPORT ConexionDeEspacio : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AlcanceDocs *alcance READ alcance WRITE ponerAlcance NOTIFY alcanceChanged)
    Q_PROPERTY(EspacioPropio *espacioPropio MEMBER m_espacioPropio)
    Q_PROPERTY(QString usuario READ usuario WRITE ponerUsuario NOTIFY cambio)
    Q_PROPERTY(QString clave READ clave WRITE ponerClave NOTIFY cambio)
    Q_PROPERTY(bool ocupado READ ocupado NOTIFY cambio)
    Q_PROPERTY(QString error READ error NOTIFY cambio)

public:
    using QObject::QObject;

    AlcanceDocs *alcance() const { return m_alcance; }
    void ponerAlcance(AlcanceDocs *alcance);
    QString usuario() const { return m_usuario; }
    void ponerUsuario(const QString &usuario);
    QString clave() const { return m_clave; }
    void ponerClave(const QString &clave);
    bool ocupado() const { return m_ocupado; }
    QString error() const { return m_error; }

    // Sends the trimmed user name and the password as typed; nothing while a try is under way.
    Q_INVOKABLE void conectar();

Q_SIGNALS:
    void alcanceChanged();
    void cambio();
    // The space now connected (a NAS path).
    void conectado(const QString &espacio);

private:
    QCoro::Task<> enviar(ClienteCasa casa, QPointer<EspacioPropio> espacioPropio, QString usuario, QString clave);

    QPointer<AlcanceDocs> m_alcance;
    QPointer<EspacioPropio> m_espacioPropio;
    QString m_usuario;
    QString m_clave;
    bool m_ocupado = false;
    QString m_error;
};
