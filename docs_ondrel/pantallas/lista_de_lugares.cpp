/*
 * Asks for the places in a coroutine and sorts the answer into two groups. Requests and listings
 * or failures put in by hand share one turn counter: each takes a new turn, and an answer counts
 * only while its turn is still the newest.
 */
#include "docs_ondrel/pantallas/lista_de_lugares.h"

#include "docs_ondrel/piezas/nombre_de_lugar.h"
#include "docs_ondrel/pantallas/registro_pantallas_docs.h"

#include <QJsonObject>

void ListaDeLugares::setAlcance(AlcanceDocs *alcance)
{
    if (m_alcance == alcance)
        return;
    m_alcance = alcance;
    Q_EMIT alcanceCambio();
    cargar();
}

void ListaDeLugares::cargar()
{
    ++m_turno;
    m_estado = pendiente;
    Q_EMIT cambio();
    // With no scope, or no client in it, nothing is asked and the state stays pending.
    if (m_alcance)
        pedir(this, m_alcance->cliente(), m_turno);
}

void ListaDeLugares::poner(const QList<Lugar> &lugares)
{
    m_suyos.clear();
    m_deLaCasa.clear();
    for (const Lugar &lugar : lugares) {
        const bool casa = lugar.tipo() == TipoDeLugar::casa;
        const QVariantMap fila{
            {QStringLiteral("nombre"), NombreDeLugar::de(lugar)},
            {QStringLiteral("ruta"), lugar.ruta()},
            {QStringLiteral("casa"), casa},
        };
        (casa ? m_deLaCasa : m_suyos).append(fila);
    }
    m_estado = listo;
    Q_EMIT cambio();
    qCDebug(registroPantallasDocs) << "lugares a la vista:" << lugares.size();
}

void ListaDeLugares::mostrar(const QVariantList &lugares)
{
    // A new turn keeps an answer still in flight from replacing what is shown here.
    ++m_turno;
    QList<Lugar> lista;
    for (const QVariant &lugar : lugares)
        lista.append(Lugar::desde(QJsonObject::fromVariantMap(lugar.toMap())));
    poner(lista);
}

void ListaDeLugares::mostrarFallo()
{
    ++m_turno;
    m_estado = fallo;
    Q_EMIT cambio();
}

QCoro::Task<> ListaDeLugares::pedir(QPointer<ListaDeLugares> lista, QPointer<ClienteDocs> cliente, int turno)
{
    if (!cliente)
        co_return;
    try {
        const QList<Lugar> lugares = co_await cliente->lugares();
        // The list may have been destroyed during the wait, so its pointer is checked before its
        // turn is read.
        if (lista && lista->m_turno == turno)
            lista->poner(lugares);
    } catch (const std::exception &error) {
        qCDebug(registroPantallasDocs) << "Docs: no se pudo:" << error.what();
        if (lista && lista->m_turno == turno) {
            // Only the state changes; the groups keep the rows of the last listing.
            lista->m_estado = fallo;
            Q_EMIT lista->cambio();
        }
    }
}
