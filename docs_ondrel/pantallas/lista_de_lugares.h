#pragma once

#include "docs_pantallas_export.h"

#include "docs_ondrel/api/lugar.h"
#include "docs_ondrel/piezas/alcance_docs.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The places of the signed-in person, asked of the documents service: pending, failed or
// listed in two groups, the person's own spaces and the household folders, each place as
// `nombre`, `ruta` and `casa`. A new request replaces the one in flight; only the newest
// answer is shown.
class DOCS_PANTALLAS_EXPORT ListaDeLugares : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AlcanceDocs *alcance READ alcance WRITE setAlcance NOTIFY alcanceCambio)
    Q_PROPERTY(Estado estado READ estado NOTIFY cambio)
    Q_PROPERTY(QVariantList suyos READ suyos NOTIFY cambio)
    Q_PROPERTY(QVariantList deLaCasa READ deLaCasa NOTIFY cambio)

public:
    // QML reads the capitalised names.
    enum Estado { pendiente, fallo, listo, Pendiente = pendiente, Fallo = fallo, Listo = listo };
    Q_ENUM(Estado)

    using QObject::QObject;

    AlcanceDocs *alcance() const { return m_alcance; }
    void setAlcance(AlcanceDocs *alcance);
    Estado estado() const { return m_estado; }
    const QVariantList &suyos() const { return m_suyos; }
    const QVariantList &deLaCasa() const { return m_deLaCasa; }

    // Asks again; the list shows as pending until the answer.
    Q_INVOKABLE void cargar();
    // Takes an answer as if the service had given it (tests and pictures): places as the
    // service writes them, or a failure.
    void poner(const QList<Lugar> &lugares);
    Q_INVOKABLE void mostrar(const QVariantList &lugares);
    Q_INVOKABLE void mostrarFallo();

Q_SIGNALS:
    void alcanceCambio();
    void cambio();

private:
    static QCoro::Task<> pedir(QPointer<ListaDeLugares> lista, QPointer<ClienteDocs> cliente, int turno);

    QPointer<AlcanceDocs> m_alcance;
    Estado m_estado = pendiente;
    QVariantList m_suyos;
    QVariantList m_deLaCasa;
    int m_turno = 0;
};
