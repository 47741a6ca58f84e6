/*
 * Loads the stored accounts and builds, shares and files one client per account together with its
 * address set. cargar fills the list and the active id that the lookups read; clienteDe then
 * returns the open client or starts a build through armarEn and armar, and concurrent callers wait
 * on the same future. The maps of clients, address sets, builds and known refresh tokens are keyed
 * by account id. Coroutines that use the object's members after an await first check a QPointer,
 * because the object may be destroyed while they are suspended.
 */
#include "entrada/cuentas_nas.h"

#include "entrada/candado_de_renovacion.h"
#include "entrada/claves.h"
#include "entrada/direccion_sola.h"
#include "entrada/eventos_de_plataforma.h"
#include "entrada/llave_de_renovacion.h"
#include "entrada/registro_entrada.h"
#include "red/cliente_nas.h"

#include <QCoro/QCoroFuture>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPromise>
#include <QRandomGenerator>

namespace {

// A renewal under the lock lasts at most an identity check, a request and its one retry.
constexpr std::chrono::milliseconds esperaDelCandado = std::chrono::minutes(3);

// Clients go with deleteLater: one may be dropped from inside its own callback.
std::shared_ptr<ClienteNas> compartido(std::unique_ptr<ClienteNas> cliente)
{
    return std::shared_ptr<ClienteNas>(cliente.release(), [](ClienteNas *c) { c->deleteLater(); });
}

} // namespace

CuentasNas::CuentasNas(std::shared_ptr<AlmacenNas> almacen, FabricaDeClientes fabrica, DatosDelAparato datosDelAparato,
                       QPointer<EventosDePlataforma> eventos, QObject *parent)
    : QObject(parent)
    , m_almacen(std::move(almacen))
    , m_fabrica(std::move(fabrica))
    , m_datosDelAparato(std::move(datosDelAparato))
    , m_eventos(std::move(eventos))
{
}

CuentasNas::~CuentasNas() = default;

QCoro::Task<> CuentasNas::cargar()
{
    QPointer<CuentasNas> yo(this);
    // This copy keeps the storage alive across the awaits even if the object goes away meanwhile.
    const auto almacen = m_almacen;
    const std::optional<QString> guardadas = co_await almacen->leer(claves::cuentas);
    if (!yo)
        co_return;

    QList<CuentaNas> lista;
    std::optional<QString> idActiva;
    if (guardadas) {
        // Malformed text parses to an empty object, so it leads to an empty list just as missing
        // text does.
        const QJsonObject json = QJsonDocument::fromJson(guardadas->toUtf8()).object();
        for (const QJsonValue &elemento : json.value(QStringLiteral("lista")).toArray()) {
            if (const auto cuenta = CuentaNas::desdeJson(elemento))
                lista.append(*cuenta);
        }
        if (json.value(QStringLiteral("activa")).isString())
            idActiva = json.value(QStringLiteral("activa")).toString();
    }
    m_lista = lista;
    m_idActiva = idActiva;

    // The old layout counts as an account only when both its address and its refresh token are
    // stored. With the id "principal" the key suffix is empty, so the token stays under its
    // existing key and nothing has to be moved. The person stays 0 and the names empty here, since
    // the old keys read do not supply them.
    if (m_lista.isEmpty()) {
        const std::optional<QString> servidor = co_await almacen->leer(claves::servidor);
        if (!yo)
            co_return;
        if (servidor && !servidor->isEmpty()) {
            const std::optional<QString> renovacion = co_await almacen->leer(claves::renovacion);
            if (!yo)
                co_return;
            if (renovacion) {
                m_lista = {CuentaNas(CuentaNas::idPrincipal, *servidor, 0, {}, {}, {})};
                m_idActiva = CuentaNas::idPrincipal;
                co_await guardar(m_lista, m_idActiva);
                if (!yo)
                    co_return;
            }
        }
    }
    // A missing active id, or one that names no listed account, falls back to the first account;
    // an empty list leaves none active.
    if (!activa())
        m_idActiva = m_lista.isEmpty() ? std::nullopt : std::optional<QString>(m_lista.first().id());

    m_idsConSesion.clear();
    // The loop suspends at each read, and m_lista may change meanwhile, so it walks a copy.
    const QList<CuentaNas> cuentas = m_lista;
    for (const CuentaNas &cuenta : cuentas) {
        const bool conSesion = (co_await almacen->leer(claveRenovacion(cuenta))).has_value();
        if (!yo)
            co_return;
        if (conSesion)
            m_idsConSesion.insert(cuenta.id());
    }
}

std::optional<CuentaNas> CuentasNas::porId(const std::optional<QString> &id) const
{
    if (!id)
        return std::nullopt;
    for (const CuentaNas &cuenta : m_lista) {
        if (cuenta.id() == *id)
            return cuenta;
    }
    return std::nullopt;
}

DireccionSola *CuentasNas::direccionesDe(const CuentaNas &cuenta) const
{
    const auto it = m_direcciones.find(cuenta.id());
    return it == m_direcciones.end() ? nullptr : it->second.get();
}

QCoro::Task<std::optional<QString>> CuentasNas::renovacionDe(CuentaNas cuenta)
{
    const auto almacen = m_almacen;
    co_return co_await almacen->leer(claveRenovacion(cuenta));
}

QString CuentasNas::claveDirecciones(const CuentaNas &cuenta)
{
    return cuenta.clave(claves::direcciones);
}

QString CuentasNas::claveRenovacion(const CuentaNas &cuenta)
{
    return cuenta.clave(claves::renovacion);
}

QCoro::Task<std::optional<CuentaNas>> CuentasNas::leerAnterior()
{
    const auto almacen = m_almacen;
    const std::optional<QString> texto = co_await almacen->leer(claves::cuentaAnterior);
    if (!texto)
        co_return std::nullopt;
    co_return CuentaNas::desdeJson(QJsonDocument::fromJson(texto->toUtf8()).object());
}

std::shared_ptr<ClienteNas> CuentasNas::clienteNuevo(const QUrl &direccion)
{
    // The listener learns its client once the client exists.
    auto suyo = std::make_shared<const ClienteNas *>(nullptr);
    OpcionesCliente opciones;
    opciones.base = direccion;
    opciones.dispositivo = m_datosDelAparato ? m_datosDelAparato() : std::nullopt;
    // The client's address tells alCambiarFichas whose tokens changed. While the factory is still
    // running `*suyo` is null, so notices sent then are ignored, as are those that arrive after
    // the store is gone.
    opciones.alCambiarFichas = [yo = QPointer<CuentasNas>(this), suyo](const std::optional<Fichas> &fichas) {
        if (yo && *suyo)
            yo->alCambiarFichas(*suyo, fichas);
    };
    auto cliente = compartido(m_fabrica(std::move(opciones)));
    *suyo = cliente.get();
    return cliente;
}

std::shared_ptr<ClienteNas> CuentasNas::clienteAbierto(const CuentaNas &cuenta) const
{
    // armar files its client in m_clientes before the tokens are set, so the build map has to be
    // checked first or a half-ready client would be handed out.
    if (m_armando.contains(cuenta.id()))
        return nullptr;
    const auto it = m_clientes.find(cuenta.id());
    return it == m_clientes.end() ? nullptr : it->second;
}

QCoro::Task<std::shared_ptr<ClienteNas>> CuentasNas::clienteDe(CuentaNas cuenta)
{
    // A caller that joins a running build gets the same client, or the same exception, as the one
    // who started it.
    if (const auto it = m_armando.find(cuenta.id()); it != m_armando.end()) {
        const QFuture<std::shared_ptr<ClienteNas>> enCurso = it->second.futuro;
        co_return co_await enCurso;
    }
    if (const auto it = m_clientes.find(cuenta.id()); it != m_clientes.end()) {
        // The local shared pointer keeps the client alive during the await, even if its map entry
        // is erased.
        const std::shared_ptr<ClienteNas> abierto = it->second;
        co_await abierto->asegurarAcceso();
        co_return abierto;
    }
    auto promesa = std::make_shared<QPromise<std::shared_ptr<ClienteNas>>>();
    promesa->start();
    const QFuture<std::shared_ptr<ClienteNas>> futuro = promesa->future();
    const int numero = ++m_armados;
    m_armando[cuenta.id()] = Armado{futuro, numero};
    // Not awaited: a QCoro task starts running at once and goes on by itself. The entry in
    // m_armando must exist before this call, because a build that finishes without suspending
    // erases it right here; added later, it would remain and make the account look as if it were
    // still being built.
    armarEn(promesa, cuenta, numero);
    co_return co_await futuro;
}

QCoro::Task<> CuentasNas::armarEn(std::shared_ptr<QPromise<std::shared_ptr<ClienteNas>>> promesa, CuentaNas cuenta,
                                  int numero)
{
    QPointer<CuentasNas> yo(this);
    try {
        promesa->addResult(co_await armar(cuenta));
    } catch (...) {
        promesa->setException(std::current_exception());
    }
    // The entry goes before finish() wakes the waiters, so they find clienteAbierto giving the
    // client. The number guards a newer build: if build 3 ends when the entry already belongs to
    // build 4, the entry stays.
    if (yo) {
        const auto it = m_armando.find(cuenta.id());
        if (it != m_armando.end() && it->second.numero == numero)
            m_armando.erase(it);
    }
    promesa->finish();
}

// Builds a client from the stored refresh token: file it, attach the shared renewal, prepare its
// addresses, give it the tokens and obtain access. A failure after filing undoes the filing and
// reaches the waiters through armarEn.
QCoro::Task<std::shared_ptr<ClienteNas>> CuentasNas::armar(CuentaNas cuenta)
{
    QPointer<CuentasNas> yo(this);
    const auto almacen = m_almacen;
    const std::optional<QString> renovacion = co_await almacen->leer(claveRenovacion(cuenta));
    if (!yo)
        throw ErrorNas::sinConexion();
    if (!renovacion) {
        // With no stored token there is no session to resume, so the account stops counting as
        // signed in.
        m_idsConSesion.remove(cuenta.id());
        throw ErrorNas::sesionVencida();
    }

    const std::shared_ptr<ClienteNas> cliente = clienteNuevo(QUrl(cuenta.servidor()));
    cliente->ponerNasEsperado(cuenta.nas());
    m_clientes[cuenta.id()] = cliente;
    m_renovaciones.insert(cuenta.id(), *renovacion);
    // Must come before asegurarAcceso below, so that a renewal made there already goes under the
    // lock.
    compartirRenovacion(*cliente, cuenta);
    try {
        std::unique_ptr<DireccionSola> direcciones =
            co_await DireccionSola::preparar(cliente, almacen, claveDirecciones(cuenta), m_eventos);
        if (!yo)
            throw ErrorNas::sinConexion();
        // Kept only to compare after the await. By then the set may have been replaced or
        // destroyed, and it is told to listen only if it is still the filed one.
        DireccionSola *enEspera = direcciones.get();
        soltarDirecciones(cuenta.id());
        m_direcciones[cuenta.id()] = std::move(direcciones);
        cliente->ponerFichas(Fichas::guardada(*renovacion));
        co_await cliente->asegurarAcceso();
        if (yo && m_escucharAlArmar && direccionesDe(cuenta) == enEspera)
            enEspera->escuchar();
        co_return cliente;
    } catch (...) {
        if (yo) {
            // During the awaits anotarCliente may have filed another client for this account; that
            // one and its addresses must survive this failure.
            const auto it = m_clientes.find(cuenta.id());
            if (it != m_clientes.end() && it->second == cliente) {
                m_clientes.erase(it);
                soltarDirecciones(cuenta.id());
            }
        }
        throw;
    }
}

// Files a client made elsewhere in place of the account's current one. The old address set is
// dropped even when no new one is given, so it does not stay paired with the new client.
void CuentasNas::anotarCliente(const CuentaNas &cuenta, std::shared_ptr<ClienteNas> cliente,
                               std::unique_ptr<DireccionSola> direcciones)
{
    if (cliente->fichas())
        m_idsConSesion.insert(cuenta.id());
    compartirRenovacion(*cliente, cuenta);
    m_clientes[cuenta.id()] = std::move(cliente);
    soltarDirecciones(cuenta.id());
    if (direcciones)
        m_direcciones[cuenta.id()] = std::move(direcciones);
}

// Gives the client the four steps of a shared renewal: take the lock, read the stored token, get
// the one-time key and release the lock. The steps capture values, shared pointers and a QPointer
// instead of `this`, so they can outlive the store. Taking and releasing share one lock object,
// since a QLockFile releases only a lock it holds itself.
void CuentasNas::compartirRenovacion(ClienteNas &cliente, const CuentaNas &cuenta)
{
    auto candado = std::make_shared<CandadoDeRenovacion>(CandadoDeRenovacion::archivoPara(claveRenovacion(cuenta)));
    const QPointer<CuentasNas> yo(this);
    const std::shared_ptr<AlmacenNas> almacen = m_almacen;
    const QString id = cuenta.id();
    const QString clave = claveRenovacion(cuenta);
    RenovacionCompartida compartida;
    compartida.tomar = [candado] { return candado->tomar(esperaDelCandado); };
    compartida.leer = [yo, almacen, id, clave] { return leerRenovacion(yo, almacen, id, clave); };
    compartida.llave = [almacen](QString renovacion) { return LlaveDeRenovacion::para(almacen, std::move(renovacion)); };
    compartida.soltar = [yo, candado, id] { return soltarCandado(yo, candado, id); };
    cliente.ponerRenovacionCompartida(std::move(compartida));
}

QCoro::Task<std::optional<QString>> CuentasNas::leerRenovacion(QPointer<CuentasNas> yo, std::shared_ptr<AlmacenNas> almacen,
                                                               QString id, QString clave)
{
    // Storage is read instead of m_renovaciones because another process may have renewed and
    // replaced the token. A token found there updates the remembered one; a missing one leaves it
    // unchanged.
    const std::optional<QString> guardada = co_await almacen->leer(clave);
    if (yo && guardada)
        yo->m_renovaciones.insert(id, *guardada);
    co_return guardada;
}

QCoro::Task<void> CuentasNas::soltarCandado(QPointer<CuentasNas> yo, std::shared_ptr<CandadoDeRenovacion> candado,
                                            QString id)
{
    // The next process to take the lock must find the new refresh token stored.
    if (yo) {
        if (const auto it = yo->m_escrituras.constFind(id); it != yo->m_escrituras.cend()) {
            // The future is copied because the hash may change during the await, which would leave
            // the iterator invalid.
            const QFuture<void> escritura = *it;
            co_await escritura;
        }
    }
    candado->soltar();
}

void CuentasNas::ponerAlPerderSesion(std::function<void(const CuentaNas &)> alPerderSesion)
{
    m_alPerderSesion = std::move(alPerderSesion);
}

void CuentasNas::soltarDirecciones(const QString &id)
{
    m_direcciones.erase(id);
}

// Four random bytes become eight hex digits, for example 0a ff 10 3c gives "0aff103c". An id
// already in the list is drawn again, since two accounts with one id would share their storage
// keys. "principal" cannot come up, as it is not hexadecimal.
QString CuentasNas::idNuevo() const
{
    QString id;
    do {
        QByteArray bytes(4, Qt::Uninitialized);
        for (auto &byte : bytes)
            byte = static_cast<char>(QRandomGenerator::system()->bounded(256));
        id = QString::fromLatin1(bytes.toHex());
    } while (porId(id));
    return id;
}

QVariantList CuentasNas::cuentasParaQml() const
{
    // QML receives copies of the accounts, so a later change shows only when it reads the property
    // again after `cambio`.
    QVariantList cuentas;
    for (const CuentaNas &cuenta : m_lista)
        cuentas.append(QVariant::fromValue(cuenta));
    return cuentas;
}
