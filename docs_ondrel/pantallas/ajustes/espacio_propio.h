#pragma once

#include "docs_ajustes_export.h"

#include "docs_ondrel/piezas/alcance_docs.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The signed-in person's own NAS space as the settings row knows it: unknown until the server
// said, then connected (a NAS path) or not; disconnecting it, and taking the path a connection
// gave. The NAS user and password never pass through here.
class DOCS_AJUSTES_EXPORT EspacioPropio : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AlcanceDocs *alcance READ alcance WRITE ponerAlcance NOTIFY alcanceChanged)
    Q_PROPERTY(bool conocido READ conocido NOTIFY cambio)
    Q_PROPERTY(bool conectado READ conectado NOTIFY cambio)
    Q_PROPERTY(QString espacio READ espacio NOTIFY cambio)
    // "Connected: {user}", "Not connected", or empty while unknown.
    Q_PROPERTY(QString subtitulo READ subtitulo NOTIFY cambio)
    Q_PROPERTY(QString conectadoA READ conectadoA NOTIFY cambio)

public:
    using QObject::QObject;

    AlcanceDocs *alcance() const { return m_alcance; }
    void ponerAlcance(AlcanceDocs *alcance);
    bool conocido() const { return m_espacio.has_value(); }
    bool conectado() const { return m_espacio && !m_espacio->isEmpty(); }
    QString espacio() const { return m_espacio.value_or(QString()); }
    QString subtitulo() const;
    QString conectadoA() const;

    // Asks the server, unless the space is already known.
    Q_INVOKABLE void averiguar();
    // Run after the person confirmed.
    Q_INVOKABLE void desconectar();
    // A connection was made with this path (told by the sheet when its request ends).
    Q_INVOKABLE void conectadoEn(const QString &espacio);

Q_SIGNALS:
    void alcanceChanged();
    void cambio();
    void aviso(const QString &texto);
    void lugaresCambiados();

private:
    QCoro::Task<> preguntar(ClienteCasa casa);
    QCoro::Task<> enviarDesconexion(ClienteCasa casa);

    QPointer<AlcanceDocs> m_alcance;
    std::optional<QString> m_espacio;
    bool m_preguntando = false;
    bool m_desconectando = false;
};
