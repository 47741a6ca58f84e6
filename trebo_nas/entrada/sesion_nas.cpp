/*
 * Keeps the state of the session. At start it reads the stored accounts and asks the NAS who the
 * active one belongs to, then ends inside with a client and a heartbeat, or outside; if the store
 * can't be read while the app is in the background, it waits for the return to the front. A lost
 * session of the active account also leads outside. State changes are announced through `avisar`,
 * so the fields must be complete before it is called. The longer coroutines check a QPointer after
 * waiting, because the session can be destroyed meanwhile.
 */
#include "entrada/sesion_nas.h"

#include "entrada/almacen_plataforma.h"
#include "entrada/buscador_del_nas.h"
#include "entrada/claves.h"
#include "entrada/direccion_sola.h"
#include "entrada/eventos_de_plataforma.h"
#include "entrada/registro_entrada.h"
#include "red/cliente_nas.h"
#include "red/error_nas.h"

#include <QCoro/QCoroTimer>
#include <QNetworkAccessManager>

using namespace std::chrono_literals;

namespace {

// The heartbeat's two calls; their failures reach the session only through the store.
QCoro::Task<> asegurarSinFallas(std::shared_ptr<ClienteNas> cliente)
{
    // The heartbeat starts this task and drops it, so a failure has to end here.
    try {
        co_await cliente->asegurarAcceso();
    } catch (const std::exception &error) {
        qCDebug(registroEntrada) << "Docs: no se pudo:" << error.what();
    }
}

QCoro::Task<> comprobarSinFallas(std::shared_ptr<ClienteNas> cliente)
{
    try {
        co_await cliente->mantenerComprobada();
    } catch (const std::exception &error) {
        qCDebug(registroEntrada) << "Docs: no se pudo:" << error.what();
    }
}

std::unique_ptr<ClienteNas> clientePlano(OpcionesCliente opciones)
{
    return std::make_unique<ClienteNas>(std::move(opciones));
}

} // namespace

// Whatever the options leave out gets a default. The default event source is a child of the
// session; a given one is not reparented here.
SesionNas::SesionNas(OpcionesSesion opciones, QObject *parent)
    : QObject(parent)
    , m_fabrica(opciones.fabrica ? std::move(opciones.fabrica) : FabricaDeClientes(clientePlano))
    , m_almacen(opciones.almacen ? std::move(opciones.almacen) : std::make_shared<AlmacenPlataforma>())
    , m_eventos(opciones.eventos ? opciones.eventos : new EventosDePlataforma(this))
    , m_intervaloLatido(opciones.latido)
    , m_hacerBuscador(std::move(opciones.buscador))
    , m_deUnaOrden(opciones.deUnaOrden)
{
    // The device is read at each call, because `m_este` is still empty now and `conocerEste` fills
    // it later; a value captured here would stay empty.
    m_cuentas = new CuentasNas(
        m_almacen, m_fabrica,
        [this]() -> std::optional<Dispositivo> {
            if (!m_este)
                return std::nullopt;
            return Dispositivo{m_este->id, m_este->tipo};
        },
        m_eventos, this);
    m_cuentas->ponerAlPerderSesion([this](const CuentaNas &cuenta) { alPerderSesion(cuenta); });
    m_cuentas->escucharAlArmar(!m_deUnaOrden);
    connect(m_cuentas, &CuentasNas::cambio, this, &SesionNas::avisar);
}

// A zero-length sleep returns to the event loop once, so pending events run before the caller goes
// on.
QCoro::Task<> SesionNas::cederUnaVez()
{
    co_await QCoro::sleepFor(0ms);
}

SesionNas::~SesionNas()
{
    if (m_alVolver)
        disconnect(m_alVolver);
}

QCoro::Task<> SesionNas::arrancar()
{
    QPointer<SesionNas> yo(this);
    // Local copies, so the steps after a wait need not read them from a session that may be gone.
    const auto cuentas = m_cuentas;
    const auto almacen = m_almacen;

    std::optional<CuentaNas> activa;
    std::optional<QString> renovacion;
    bool leida = false;
    try {
        co_await cuentas->cargar();
        if (!yo)
            co_return;
        activa = cuentas->activa();
        if (activa) {
            m_servidor = activa->servidor();
            // Without a renewal value the NAS is not asked, and the start ends outside.
            renovacion = co_await cuentas->renovacionDe(*activa);
        } else {
            const std::optional<QString> servidor = co_await almacen->leer(claves::servidor);
            if (yo)
                m_servidor = servidor;
        }
        // Tells a store that was read and holds no account from one that could not be read.
        leida = true;
    } catch (const std::exception &error) {
        qCDebug(registroEntrada) << "Docs: no se pudo:" << error.what();
    }
    if (!yo)
        co_return;
    if (!leida) {
        // In the background the state is left as it was and the start is repeated on return; at
        // the front it ends outside at once.
        if (!m_eventos || m_eventos->alFrente()) {
            m_estado = Estado::afuera;
            avisar();
        } else {
            probarAlVolver();
        }
        co_return;
    }

    // Goes before the clients are made, so they can carry the device. If it fails, the start goes
    // on without one.
    co_await conocerEste();
    if (!yo)
        co_return;

    if (activa && renovacion) {
        try {
            const std::shared_ptr<ClienteNas> cliente = co_await cuentas->clienteDe(*activa);
            if (!yo)
                co_return;
            const PersonaNas persona = co_await cliente->yo();
            if (!yo)
                co_return;
            m_persona = persona;
            co_await cuentas->activar(*activa, persona);
            co_await cederUnaVez();
            if (!yo)
                co_return;
            ponerAdentro(cliente);
            co_return;
        } catch (const ErrorNas &error) {
            qCDebug(registroEntrada) << "Docs: no se pudo:" << error.what();
            if (!yo)
                co_return;
            // With two accounts, a 401 marks the active one as expired and keeps the adding mode
            // on; with a single account it leads to the plain sign-in. A changed NAS identity
            // marks the account in both cases. Other failures, such as no connection, mark
            // nothing.
            const bool varias = m_cuentas->lista().size() > 1;
            if (error.codigo() == QLatin1String("nas_cambio")) {
                m_cuentaVencida = activa;
                m_agregando = varias;
            } else if (error.estadoHttp() == 401 && varias) {
                m_cuentaVencida = activa;
                m_agregando = true;
            }
        } catch (const std::exception &error) {
            qCDebug(registroEntrada) << "Docs: no se pudo:" << error.what();
        }
        if (!yo)
            co_return;
    }
    // Reached with no usable account and after any failed attempt, so no person is left from a
    // half-finished start.
    m_persona.reset();
    m_estado = Estado::afuera;
    avisar();
}

QCoro::Task<std::optional<QString>> SesionNas::direccionSegura(QUrl direccion)
{
    // A client for this question alone, outside the account store, since the address may belong to
    // no account yet.
    const std::shared_ptr<ClienteNas> suelto = clienteSuelto(direccion);
    try {
        const std::optional<QString> segura = co_await suelto->direccionSegura();
        if (segura && !segura->isEmpty())
            co_return segura;
    } catch (const std::exception &error) {
        qCDebug(registroEntrada) << "Docs: no se pudo:" << error.what();
    }
    co_return std::nullopt;
}

QCoro::Task<bool> SesionNas::primeraVez(QUrl direccion)
{
    const std::shared_ptr<ClienteNas> suelto = clienteSuelto(direccion);
    try {
        co_return co_await suelto->primeraVez();
    } catch (const std::exception &error) {
        qCDebug(registroEntrada) << "Docs: no se pudo:" << error.what();
    }
    // False also covers a NAS that could not be asked.
    co_return false;
}

QCoro::Task<DireccionesGuardadas> SesionNas::direccionesGuardadas()
{
    // A new account starts with no saved addresses. An expired one is let through, because
    // `entrarDeNuevo` sets both fields.
    if (m_agregando && !m_cuentaVencida)
        co_return DireccionesGuardadas{};
    const auto almacen = m_almacen;
    std::optional<CuentaNas> cuenta = m_cuentaVencida ? m_cuentaVencida : m_cuentas->activa();
    // The earlier record is read only when no account is stored at all.
    if (!cuenta && m_cuentas->lista().isEmpty()) {
        try {
            cuenta = co_await m_cuentas->leerAnterior();
        } catch (const std::exception &error) {
            qCDebug(registroEntrada) << "Docs: no se pudo:" << error.what();
        }
    }
    if (!cuenta)
        co_return DireccionesGuardadas{};
    co_return co_await DireccionSola::leerGuardadas(almacen, CuentasNas::claveDirecciones(*cuenta));
}

BuscadorDelNas &SesionNas::buscador()
{
    // Made on first use and kept, so later calls return the same finder.
    if (!m_buscador) {
        if (m_hacerBuscador) {
            m_buscador = m_hacerBuscador();
        } else {
            m_redDelBuscador = new QNetworkAccessManager(this);
            m_buscador = std::make_unique<BuscadorDelNas>(m_redDelBuscador);
        }
    }
    return *m_buscador;
}

QCoro::Task<> SesionNas::conocerEste()
{
    // Loaded once; after a failure `m_este` stays empty and the next call tries again.
    if (m_este)
        co_return;
    QPointer<SesionNas> yo(this);
    try {
        const EsteDispositivo este = co_await EsteDispositivo::cargar(m_almacen);
        if (yo)
            m_este = este;
    } catch (const std::exception &error) {
        qCDebug(registroEntrada) << "Docs: no se pudo:" << error.what();
    }
}

std::shared_ptr<ClienteNas> SesionNas::clienteSuelto(const QUrl &direccion) const
{
    OpcionesCliente opciones;
    opciones.base = direccion;
    opciones.app = m_app;
    if (m_este)
        opciones.dispositivo = Dispositivo{m_este->id, m_este->tipo};
    // The last reference may be dropped while the client is still in one of its own calls;
    // deleteLater puts off its destruction until control is back in the event loop.
    return std::shared_ptr<ClienteNas>(m_fabrica(std::move(opciones)).release(),
                                       [](ClienteNas *cliente) { cliente->deleteLater(); });
}

void SesionNas::alPerderSesion(const CuentaNas &cuenta)
{
    const auto activa = m_cuentas->activa();
    // Losing another account's session leaves the state alone and only announces the change.
    if (activa && activa->id() == cuenta.id() && m_estado == Estado::adentro) {
        // With one account left it goes to the plain sign-in; with two or more it asks to sign in
        // again to this one.
        if (m_cuentas->lista().size() < 2) {
            afuera();
        } else {
            dejarLaActiva();
            entrarDeNuevo(cuenta);
        }
        return;
    }
    avisar();
}

void SesionNas::probarAlVolver()
{
    // Keeps a single pending retry, however often this is called.
    if (m_alVolver || !m_eventos)
        return;
    m_alVolver = connect(m_eventos, &EventosDePlataforma::alVolverAlFrente, this, [this] {
        // Cleared before starting again: a second failed read comes back here, and a connection
        // still set would stop it from waiting once more.
        disconnect(m_alVolver);
        m_alVolver = {};
        arrancar();
    });
}

void SesionNas::ponerAdentro(std::shared_ptr<ClienteNas> cliente, bool escuchar)
{
    m_cliente = cliente;
    m_estado = Estado::adentro;
    // Replacing the pointer destroys any earlier timer, so two heartbeats never run together.
    m_latido = std::make_unique<QTimer>();
    m_latido->setInterval(m_intervaloLatido);
    // A weak reference, so the timer does not keep alive a client the session has let go.
    connect(m_latido.get(), &QTimer::timeout, this, [debil = std::weak_ptr<ClienteNas>(cliente)] {
        if (const auto vivo = debil.lock()) {
            asegurarSinFallas(vivo);
            comprobarSinFallas(vivo);
        }
    });
    m_latido->start();
    if (const auto activa = m_cuentas->activa(); activa && escuchar) {
        if (DireccionSola *direcciones = m_cuentas->direccionesDe(*activa))
            direcciones->escuchar();
    }
    avisar();
}

void SesionNas::afuera()
{
    dejarLaActiva();
    m_agregando = false;
    m_cuentaVencida.reset();
    ponerAfuera();
}

void SesionNas::entrarDeNuevo(const CuentaNas &cuenta)
{
    m_cuentaVencida = cuenta;
    m_agregando = true;
    m_servidor = cuenta.servidor();
    m_estado = Estado::afuera;
    // Announced last, when account, mode, server and state already agree.
    avisar();
}

void SesionNas::avisar()
{
    // The key's own signal goes out before `cambio`, whose listeners already find the new key.
    seguirLaClave();
    Q_EMIT cambio();
}

void SesionNas::seguirLaClave()
{
    // The account's id comes first, then the person's number (7 gives "7"), then an empty key. An
    // equal key emits nothing, so ordinary changes don't look like a change of account.
    QString clave;
    if (const std::optional<CuentaNas> activa = m_cuentas->activa())
        clave = activa->id();
    else if (m_persona)
        clave = QString::number(m_persona->id);
    if (clave == m_claveDeCuenta)
        return;
    m_claveDeCuenta = clave;
    Q_EMIT claveDeCuentaCambio();
}

void SesionNas::dejarLaActiva()
{
    // Emits nothing itself; the callers set the new state and then announce everything together.
    m_latido.reset();
    m_cliente.reset();
    m_persona.reset();
}

void SesionNas::ponerAfuera()
{
    m_estado = Estado::afuera;
    avisar();
}

QVariantMap SesionNas::personaParaQml() const
{
    // An empty map means nobody is signed in.
    if (!m_persona)
        return {};
    return {
        {QStringLiteral("id"), m_persona->id},
        {QStringLiteral("usuario"), m_persona->usuario},
        {QStringLiteral("nombre"), m_persona->nombre},
        {QStringLiteral("rol"), m_persona->rol},
        {QStringLiteral("espacio"), m_persona->espacio},
        {QStringLiteral("esAdministrador"), m_persona->esAdministrador()},
    };
}

QVariant SesionNas::cuentaVencidaParaQml() const
{
    return m_cuentaVencida ? QVariant::fromValue(*m_cuentaVencida) : QVariant();
}

QVariant SesionNas::cambiandoAParaQml() const
{
    // With no switch under way this is an invalid QVariant, for which `textoCambiando` gives an
    // empty text.
    return m_cambiandoA ? QVariant::fromValue(*m_cambiandoA) : QVariant();
}
