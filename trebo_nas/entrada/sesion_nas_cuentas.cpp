// Sign-in, switching, going back and signing out: the session's operations that move between
// accounts.
#include "entrada/sesion_nas.h"

#include "entrada/direccion_sola.h"
#include "entrada/eventos_de_plataforma.h"
#include "entrada/registro_entrada.h"
#include "red/cliente_nas.h"
#include "red/error_nas.h"
#include "red/plazos.h"

namespace {

// Ends a removed account's session on the NAS; nobody waits for it.
QCoro::Task<> salirSinEsperar(std::shared_ptr<ClienteNas> cliente)
{
    // The coroutine frame holds its own shared_ptr, so the client outlives the caller until the
    // NAS has answered.
    co_await cliente->salir();
}

} // namespace

QCoro::Task<> SesionNas::entrar(QUrl direccion, QString usuario, QString clave)
{
    // Captures copies, because the form runs only later, once abrirCon has measured the address.
    FormaDeEntrar forma = [usuario, clave](std::shared_ptr<ClienteNas> cliente) {
        return cliente->entrar(usuario, clave);
    };
    co_await abrir(std::move(direccion), std::move(forma));
}

QCoro::Task<> SesionNas::crearPrimera(QUrl direccion, QString nombre, QString usuario, QString clave)
{
    FormaDeEntrar forma = [nombre, usuario, clave](std::shared_ptr<ClienteNas> cliente) {
        return cliente->crearPrimera(nombre, usuario, clave);
    };
    co_await abrir(std::move(direccion), std::move(forma));
}

// Not a coroutine itself: GCC 12 destroys a temporary argument of a coroutine twice when the
// caller converts it (a lambda becoming FormaDeEntrar) inside a co_await. Here it is a plain
// parameter, handed on by move.
QCoro::Task<> SesionNas::abrir(QUrl direccion, FormaDeEntrar forma)
{
    return abrirCon(std::move(direccion), std::move(forma));
}

QCoro::Task<> SesionNas::abrirCon(QUrl direccion, FormaDeEntrar forma)
{
    // The session can be destroyed while this coroutine is suspended, so every resume checks yo
    // before touching a member.
    QPointer<SesionNas> yo(this);
    const auto cuentas = m_cuentas;
    co_await conocerEste();
    if (!yo)
        co_return;
    const std::shared_ptr<ClienteNas> cliente = cuentas->clienteNuevo(direccion);
    // The NAS the address's health answer names; the session must be of that same NAS. The
    // measurement also proves the address for the sign-in request.
    const RespuestaDeSalud salud = co_await medirSalud(cliente->red(), direccion, Plazos::medida);
    if (!yo)
        co_return;
    // When the health answer names no NAS, no expectation is set here and the sign-in goes ahead.
    if (salud.nas) {
        cliente->ponerNasEsperado(salud.nas);
        cliente->puerta().anotarMedida(direccion, salud);
    }
    // An exception from the sign-in leaves from here, before the account, person or state has been
    // touched.
    const auto [persona, fichas] = co_await forma(cliente);
    if (!yo)
        co_return;
    const std::optional<QString> &nas = cliente->nasDelServidor();
    // Both identities must be known to disagree: expecting A and getting B throws, while an
    // unknown one on either side passes.
    if (nas && cliente->nasEsperado() && *nas != *cliente->nasEsperado()) {
        // Nothing is stored; the session it opened is ended on the NAS that answers there.
        qCDebug(registroEntrada) << "la sesión nombra otro NAS que la dirección:" << *nas;
        salirSinEsperar(cliente);
        throw ErrorNas::nasCambio();
    }

    // Filed first: when storing fails, the session that was alive behind the sign-in screen
    // stays as it was.
    const CuentaNas cuenta = co_await cuentas->adoptar(cliente, persona);
    if (!yo)
        co_return;
    dejarLaActiva();
    m_persona = persona;
    m_servidor = textoDeDireccion(direccion);
    std::unique_ptr<DireccionSola> direcciones =
        co_await DireccionSola::preparar(cliente, m_almacen, CuentasNas::claveDirecciones(cuenta), m_eventos);
    if (!yo)
        co_return;
    cuentas->anotarCliente(cuenta, cliente, std::move(direcciones));
    // Whatever letting go of the old account and filing the new one triggered runs before the new
    // client is shown.
    co_await cederUnaVez();
    if (!yo)
        co_return;
    m_agregando = false;
    m_cuentaVencida.reset();
    ponerAdentro(cliente);
}

QCoro::Task<> SesionNas::cambiarA(CuentaNas cuenta)
{
    // m_cambiandoA doubles as the lock against overlapping switches, so a caller that has set it
    // itself must clear it first, as cerrarCuenta does.
    if (m_cambiandoA)
        co_return;
    const auto activa = m_cuentas->activa();
    // Being the active account is not enough: after agregarCuenta the state is afuera, so choosing
    // the same account still runs the whole switch.
    if (activa && activa->id() == cuenta.id() && m_cliente && m_estado == Estado::adentro)
        co_return;
    // Without a stored session there is nothing to reopen; the sign-in screen comes up and the
    // caller sees a normal return.
    if (!m_cuentas->tieneSesion(cuenta)) {
        entrarDeNuevo(cuenta);
        co_return;
    }

    QPointer<SesionNas> yo(this);
    const auto cuentas = m_cuentas;
    // Set before the first suspension, so a second call arriving meanwhile is turned away.
    m_cambiandoA = cuenta;
    avisar();

    // Failures are kept and dealt with after the try, where one check of yo covers both handlers.
    std::exception_ptr falla;
    std::optional<ErrorNas> errorNas;
    try {
        co_await conocerEste();
        if (!yo)
            co_return;
        const std::shared_ptr<ClienteNas> cliente = co_await cuentas->clienteDe(cuenta);
        if (!yo)
            co_return;
        // A command reopening the active account already has its person, stored at sign-in.
        const bool guardada = m_deUnaOrden && activa && activa->id() == cuenta.id();
        // Filled from the stored account; unless a command reopens the active account, the NAS's
        // answer replaces it below.
        PersonaNas persona{cuenta.persona(), cuenta.usuario(), cuenta.nombre(), cuenta.rol(), {}};
        if (!guardada) {
            // Asked before the previous account is let go, so an expired session or unreachable
            // NAS fails while the old client is still in place.
            persona = co_await cliente->yo();
            if (!yo)
                co_return;
        }
        dejarLaActiva();
        if (!guardada)
            co_await cuentas->activar(cuenta, persona);
        co_await cederUnaVez();
        if (!yo)
            co_return;
        m_persona = persona;
        m_servidor = cuenta.servidor();
        m_agregando = false;
        m_cuentaVencida.reset();
        m_cambiandoA.reset();
        ponerAdentro(cliente, !m_deUnaOrden);
        co_return;
    } catch (const ErrorNas &error) {
        qCDebug(registroEntrada) << "Docs: no se pudo:" << error.what();
        errorNas = error;
        falla = std::current_exception();
    } catch (...) {
        falla = std::current_exception();
    }
    if (!yo)
        co_return;

    m_cambiandoA.reset();
    // A failure after the previous account was let go must not leave the signed-in app without
    // a client: the sign-in screen comes up, with a way back to the stored sessions.
    if (m_estado == Estado::adentro && !m_cliente)
        m_estado = Estado::afuera;
    // An expired session is not an error for the caller: it returns normally with the sign-in
    // screen asking for this account, so volver and cerrarCuenta do not count it as a failure.
    if (errorNas && errorNas->estadoHttp() == 401) {
        entrarDeNuevo(cuenta);
        co_return;
    }
    // Here the user must sign in again too, but the caller also gets the exception.
    if (errorNas && errorNas->codigo() == QLatin1String("nas_cambio")) {
        entrarDeNuevo(cuenta);
        std::rethrow_exception(falla);
    }
    avisar();
    std::rethrow_exception(falla);
}

QCoro::Task<> SesionNas::volver()
{
    QPointer<SesionNas> yo(this);
    // Copied before the reset below, because the search further down must still skip this account.
    const std::optional<CuentaNas> recordada = m_cuentaVencida;
    m_agregando = false;
    m_cuentaVencida.reset();
    const auto activa = m_cuentas->activa();
    m_servidor = activa ? std::optional<QString>(activa->servidor()) : std::nullopt;

    // agregarCuenta leaves the client and person in place, so going back to a live session only
    // flips the state and needs no request.
    if (m_cliente) {
        m_estado = Estado::adentro;
        avisar();
        co_return;
    }

    std::optional<CuentaNas> otra;
    for (const CuentaNas &cuenta : m_cuentas->lista()) {
        // The expired account may still have a stored session; without this test volver could lead
        // straight back to it.
        if (m_cuentas->tieneSesion(cuenta) && !(recordada && recordada->id() == cuenta.id())) {
            otra = cuenta;
            break;
        }
    }
    if (!otra) {
        avisar();
        co_return;
    }
    bool fallo = false;
    try {
        co_await cambiarA(*otra);
    } catch (const std::exception &error) {
        qCDebug(registroEntrada) << "Docs: no se pudo:" << error.what();
        fallo = true;
    }
    // The flag was cleared at the start; a failed switch puts it back so the sign-in screen stays
    // in its adding mode.
    if (yo && fallo) {
        m_agregando = true;
        avisar();
    }
}

bool SesionNas::puedeVolver() const
{
    if (m_cliente)
        return true;
    // Applies the same test as the search in volver; change both together, or the way back may be
    // offered with nowhere to go.
    for (const CuentaNas &cuenta : m_cuentas->lista()) {
        if (m_cuentas->tieneSesion(cuenta) && !(m_cuentaVencida && m_cuentaVencida->id() == cuenta.id()))
            return true;
    }
    return false;
}

void SesionNas::agregarCuenta()
{
    // m_cliente and m_persona are deliberately untouched: they are what volver returns to.
    m_agregando = true;
    m_cuentaVencida.reset();
    m_servidor.reset();
    m_estado = Estado::afuera;
    avisar();
}

QCoro::Task<> SesionNas::salir()
{
    QPointer<SesionNas> yo(this);
    if (const auto activa = m_cuentas->activa()) {
        co_await cerrarCuenta(*activa);
        co_return;
    }
    // A client with no active account has nothing to remove from the store, so its session is
    // ended directly; the local copy keeps it alive during the wait.
    if (const std::shared_ptr<ClienteNas> cliente = m_cliente) {
        co_await cliente->salir();
        if (!yo)
            co_return;
    }
    afuera();
}

QCoro::Task<std::optional<CuentaNas>> SesionNas::cerrarCuenta(CuentaNas cuenta)
{
    QPointer<SesionNas> yo(this);
    const auto cuentas = m_cuentas;
    const auto activa = cuentas->activa();
    // Both facts are taken before quitar changes the list and the active account.
    const bool esActiva = activa && activa->id() == cuenta.id();
    const bool unica = cuentas->lista().size() < 2;

    std::shared_ptr<ClienteNas> cliente = esActiva ? m_cliente : cuentas->clienteAbierto(cuenta);
    if (!cliente && cuentas->tieneSesion(cuenta)) {
        // A client is opened just to end the session on the NAS; if that fails, the account is
        // still removed locally.
        try {
            cliente = co_await cuentas->clienteDe(cuenta);
        } catch (const std::exception &error) {
            qCDebug(registroEntrada) << "Docs: no se pudo:" << error.what();
        }
        if (!yo)
            co_return std::nullopt;
    }

    // Prefers the first other account with a session, then any other. Closing A among A, B without
    // a session and C with one gives C; if C had none either, B is chosen and cambiarA opens its
    // sign-in.
    std::optional<CuentaNas> siguiente;
    for (const CuentaNas &otra : cuentas->lista()) {
        if (otra.id() != cuenta.id() && cuentas->tieneSesion(otra)) {
            siguiente = otra;
            break;
        }
    }
    if (!siguiente) {
        for (const CuentaNas &otra : cuentas->lista()) {
            if (otra.id() != cuenta.id()) {
                siguiente = otra;
                break;
            }
        }
    }

    // Kept so a failed removal can put the active account back.
    const Estado estadoAntes = m_estado;
    const std::optional<PersonaNas> personaAntes = m_persona;
    if (esActiva) {
        // Shows the destination during the removal and also makes cambiarA ignore other requests
        // meanwhile.
        if (!unica)
            m_cambiandoA = siguiente;
        dejarLaActiva();
        avisar();
    }

    std::exception_ptr falla;
    try {
        co_await cuentas->quitar(cuenta, unica);
    } catch (...) {
        falla = std::current_exception();
    }
    if (!yo)
        co_return std::nullopt;
    if (falla) {
        // Nothing was removed: the account is shown again as it was.
        m_cambiandoA.reset();
        // Only a session that was on screen is restored; one behind the sign-in screen, or without
        // a client, is just announced.
        if (esActiva && cliente && estadoAntes == Estado::adentro) {
            m_persona = personaAntes;
            ponerAdentro(cliente);
        } else {
            avisar();
        }
        std::rethrow_exception(falla);
    }
    // Comes after the removal, since a failed removal needs this session still valid; not awaited,
    // so a slow NAS does not delay the next account.
    if (cliente)
        salirSinEsperar(cliente);

    std::optional<CuentaNas> resultado;
    if (!unica && !cuentas->lista().isEmpty() && siguiente) {
        if (esActiva) {
            // Must be cleared first, or cambiarA would take this for a running switch and return
            // at once.
            m_cambiandoA.reset();
            bool fallo = false;
            try {
                co_await cambiarA(*siguiente);
            } catch (const std::exception &error) {
                qCDebug(registroEntrada) << "Docs: no se pudo:" << error.what();
                fallo = true;
            }
            if (!yo)
                co_return std::nullopt;
            // The sign-in screen then starts from the next account's address.
            if (fallo) {
                m_servidor = siguiente->servidor();
                m_estado = Estado::afuera;
                avisar();
            }
        } else {
            avisar();
        }
        // Read from the store again rather than taken from siguiente, because the switch may not
        // have gone through.
        resultado = cuentas->activa();
    } else {
        m_cambiandoA.reset();
        afuera();
    }
    co_return resultado;
}
