#pragma once

#include "docs_ajustes_export.h"

#include "docs_ondrel/pantallas/ajustes/carga_de_lista.h"
#include "docs_ondrel/piezas/alcance_docs.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The people of the household as the people screen lists them, in the server's order: each row
// holds the person (as a map) and what the row shows.
class DOCS_AJUSTES_EXPORT ListaDePersonas : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AlcanceDocs *alcance READ alcance WRITE ponerAlcance NOTIFY alcanceChanged)
    Q_PROPERTY(qint64 miId READ miId WRITE ponerMiId NOTIFY cambio)
    Q_PROPERTY(bool cargando READ cargando NOTIFY cambio)
    Q_PROPERTY(bool error READ error NOTIFY cambio)
    // Maps with "persona", "titulo", "subtitulo" and "inicial".
    Q_PROPERTY(QVariantList filas READ filas NOTIFY cambio)

public:
    using QObject::QObject;

    AlcanceDocs *alcance() const { return m_alcance; }
    void ponerAlcance(AlcanceDocs *alcance);
    qint64 miId() const { return m_miId; }
    void ponerMiId(qint64 id);
    bool cargando() const { return m_personas.cargando(); }
    bool error() const { return m_personas.error(); }
    QVariantList filas() const;

    // Asks for the list again; an answer to an earlier request is dropped.
    Q_INVOKABLE void recargar();

Q_SIGNALS:
    void alcanceChanged();
    void cambio();

private:
    QPointer<AlcanceDocs> m_alcance;
    qint64 m_miId = 0;
    CargaDeLista<PersonaNas> m_personas;
};
