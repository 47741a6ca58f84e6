#pragma once

#include "docs_ajustes_export.h"

#include "docs_ondrel/pantallas/ajustes/carga_de_lista.h"
#include "docs_ondrel/piezas/alcance_docs.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <optional>

// One household folder on an administrator's screen: its name in Docs, whether the whole
// household sees it or which people do, and removing it from Docs. Each change shows at once and
// is put back when the server refuses; one change at a time.
class DOCS_AJUSTES_EXPORT EstadoDeCarpetaDeLaCasa : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AlcanceDocs *alcance READ alcance WRITE ponerAlcance NOTIFY alcanceChanged)
    // The folder as listed (a map with the fields of a household folder).
    Q_PROPERTY(QVariantMap carpeta READ carpeta WRITE ponerCarpeta NOTIFY cambio)
    Q_PROPERTY(qint64 miId READ miId WRITE ponerMiId NOTIFY cambio)
    Q_PROPERTY(QString nombre READ nombre NOTIFY cambio)
    Q_PROPERTY(bool esta READ esta NOTIFY cambio)
    Q_PROPERTY(bool paraTodos READ paraTodos NOTIFY cambio)
    Q_PROPERTY(QString ubicacion READ ubicacion NOTIFY cambio)
    Q_PROPERTY(bool ocupado READ ocupado NOTIFY cambio)
    Q_PROPERTY(bool cargandoPersonas READ cargandoPersonas NOTIFY cambio)
    Q_PROPERTY(bool errorPersonas READ errorPersonas NOTIFY cambio)
    // Maps with "id", "titulo", "usuario", "inicial" and "marcada".
    Q_PROPERTY(QVariantList personas READ personas NOTIFY cambio)

public:
    using QObject::QObject;

    AlcanceDocs *alcance() const { return m_alcance; }
    void ponerAlcance(AlcanceDocs *alcance);
    QVariantMap carpeta() const;
    void ponerCarpeta(const QVariantMap &carpeta);
    qint64 miId() const { return m_miId; }
    void ponerMiId(qint64 id);

    QString nombre() const { return m_carpeta.nombre(); }
    bool esta() const { return m_carpeta.esta(); }
    bool paraTodos() const { return m_carpeta.paraTodos(); }
    // The path, and when it is gone from the NAS, that it is.
    QString ubicacion() const;
    bool ocupado() const { return m_ocupado; }
    bool cargandoPersonas() const { return m_personas.cargando(); }
    bool errorPersonas() const { return m_personas.error(); }
    QVariantList personas() const;

    // The trimmed new name, or empty when it can't be one: empty, unchanged, with "/" or "\",
    // or starting with ".".
    Q_INVOKABLE QString nombreNuevo(const QString &texto) const;

    Q_INVOKABLE void pedirPersonas();
    Q_INVOKABLE void cambiarParaTodos(bool paraTodos);
    Q_INVOKABLE void marcar(qint64 persona, bool marcada);
    Q_INVOKABLE void renombrar(const QString &texto);
    // Run after the administrator confirmed.
    Q_INVOKABLE void quitar();

Q_SIGNALS:
    void alcanceChanged();
    void cambio();
    void aviso(const QString &texto);
    void lugaresCambiados();
    // Removed from Docs: the screen closes.
    void quitada();

private:
    struct Cambios
    {
        std::optional<QString> nombre = {};
        std::optional<bool> paraTodos = {};
        std::optional<QList<qint64>> personas = {};
    };
    void guardar(const Cambios &cambios, const QString &alTerminar = {});
    QCoro::Task<> enviar(ClienteCasa casa, CarpetaDeLaCasa antes, Cambios cambios, QString alTerminar);
    QCoro::Task<> enviarQuitar(ClienteCasa casa, QString aviso);

    QPointer<AlcanceDocs> m_alcance;
    CarpetaDeLaCasa m_carpeta;
    qint64 m_miId = 0;
    bool m_ocupado = false;
    CargaDeLista<PersonaNas> m_personas;
};
