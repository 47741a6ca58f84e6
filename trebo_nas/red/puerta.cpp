/*
 * Decides whether an address has proven to be the expected NAS, and remembers each proof under the
 * address text with its time and election pass. esElNas answers from that cache, joins a pending
 * check or starts one through comprobar, which probes the address, updates the cache and flags,
 * and then resumes the waiters through the promise.
 */
#include "red/puerta.h"

#include "red/cliente_nas.h"
#include "red/eleccion_de_direccion.h"
#include "red/plazos.h"
#include "red/registro_red.h"

#include <QCoro/QCoroFuture>

namespace {
constexpr qint64 vigenciaDeUnaPrueba = 10 * 60; // seconds
constexpr qint64 renovarPruebaTras = 5 * 60;    // seconds
} // namespace

Puerta::Puerta(ClienteNas &cliente) : cliente_(cliente) {}

int Puerta::vueltaDeRed() const
{
    const EleccionDeDireccion *eleccion = cliente_.eleccion();
    return eleccion ? eleccion->vueltaDeRed() : 0;
}

// Both conditions must hold: a new election pass voids a proof whatever its age. A proof 6 minutes
// old (360000 ms) passes the 10-minute limit of 600000 but not the heartbeat's 300000.
bool Puerta::pruebaVigente(const QUrl &direccion, qint64 segundos) const
{
    const auto prueba = comprobadas_.constFind(textoDeDireccion(direccion));
    return prueba != comprobadas_.cend() && prueba->vuelta == vueltaDeRed()
        && prueba->cuando.msecsTo(ClienteNas::reloj()) < segundos * 1000;
}

bool Puerta::comprobada(const QUrl &direccion) const
{
    return !cliente_.nasEsperado() || pruebaVigente(direccion, vigenciaDeUnaPrueba);
}

bool Puerta::puedeLlevarFichaA(const QUrl &direccion)
{
    if (comprobada(direccion))
        return true;
    esElNas(direccion); // proves it in the background for the next request
    return false;
}

void Puerta::anotarComprobada(const QUrl &direccion)
{
    if (cliente_.nasEsperado())
        comprobadas_.insert(textoDeDireccion(direccion), {ClienteNas::reloj(), vueltaDeRed()});
}

void Puerta::anotarMedida(const QUrl &direccion, const RespuestaDeSalud &respuesta)
{
    if (esDelNas(direccion, respuesta, cliente_.nasEsperado()))
        comprobadas_.insert(textoDeDireccion(direccion), {ClienteNas::reloj(), vueltaDeRed()});
}

QCoro::Task<std::optional<bool>> Puerta::esElNas(QUrl direccion, bool ya)
{
    if (!cliente_.nasEsperado())
        co_return true;
    if (!ya && comprobada(direccion))
        co_return true;
    const QString clave = textoDeDireccion(direccion);
    if (!ya) {
        if (const auto pendiente = pendientes_.constFind(clave); pendiente != pendientes_.cend()) {
            const QFuture<std::optional<bool>> compartida = pendiente->comprobacion;
            co_return co_await compartida;
        }
    }
    auto promesa = std::make_shared<QPromise<std::optional<bool>>>();
    promesa->start();
    const QFuture<std::optional<bool>> comprobacion = promesa->future();
    // Registered before comprobar starts, because a QCoro task runs at once up to its first
    // suspension; a check that ended there would otherwise leave its entry behind.
    if (!ya)
        pendientes_.insert(clave, {comprobacion, promesa.get()});
    comprobar(direccion, promesa);
    co_return co_await comprobacion;
}

QCoro::Task<void> Puerta::comprobar(QUrl direccion, std::shared_ptr<QPromise<std::optional<bool>>> promesa)
{
    QPointer<ClienteNas> vivo(&cliente_);
    // Read before the wait: if the election pass changes during the probe, the proof carries the
    // old number and pruebaVigente rejects it.
    const int vuelta = vueltaDeRed();
    const RespuestaDeSalud salud = co_await medirSalud(cliente_.red(), direccion, Plazos::puerta);
    std::optional<bool> veredicto;
    if (vivo) {
        const QString clave = textoDeDireccion(direccion);
        // Without an answer the verdict stays empty and an earlier proof is kept; only a wrong
        // answer removes it.
        if (salud.contesto) {
            if (esDelNas(direccion, salud, cliente_.nasEsperado())) {
                comprobadas_.insert(clave, {ClienteNas::reloj(), vuelta});
                veredicto = true;
            } else {
                comprobadas_.remove(clave);
                sinComprobar_ = !salud.nas;
                cambioDeNas_ = salud.nas && conCandadoUnico(direccion);
                veredicto = false;
                qCDebug(registroRed) << "la dirección no probó ser el NAS de la cuenta:" << clave;
            }
        }
        // A forced check is not registered, so it must not remove the entry of an ordinary check
        // on the same address.
        if (pendientes_.value(clave).duenio == promesa.get())
            pendientes_.remove(clave);
    }
    promesa->addResult(veredicto);
    promesa->finish();
}

QCoro::Task<void> Puerta::mantenerComprobada()
{
    if (!cliente_.nasEsperado() || !cliente_.fichas())
        co_return;
    const QUrl direccion = cliente_.enUso();
    if (pruebaVigente(direccion, renovarPruebaTras))
        co_return;
    // Forced, because a proof between 5 and 10 minutes old would make an ordinary call return true
    // without probing.
    co_await esElNas(direccion, true);
}
