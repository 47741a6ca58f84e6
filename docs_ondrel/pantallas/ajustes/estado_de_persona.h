#pragma once

#include "docs_ajustes_export.h"

#include "docs_ondrel/pantallas/ajustes/carga_de_lista.h"
#include "docs_ondrel/piezas/alcance_docs.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <optional>

// One person of the household on an administrator's screen: their role, the household folders
// they see (checked at once and put back when the server refuses), their NAS space and deleting
// them. One change at a time: while `ocupado` every change is ignored, and a confirmed deletion
// says to wait.
class DOCS_AJUSTES_EXPORT EstadoDePersona : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AlcanceDocs *alcance READ alcance WRITE ponerAlcance NOTIFY alcanceChanged)
    // The person as listed (a map with the fields of a person).
    Q_PROPERTY(QVariantMap persona READ persona WRITE ponerPersona NOTIFY cambio)
    Q_PROPERTY(qint64 miId READ miId WRITE ponerMiId NOTIFY cambio)
    Q_PROPERTY(QString nombreVisible READ nombreVisible NOTIFY cambio)
    Q_PROPERTY(QString titulo READ titulo NOTIFY cambio)
    Q_PROPERTY(QString inicial READ inicial NOTIFY cambio)
    Q_PROPERTY(bool soyYo READ soyYo NOTIFY cambio)
    Q_PROPERTY(bool ocupado READ ocupado NOTIFY cambio)
    Q_PROPERTY(bool puedeCambiarRol READ puedeCambiarRol NOTIFY cambio)
    Q_PROPERTY(bool verEspacio READ verEspacio NOTIFY cambio)
    Q_PROPERTY(QString tituloEspacio READ tituloEspacio NOTIFY cambio)
    Q_PROPERTY(QString subtituloEspacio READ subtituloEspacio NOTIFY cambio)
    Q_PROPERTY(bool conEspacio READ conEspacio NOTIFY cambio)
    Q_PROPERTY(bool cargandoCarpetas READ cargandoCarpetas NOTIFY cambio)
    Q_PROPERTY(bool errorCarpetas READ errorCarpetas NOTIFY cambio)
    // Maps with "id", "nombre", "subtitulo", "esta", "paraTodos", "marcada" and "inerte".
    Q_PROPERTY(QVariantList carpetas READ carpetas NOTIFY cambio)

public:
    using QObject::QObject;

    AlcanceDocs *alcance() const { return m_alcance; }
    void ponerAlcance(AlcanceDocs *alcance);
    QVariantMap persona() const;
    void ponerPersona(const QVariantMap &persona);
    qint64 miId() const { return m_miId; }
    void ponerMiId(qint64 id);

    QString nombreVisible() const;
    QString titulo() const;
    QString inicial() const;
    bool soyYo() const { return m_persona.id == m_miId; }
    bool ocupado() const { return m_ocupado; }
    bool puedeCambiarRol() const { return !soyYo() && !m_ocupado; }
    bool verEspacio() const;
    bool conEspacio() const { return !m_persona.espacio.isEmpty(); }
    QString tituloEspacio() const;
    QString subtituloEspacio() const;
    bool cargandoCarpetas() const { return m_carpetas.cargando(); }
    bool errorCarpetas() const { return m_carpetas.error(); }
    QVariantList carpetas() const;
    // The ids checked; none until the folders have loaded.
    const std::optional<QSet<qint64>> &marcadas() const { return m_marcadas; }

    Q_INVOKABLE void pedirCarpetas();
    Q_INVOKABLE void marcar(qint64 carpeta, bool marcada);
    Q_INVOKABLE void cambiarRol(const QString &rol);
    // Run after the administrator confirmed.
    Q_INVOKABLE void desconectarEspacio();
    Q_INVOKABLE void eliminar();

Q_SIGNALS:
    void alcanceChanged();
    void cambio();
    // A transient message for the person.
    void aviso(const QString &texto);
    // The signed-in person's own places may have changed.
    void lugaresCambiados();
    // The person was deleted: the screen closes.
    void eliminada();

private:
    // Takes in the loaded folders: which of them this person sees.
    void marcarCargadas();
    QCoro::Task<> enviarMarcas(ClienteCasa casa, QSet<qint64> antes, QList<qint64> nuevas);
    QCoro::Task<> enviarRol(ClienteCasa casa, QString rol);
    QCoro::Task<> enviarDesconexion(ClienteCasa casa);
    QCoro::Task<> enviarEliminacion(ClienteCasa casa, QString aviso);
    // Starts a change; false when one is already under way or there is no scope.
    bool empezar();
    // Ends a change; on failure tells why. True when it went through.
    bool terminar(std::exception_ptr fallo);

    QPointer<AlcanceDocs> m_alcance;
    PersonaNas m_persona;
    qint64 m_miId = 0;
    bool m_ocupado = false;
    CargaDeLista<CarpetaDeLaCasa> m_carpetas;
    std::optional<QSet<qint64>> m_marcadas;
};
