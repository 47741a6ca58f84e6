/*
 * Runs each storage operation as one QtKeychain job: build it, start it, suspend until it
 * finishes, then turn its error code into a result or an ErrorAlmacen. The coroutine owns the job
 * throughout, because error and text are read from it after it has finished.
 */
#include "entrada/almacen_llavero.h"

#include "entrada/error_almacen.h"
#include "entrada/registro_entrada.h"

#include <QCoro/QCoroSignal>
#include <qt6keychain/keychain.h>

#include <memory>

namespace {

// The coroutine can resume from inside the job's own finished signal, so deleting at once would
// destroy an object that is still emitting.
struct BorrarDespues {
    void operator()(QObject *objeto) const { objeto->deleteLater(); }
};

template<typename Trabajo>
using TrabajoPropio = std::unique_ptr<Trabajo, BorrarDespues>;

// Returns the job configured but not started; a writer still has to set its text before correr.
template<typename Trabajo>
TrabajoPropio<Trabajo> trabajoPara(const QString &servicio, const QString &clave)
{
    TrabajoPropio<Trabajo> trabajo(new Trabajo(servicio));
    // Otherwise the job would delete itself after finishing, while the unique_ptr still owns it.
    trabajo->setAutoDelete(false);
    trabajo->setInsecureFallback(false);
    trabajo->setKey(clave);
    return trabajo;
}

// Starts the job and waits for its end. The connection exists before the job starts.
QCoro::Task<> correr(QKeychain::Job *trabajo)
{
    auto fin = qCoro(trabajo, &QKeychain::Job::finished);
    // Started before the connection, a job could finish unheard and leave the coroutine suspended
    // forever.
    trabajo->start();
    co_await fin;
}

} // namespace

AlmacenLlavero::AlmacenLlavero(QString servicio)
    : m_servicio(std::move(servicio))
{
}

QCoro::Task<std::optional<QString>> AlmacenLlavero::leer(QString clave)
{
    auto trabajo = trabajoPara<QKeychain::ReadPasswordJob>(m_servicio, clave);
    co_await correr(trabajo.get());
    switch (trabajo->error()) {
    case QKeychain::NoError:
        co_return trabajo->textData();
    // An absent entry is not an error, and stays distinct from an entry holding an empty text.
    case QKeychain::EntryNotFound:
        co_return std::nullopt;
    default:
        qCDebug(registroEntrada) << "no se pudo leer" << clave << trabajo->errorString();
        throw ErrorAlmacen(clave, trabajo->errorString());
    }
}

QCoro::Task<> AlmacenLlavero::escribir(QString clave, QString valor)
{
    auto trabajo = trabajoPara<QKeychain::WritePasswordJob>(m_servicio, clave);
    trabajo->setTextData(valor);
    co_await correr(trabajo.get());
    if (trabajo->error() != QKeychain::NoError) {
        qCDebug(registroEntrada) << "no se pudo escribir" << clave << trabajo->errorString();
        throw ErrorAlmacen(clave, trabajo->errorString());
    }
}

QCoro::Task<> AlmacenLlavero::borrar(QString clave)
{
    auto trabajo = trabajoPara<QKeychain::DeletePasswordJob>(m_servicio, clave);
    co_await correr(trabajo.get());
    const auto error = trabajo->error();
    // An absent entry counts as deleted, which AlmacenEnPartes relies on when it clears a
    // half-written set.
    if (error != QKeychain::NoError && error != QKeychain::EntryNotFound) {
        qCDebug(registroEntrada) << "no se pudo borrar" << clave << trabajo->errorString();
        throw ErrorAlmacen(clave, trabajo->errorString());
    }
}
