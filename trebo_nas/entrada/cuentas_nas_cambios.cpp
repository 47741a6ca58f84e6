// The account store's changes: activating, filing a sign-in, removing, saving, and the token
// listener of every client.
#include "entrada/cuentas_nas.h"

#include "entrada/claves.h"
#include "entrada/direccion_sola.h"
#include "entrada/json_en_orden.h"
#include "entrada/registro_entrada.h"
#include "red/cliente_nas.h"

#include <QJsonDocument>
#include <QPromise>

namespace {

// Background storage work of the token listener: its failures are only logged. The promise ends
// with the write, whatever its outcome.
QCoro::Task<> escribirSinEsperar(std::shared_ptr<AlmacenNas> almacen, QString clave, QString valor,
                                 std::shared_ptr<QPromise<void>> hecho)
{
    try {
        co_await almacen->escribir(clave, valor);
    } catch (const std::exception &error) {
        qCDebug(registroEntrada) << "Docs: no se pudo:" << error.what();
    }
    hecho->finish();
}

// Deletes a dropped refresh token, unless another process of the account stored a newer one
// meanwhile (`ultima` is the one this process knew; none: delete in any case).
QCoro::Task<> borrarSiSigue(std::shared_ptr<AlmacenNas> almacen, QString clave, std::optional<QString> ultima)
{
    try {
        if (ultima) {
            // With a known token A, a stored B means another process renewed the session, so B
            // stays. A stored A, or no entry at all, goes on to the deletion.
            const std::optional<QString> guardada = co_await almacen->leer(clave);
            if (guardada && guardada != ultima) {
                qCDebug(registroEntrada) << "Docs: otro proceso guardó una sesión nueva; se conserva";
                co_return;
            }
        }
        co_await almacen->borrar(clave);
    } catch (const std::exception &error) {
        qCDebug(registroEntrada) << "Docs: no se pudo:" << error.what();
    }
}

} // namespace

// The operations that change the list write it first and change what is in memory only once the
// storage took it: a refused write leaves the store exactly as it was.

QCoro::Task<> CuentasNas::activar(CuentaNas cuenta, PersonaNas persona)
{
    // The store may be destroyed while a write is pending. `yo` turns null then, and no member may
    // be touched after a co_await without checking it.
    QPointer<CuentasNas> yo(this);
    const std::shared_ptr<ClienteNas> cliente = clienteAbierto(cuenta);
    const std::optional<QString> nas = cliente ? cliente->nasDelServidor() : std::nullopt;
    QList<CuentaNas> lista = m_lista;
    for (CuentaNas &guardada : lista) {
        if (guardada.id() == cuenta.id())
            guardada = guardada.copiar(nas, std::nullopt, persona);
    }
    co_await guardar(lista, cuenta.id());
    if (!yo)
        co_return;
    m_lista = lista;
    m_idActiva = cuenta.id();
    Q_EMIT cambio();
}

QCoro::Task<CuentaNas> CuentasNas::adoptar(std::shared_ptr<ClienteNas> cliente, PersonaNas persona)
{
    QPointer<CuentasNas> yo(this);
    const auto almacen = m_almacen;
    const QUrl direccion = cliente->base();
    const std::optional<QString> identidad = cliente->nasDelServidor();

    QList<CuentaNas> lista = m_lista;
    std::optional<CuentaNas> cuenta;
    for (CuentaNas &guardada : lista) {
        // The first entry that is the same account is updated in place, so signing in again reuses
        // its id instead of adding a duplicate.
        if (guardada.esLaMisma(direccion, persona, identidad)) {
            guardada = guardada.copiar(identidad, textoDeDireccion(direccion), persona);
            cuenta = guardada;
            break;
        }
    }

    // The account remembered at the last sign-out is either this one again or forgotten for good.
    bool habiaAnterior = false;
    std::optional<CuentaNas> anteriorAjena;
    if (!cuenta) {
        const std::optional<QString> textoAnterior = co_await almacen->leer(claves::cuentaAnterior);
        // The caller expects an account, and none can be filed once the store is gone, so this
        // ends in an exception. Nothing has been written up to this point.
        if (!yo)
            throw ErrorNas::sinConexion();
        // Text that is not valid JSON gives a null document, whose object() is empty. No parse
        // error surfaces here; desdeJson decides what an empty object means.
        const auto anterior = textoAnterior
            ? CuentaNas::desdeJson(QJsonDocument::fromJson(textoAnterior->toUtf8()).object())
            : std::nullopt;
        habiaAnterior = anterior.has_value();
        const bool misma = anterior && anterior->esLaMisma(direccion, persona, identidad);
        if (anterior && !misma)
            anteriorAjena = anterior;
        // The same account coming back takes its remembered id and NAS name with it; a different
        // one gets a new id.
        cuenta = CuentaNas(misma ? anterior->id() : idNuevo(), textoDeDireccion(direccion), persona.id,
                           persona.nombre, persona.usuario, persona.rol, misma ? anterior->nombreNas() : std::nullopt,
                           identidad);
        lista.append(*cuenta);
    }

    // The token is written before the list, so the list is stored only after the token write went
    // through. If either write throws, the members below stay untouched.
    const std::optional<Fichas> fichas = cliente->fichas();
    if (fichas)
        co_await almacen->escribir(claveRenovacion(*cuenta), fichas->renovacion);
    co_await guardar(lista, cuenta->id());
    // The remembered account is cleared only after the new list is stored, so an earlier failure
    // leaves it for the next attempt. Only a different account also loses its token and addresses;
    // for the same one they stay in use.
    if (habiaAnterior) {
        co_await almacen->borrar(claves::cuentaAnterior);
        if (anteriorAjena) {
            co_await almacen->borrar(claveRenovacion(*anteriorAjena));
            co_await almacen->borrar(claveDirecciones(*anteriorAjena));
        }
    }
    if (!yo)
        throw ErrorNas::sinConexion();

    m_lista = lista;
    // The old client must be compared before the map entry is overwritten. Filing the same client
    // again keeps its address set; a different client makes the account drop it.
    const auto anterior = m_clientes.find(cuenta->id());
    if (anterior != m_clientes.end() && anterior->second != cliente)
        soltarDirecciones(cuenta->id());
    m_clientes[cuenta->id()] = cliente;
    compartirRenovacion(*cliente, *cuenta);
    // m_renovaciones holds the last token this process knew, which alCambiarFichas later passes to
    // borrarSiSigue for comparison.
    if (fichas) {
        m_idsConSesion.insert(cuenta->id());
        m_renovaciones.insert(cuenta->id(), fichas->renovacion);
    }
    m_idActiva = cuenta->id();
    Q_EMIT cambio();
    co_return *cuenta;
}

// With `unica` the account is remembered under cuentaAnterior, where adoptar looks for it, and its
// addresses stay stored; otherwise they are deleted. The result is the client that served the
// account, or null when there was none or the store was destroyed meanwhile.
QCoro::Task<std::shared_ptr<ClienteNas>> CuentasNas::quitar(CuentaNas cuenta, bool unica)
{
    QPointer<CuentasNas> yo(this);
    const auto almacen = m_almacen;
    QList<CuentaNas> lista = m_lista;
    lista.removeIf([&cuenta](const CuentaNas &c) { return c.id() == cuenta.id(); });
    const std::optional<QString> idActiva = m_idActiva == cuenta.id() ? std::nullopt : m_idActiva;
    // These copies are what deshacerQuitar writes back, so they are taken before the first wait.
    // The addresses are read only when they are about to be deleted, and a failed read leaves
    // before anything has changed.
    const QList<CuentaNas> listaAntes = m_lista;
    const std::optional<QString> activaAntes = m_idActiva;
    std::optional<QString> direccionesAntes;
    if (!unica)
        direccionesAntes = co_await almacen->leer(claveDirecciones(cuenta));

    // The refresh token goes last: when any write before it fails, what was written is put back
    // and the account keeps its session.
    std::exception_ptr falla;
    try {
        if (unica)
            co_await almacen->escribir(claves::cuentaAnterior, QString::fromUtf8(cuenta.aJson()));
        if (!lista.isEmpty()) {
            co_await guardar(lista, idActiva);
        } else {
            // When the last account goes, the list key is deleted rather than written empty, and
            // the account's server address stays in storage.
            co_await almacen->escribir(claves::servidor, cuenta.servidor());
            co_await almacen->borrar(claves::cuentas);
        }
        if (!unica)
            co_await almacen->borrar(claveDirecciones(cuenta));
        co_await almacen->borrar(claveRenovacion(cuenta));
    } catch (...) {
        // A co_await is not allowed inside a catch handler, so the exception is kept here and the
        // undo runs after the block.
        falla = std::current_exception();
    }
    if (falla) {
        // The undo is a member and needs a live store; the caller gets the original exception
        // either way.
        if (yo)
            co_await deshacerQuitar(almacen, cuenta, unica, listaAntes, activaAntes, direccionesAntes);
        std::rethrow_exception(falla);
    }
    if (!yo)
        co_return std::shared_ptr<ClienteNas>();

    m_idsConSesion.remove(cuenta.id());
    m_renovaciones.remove(cuenta.id());
    m_escrituras.remove(cuenta.id());
    std::shared_ptr<ClienteNas> quitado;
    // Taking the client out of the map hands this reference to the caller, which decides how long
    // it lives on.
    if (const auto it = m_clientes.find(cuenta.id()); it != m_clientes.end()) {
        quitado = it->second;
        m_clientes.erase(it);
    }
    m_armando.erase(cuenta.id());
    soltarDirecciones(cuenta.id());
    // The current list is filtered again instead of being replaced by the copy made before the
    // waits, so changes made to it meanwhile survive. The active id is compared afresh for the
    // same reason.
    m_lista.removeIf([&cuenta](const CuentaNas &c) { return c.id() == cuenta.id(); });
    if (m_idActiva == cuenta.id())
        m_idActiva.reset();
    // Both signals come after the clean-up, so their listeners already find the store without the
    // account.
    Q_EMIT quitada(cuenta);
    Q_EMIT cambio();
    co_return quitado;
}

QCoro::Task<> CuentasNas::deshacerQuitar(std::shared_ptr<AlmacenNas> almacen, CuentaNas cuenta, bool unica,
                                         QList<CuentaNas> lista, std::optional<QString> idActiva,
                                         std::optional<QString> direcciones)
{
    // Best effort: the storage just refused a write and may refuse these too.
    try {
        // The first failure skips the remaining steps and is only logged, so it cannot hide the
        // exception quitar rethrows. The refresh token needs no restoring, because its deletion is
        // quitar's last write.
        if (unica)
            co_await almacen->borrar(claves::cuentaAnterior);
        co_await guardar(lista, idActiva);
        if (direcciones)
            co_await almacen->escribir(claveDirecciones(cuenta), *direcciones);
    } catch (const std::exception &error) {
        qCDebug(registroEntrada) << "Docs: no se pudo:" << error.what();
    }
}

QCoro::Task<> CuentasNas::guardar(QList<CuentaNas> lista, std::optional<QString> idActiva)
{
    // Members are read only before the first wait, and the arguments are the coroutine's own
    // copies. A write under way is therefore unaffected by later changes to the store.
    const auto almacen = m_almacen;
    QList<QByteArray> cuentas;
    std::optional<CuentaNas> principal;
    for (const CuentaNas &cuenta : std::as_const(lista)) {
        cuentas.append(cuenta.aJson());
        if (cuenta.id() == CuentaNas::idPrincipal && !principal)
            principal = cuenta;
    }
    JsonEnOrden json;
    // `activa` is written even when no account is active, as JSON null.
    json.con(QStringLiteral("activa"), idActiva ? QJsonValue(*idActiva) : QJsonValue(QJsonValue::Null))
        .conTexto(QStringLiteral("lista"), JsonEnOrden::lista(cuentas));

    co_await almacen->escribir(claves::cuentas, QString::fromUtf8(json.texto()));
    if (principal)
        co_await almacen->escribir(claves::servidor, principal->servidor());
}

QCoro::Task<> CuentasNas::guardarSinEsperar()
{
    try {
        co_await guardar(m_lista, m_idActiva);
    } catch (const std::exception &error) {
        qCDebug(registroEntrada) << "Docs: no se pudo:" << error.what();
    }
}

void CuentasNas::alCambiarFichas(const ClienteNas *cliente, const std::optional<Fichas> &fichas)
{
    // The listener knows only the client's pointer, so the account is found through the map. A
    // client that quitar has already taken out is ignored, and a late token change cannot store a
    // token for a removed account.
    const auto it = std::find_if(m_clientes.begin(), m_clientes.end(),
                                 [cliente](const auto &par) { return par.second.get() == cliente; });
    if (it == m_clientes.end())
        return;
    const auto cuenta = porId(it->first);
    if (!cuenta)
        return;

    if (!fichas) {
        m_idsConSesion.remove(cuenta->id());
        // The contains check matters: take on a missing key would give an empty string, which
        // borrarSiSigue would compare with the stored token, whereas nullopt makes it delete in
        // any case.
        const std::optional<QString> ultima = m_renovaciones.contains(cuenta->id())
            ? std::optional<QString>(m_renovaciones.take(cuenta->id())) : std::nullopt;
        borrarSiSigue(m_almacen, claveRenovacion(*cuenta), ultima);
        if (m_alPerderSesion)
            m_alPerderSesion(*cuenta);
        return;
    }
    m_idsConSesion.insert(cuenta->id());
    m_renovaciones.insert(cuenta->id(), fichas->renovacion);
    auto escrita = std::make_shared<QPromise<void>>();
    // The future is stored before the write begins, because a QCoro task runs at once up to its
    // first suspension and may finish the promise before the call returns.
    escrita->start();
    m_escrituras.insert(cuenta->id(), escrita->future());
    escribirSinEsperar(m_almacen, claveRenovacion(*cuenta), fichas->renovacion, escrita);
    const std::optional<QString> nas = it->second->nasDelServidor();
    // A client that does not know its NAS leaves the stored identity alone; only a different,
    // known one updates the list.
    if (nas && nas != cuenta->nas()) {
        reemplazar(cuenta->copiar(nas));
        guardarSinEsperar();
    }
}

// Changes memory only, and does nothing for an unknown id; storing the list is up to the caller.
void CuentasNas::reemplazar(const CuentaNas &cuenta)
{
    for (CuentaNas &guardada : m_lista) {
        if (guardada.id() == cuenta.id())
            guardada = cuenta;
    }
}
