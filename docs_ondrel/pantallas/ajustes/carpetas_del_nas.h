#pragma once

#include "docs_ajustes_export.h"

#include "docs_ondrel/pantallas/ajustes/carga_de_lista.h"
#include "docs_ondrel/piezas/alcance_docs.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// One level of the NAS folder chooser: the subfolders of `carpeta` (empty: the top of the NAS),
// each with why it can't be added, whether it can be added and whether it can be entered.
class DOCS_AJUSTES_EXPORT CarpetasDelNas : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AlcanceDocs *alcance READ alcance WRITE ponerAlcance NOTIFY alcanceChanged)
    // A map with the fields of a NAS folder; empty for the top of the NAS.
    Q_PROPERTY(QVariantMap carpeta READ carpeta WRITE ponerCarpeta NOTIFY cambio)
    Q_PROPERTY(QString titulo READ titulo NOTIFY cambio)
    Q_PROPERTY(QString tituloDeGrupo READ tituloDeGrupo NOTIFY cambio)
    Q_PROPERTY(bool cargando READ cargando NOTIFY cambio)
    Q_PROPERTY(bool error READ error NOTIFY cambio)
    // Maps with "carpeta" (the folder's fields), "nombre", "porQueNo", "agregable" and "entrable".
    Q_PROPERTY(QVariantList filas READ filas NOTIFY cambio)

public:
    using QObject::QObject;

    AlcanceDocs *alcance() const { return m_alcance; }
    void ponerAlcance(AlcanceDocs *alcance);
    QVariantMap carpeta() const { return m_carpeta; }
    void ponerCarpeta(const QVariantMap &carpeta);
    QString titulo() const;
    QString tituloDeGrupo() const;
    bool cargando() const { return m_hijas.cargando(); }
    bool error() const { return m_hijas.error(); }
    QVariantList filas() const;

    Q_INVOKABLE void pedir();

Q_SIGNALS:
    void alcanceChanged();
    void cambio();

private:
    QPointer<AlcanceDocs> m_alcance;
    QVariantMap m_carpeta;
    CargaDeLista<CarpetaDelNas> m_hijas;
};
