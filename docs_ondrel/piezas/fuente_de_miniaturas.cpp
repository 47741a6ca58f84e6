/*
 * Requests get a rising number and wait in `m_pendientes` until `avanzar` finds a free place for
 * them. `cumplir` then runs each one as a coroutine: it fetches the bytes, writes them to the
 * cache on a worker thread, frees the place, delivers the address and calls `avanzar` again. The
 * public methods that take a key set the NAS on a copy of it, so callers may leave that field
 * empty. Refused and reread pictures are remembered by their cache name in two sets that nothing
 * here empties.
 */
#include "docs_ondrel/piezas/fuente_de_miniaturas.h"

#include "docs_ondrel/api/error_docs.h"
#include "docs_ondrel/piezas/registro_piezas_docs.h"

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <exception>
#include <utility>

FuenteDeMiniaturas::FuenteDeMiniaturas(QString nas, std::shared_ptr<CacheDeMiniaturas> cache, QObject *padre)
    : QObject(padre)
    , m_nas(std::move(nas))
    , m_cache(std::move(cache))
{
}

FuenteDeMiniaturas::~FuenteDeMiniaturas()
{
    // A cut request may end at once and look at the list: it is emptied first.
    const std::map<quint64, Pendiente> pendientes = std::exchange(m_pendientes, {});
    for (const auto &[numero, pendiente] : pendientes) {
        if (pendiente.corte)
            pendiente.corte->cortar();
    }
}

std::optional<QUrl> FuenteDeMiniaturas::enDisco(const Clave &clave)
{
    Clave completa = clave;
    completa.nas = m_nas;
    if (const std::optional<QString> archivo = m_cache->buscar(completa))
        return QUrl::fromLocalFile(*archivo);
    return std::nullopt;
}

bool FuenteDeMiniaturas::fallida(const Clave &clave) const
{
    Clave completa = clave;
    completa.nas = m_nas;
    return m_fallidas.contains(CacheDeMiniaturas::nombreDe(completa));
}

quint64 FuenteDeMiniaturas::pedir(const Clave &clave, AlLlegar alLlegar)
{
    Clave completa = clave;
    completa.nas = m_nas;
    // Numbers start at 1, which leaves 0 free to mean no request, and their rise keeps the map in
    // the order asked.
    const quint64 numero = ++m_ultimo;
    m_pendientes.emplace(numero, Pendiente{std::move(completa), std::move(alLlegar), {}});
    avanzar();
    return numero;
}

void FuenteDeMiniaturas::retirar(quint64 pedido)
{
    const auto it = m_pendientes.find(pedido);
    if (it == m_pendientes.end())
        return;
    // Out of the list before it is cut: the aborted request may come back at once.
    const QPointer<Corte> corte = it->second.corte;
    m_pendientes.erase(it);
    if (corte)
        corte->cortar(); // its place frees when the aborted request comes back
}

bool FuenteDeMiniaturas::noSeLeyo(const Clave &clave)
{
    Clave completa = clave;
    completa.nas = m_nas;
    m_cache->quitar(completa);
    const QString nombre = CacheDeMiniaturas::nombreDe(completa);
    // The first failure to decode only records the name and lets the caller ask again; the second
    // finds it recorded and marks the picture as failed.
    if (m_releidas.contains(nombre)) {
        m_fallidas.insert(nombre);
        return false;
    }
    m_releidas.insert(nombre);
    return true;
}

void FuenteDeMiniaturas::avanzar()
{
    // Looked up afresh each time: a request that ends at once changes the list.
    while (m_enVuelo < enVueloMaximo) {
        // An entry without `corte` has not started, and the map is sorted by number, so this finds
        // the oldest one waiting.
        const auto it = std::find_if(m_pendientes.begin(), m_pendientes.end(),
                                     [](const auto &par) { return !par.second.corte; });
        if (it == m_pendientes.end())
            return;
        auto *corte = new Corte(this);
        // The entry is marked and counted before `cumplir` is called, since that runs at once up
        // to its first wait and may even finish and erase the entry. `it` must not be used after
        // the call.
        it->second.corte = corte;
        ++m_enVuelo;
        ++m_hechos;
        m_maximoEnVuelo = std::max(m_maximoEnVuelo, m_enVuelo);
        cumplir(it->first, it->second.clave, corte);
    }
}

QCoro::Task<> FuenteDeMiniaturas::cumplir(quint64 numero, Clave clave, QPointer<Corte> corte)
{
    // This object can be destroyed during any wait below, so `yo` is checked after one before
    // members are touched.
    QPointer<FuenteDeMiniaturas> yo(this);
    QByteArray bytes;
    bool rechazada = false;
    try {
        QCoro::Task<QByteArray> traida = traer(clave.ruta, clave.lado, corte);
        bytes = co_await std::move(traida);
        // An answer without bytes counts as a refusal, so the picture is not asked for again.
        rechazada = bytes.isEmpty();
    } catch (const ErrorDocs &error) {
        rechazada = true;
        qCDebug(registroPiezasDocs) << "sin miniatura de" << clave.ruta << error.what();
    } catch (const std::exception &error) {
        // Cut, or no answer: asked again when the icon next wants it.
        qCDebug(registroPiezasDocs) << "sin miniatura de" << clave.ruta << error.what();
    }
    std::optional<QString> archivo;
    if (yo && !bytes.isEmpty() && !(corte && corte->cortado())) {
        // The worker holds its own share of the cache and copies of the key and bytes, so the
        // write can end even if this object is gone.
        const std::shared_ptr<CacheDeMiniaturas> cache = m_cache;
        QFuture<std::optional<QString>> escrito =
            QtConcurrent::run([cache, clave, bytes] { return cache->guardar(clave, bytes); });
        archivo = co_await escrito;
    }
    // Checked again because the write was a second wait.
    if (!yo)
        co_return;
    if (corte)
        corte->deleteLater(); // this may run inside its own `alCortar`
    --m_enVuelo;
    if (rechazada)
        m_fallidas.insert(CacheDeMiniaturas::nombreDe(clave));
    // A withdrawn request is no longer in the list: it has freed its place above, but nobody is
    // called.
    const auto it = m_pendientes.find(numero);
    if (it != m_pendientes.end()) {
        // The callback is taken out and the entry erased before the call, because the callback may
        // ask, withdraw or even destroy this object; hence the check that follows.
        const AlLlegar alLlegar = std::move(it->second.alLlegar);
        m_pendientes.erase(it);
        alLlegar(archivo ? QUrl::fromLocalFile(*archivo) : QUrl());
    }
    if (yo)
        avanzar();
}
