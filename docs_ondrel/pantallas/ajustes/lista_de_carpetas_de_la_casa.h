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

// The household folders as their list screen shows them, with who sees each, and adding a NAS
// folder chosen in the chooser: the new folder is added, the list comes back with it and the
// screen is asked to open it.
class DOCS_AJUSTES_EXPORT ListaDeCarpetasDeLaCasa : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AlcanceDocs *alcance READ alcance WRITE ponerAlcance NOTIFY alcanceChanged)
    Q_PROPERTY(bool cargando READ cargando NOTIFY cambio)
    Q_PROPERTY(bool error READ error NOTIFY cambio)
    // Maps with "carpeta" (the folder's fields), "nombre", "resumen" and "esta".
    Q_PROPERTY(QVariantList filas READ filas NOTIFY cambio)
    // The footnote under the list, which says so when there are no folders.
    Q_PROPERTY(QString pie READ pie NOTIFY cambio)

public:
    using QObject::QObject;

    AlcanceDocs *alcance() const { return m_alcance; }
    void ponerAlcance(AlcanceDocs *alcance);
    bool cargando() const { return m_carpetas.cargando(); }
    bool error() const { return m_carpetas.error(); }
    QVariantList filas() const;
    QString pie() const;

    Q_INVOKABLE void recargar();
    // `carpetaDelNas` is what the chooser gave (a map with the fields of a NAS folder).
    Q_INVOKABLE void agregar(const QVariantMap &carpetaDelNas);

Q_SIGNALS:
    void alcanceChanged();
    void cambio();
    void aviso(const QString &texto);
    void lugaresCambiados();
    // The folder just added, to be opened (a map with the fields of a household folder).
    void abrir(const QVariantMap &carpeta);

private:
    QCoro::Task<> enviar(ClienteCasa casa, QString ruta, QString nombre);

    QPointer<AlcanceDocs> m_alcance;
    CargaDeLista<CarpetaDeLaCasa> m_carpetas;
};
