/*
 * Restores one account's addresses from storage, runs an election over them and keeps the stored
 * set in step with it. preparar comes first: it reads the set, picks the starting address and
 * starts the first pass. The object it returns reacts to nothing until escuchar connects it. From
 * then on election changes lead to guardar, platform events to elegirDeNuevo, and traerAnunciadas
 * feeds the advertised addresses into the election. Background writes are not awaited, and their
 * failures are only logged.
 */
#include "entrada/direccion_sola.h"

#include "entrada/eventos_de_plataforma.h"
#include "entrada/registro_entrada.h"
#include "red/cliente_nas.h"
#include "red/eleccion_de_direccion.h"

#include <QCoro/QCoroFuture>
#include <utility>

namespace {

// Stores the set without anybody waiting; a failed write leaves the previous one.
QCoro::Task<> escribirSinEsperar(std::shared_ptr<AlmacenNas> almacen, QString clave, QString valor)
{
    try {
        co_await almacen->escribir(clave, valor);
    } catch (const std::exception &error) {
        qCDebug(registroEntrada) << "Docs: no se pudo:" << error.what();
    }
}

} // namespace

DireccionSola::DireccionSola(std::shared_ptr<ClienteNas> cliente, std::shared_ptr<AlmacenNas> almacen, QString clave,
                             EleccionDeDireccion *eleccion, QPointer<EventosDePlataforma> eventos)
    : m_cliente(std::move(cliente))
    , m_almacen(std::move(almacen))
    , m_clave(std::move(clave))
    , m_eleccion(eleccion)
    , m_eventos(std::move(eventos))
{
}

DireccionSola::~DireccionSola()
{
    // Either object may be gone before this one, hence the checks. The null signal and slot drop
    // every connection from that sender to this object.
    if (m_eleccion)
        disconnect(m_eleccion, nullptr, this, nullptr);
    if (m_eventos)
        disconnect(m_eventos, nullptr, this, nullptr);
}

QCoro::Task<DireccionesGuardadas> DireccionSola::leerGuardadas(std::shared_ptr<AlmacenNas> almacen, QString clave)
{
    try {
        co_return DireccionesGuardadas::desdeTexto(co_await almacen->leer(clave));
    } catch (const std::exception &error) {
        qCDebug(registroEntrada) << "Docs: no se pudo:" << error.what();
    }
    co_return DireccionesGuardadas{};
}

QCoro::Task<std::unique_ptr<DireccionSola>> DireccionSola::preparar(std::shared_ptr<ClienteNas> cliente,
                                                                    std::shared_ptr<AlmacenNas> almacen, QString clave,
                                                                    EventosDePlataforma *eventos)
{
    // Wrapped before the first wait, since the event source could be destroyed while storage is
    // being read.
    const QPointer<EventosDePlataforma> oyente(eventos);
    const DireccionesGuardadas guardadas = co_await leerGuardadas(almacen, clave);
    const QUrl base = cliente->base();
    // The stored addresses count only if the client's current base is among them. Otherwise the
    // election starts from the base alone, though the stored preference still applies.
    const bool propias = guardadas.incluye(base);

    QList<QUrl> conocidas;
    if (propias) {
        if (guardadas.casa)
            conocidas.append(*guardadas.casa);
        if (guardadas.afuera)
            conocidas.append(*guardadas.afuera);
    }
    const ParDeDirecciones par = direccionesParaElegir(base, conocidas);
    const QUrl inicial = propias && guardadas.ultima ? *guardadas.ultima : base;

    // The election lives with the client: it stays attached after this set is gone.
    QPointer<ClienteNas> vivo(cliente.get());
    // The lambda holds a QPointer, not the shared pointer: the election lives as long as the
    // client, and a strong reference from it would keep the client alive for good.
    auto *eleccion = new EleccionDeDireccion(
        par.afuera, par.casa, inicial, cliente->red(),
        [vivo]() -> std::optional<QString> { return vivo ? vivo->nasEsperado() : std::nullopt; },
        guardadas.preferencia, cliente.get());
    cliente->ponerEleccion(eleccion);

    // Starting on the home address, the first request must not go there before it is measured.
    const bool enCasa = eleccion->enCasa();
    // `enCasa` was read before this call, so it tells where the election started and not where the
    // pass took it.
    const QFuture<void> primera = eleccion->elegir();
    if (enCasa)
        co_await primera;

    // std::make_unique cannot reach the private constructor.
    co_return std::unique_ptr<DireccionSola>(
        new DireccionSola(std::move(cliente), std::move(almacen), std::move(clave), eleccion, oyente));
}

void DireccionSola::escuchar()
{
    if (m_escuchando) {
        // A call during a fetch only leaves a note for traerAnunciadas. After a success nothing
        // more is fetched; after a failure a new fetch starts here.
        if (m_trayendo)
            m_otraVez = true;
        else if (!m_yaConocidas)
            traerAnunciadas();
        return;
    }
    m_escuchando = true;
    if (m_eleccion)
        connect(m_eleccion, &EleccionDeDireccion::cambio, this, &DireccionSola::guardar);
    // The first pass may have changed the address before anything was connected, so the present
    // state is stored once without waiting for a signal.
    guardar();
    if (m_eventos) {
        connect(m_eventos, &EventosDePlataforma::alVolverAlFrente, this, &DireccionSola::elegirDeNuevo);
        connect(m_eventos, &EventosDePlataforma::cambioDeRed, this, &DireccionSola::elegirDeNuevo);
    }
    traerAnunciadas();
}

void DireccionSola::guardar()
{
    if (!m_eleccion)
        return;
    // The text is complete before the write starts, and the task owns copies of all it needs, so
    // it can finish after this object is gone.
    const QByteArray json = DireccionesGuardadas::aJson(m_cliente->base(), m_eleccion->casa(), m_eleccion->afuera(),
                                                        m_eleccion->enUso(), m_eleccion->preferencia());
    escribirSinEsperar(m_almacen, m_clave, QString::fromUtf8(json));
}

void DireccionSola::elegirDeNuevo()
{
    if (m_eleccion)
        m_eleccion->elegir();
}

QCoro::Task<> DireccionSola::traerAnunciadas()
{
    QPointer<DireccionSola> yo(this);
    // The local copy keeps the client alive for the request even if this object is destroyed
    // meanwhile.
    const auto cliente = m_cliente;
    m_trayendo = true;
    try {
        const QList<QUrl> anunciadas = co_await cliente->direcciones();
        if (!yo)
            co_return;
        m_trayendo = false;
        // A repeat asked for during the fetch is satisfied by this answer.
        m_otraVez = false;
        m_yaConocidas = true;
        const ParDeDirecciones par = direccionesParaElegir(cliente->base(), anunciadas);
        if (m_eleccion)
            m_eleccion->ponerDirecciones(par.afuera, par.casa);
    } catch (const std::exception &error) {
        qCDebug(registroEntrada) << "Docs: no se pudo:" << error.what();
        if (!yo)
            co_return;
        m_trayendo = false;
        // The flag is cleared before the new try, so a request made meanwhile buys one more
        // attempt and repeated failures do not loop on their own.
        if (std::exchange(m_otraVez, false))
            traerAnunciadas();
    }
}
