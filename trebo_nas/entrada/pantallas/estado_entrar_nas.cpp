/*
 * Drives the sign-in form: setters keep the fields, and the buttons start coroutines that settle
 * on an address, find out whether the NAS is new and sign in through the session. m_entrando is
 * the gate they share: while it is set, entrar, conLlave, olvideLaClave, volver and buscarDeNuevo
 * do nothing. Titles and flags are worked out when read, so a change of state has to emit cambio
 * for QML to read them again. The screen may be destroyed during a wait, so a coroutine that
 * touches members after a co_await checks a QPointer to this object first.
 */
#include "entrada/pantallas/estado_entrar_nas.h"

#include "entrada/direcciones_de_entrada.h"
#include "entrada/llave/ventana_del_sistema.h"
#include "entrada/pantallas/estado_fila_del_nas.h"
#include "entrada/pantallas/registro_pantallas.h"
#include "entrada/pantallas/textos_de_entrar.h"
#include "entrada/sesion_nas.h"
#include "tema/vibracion.h"


namespace {

// Runs work whose failures were already told to the person, or do not matter to them.
QCoro::Task<> sinFallar(QCoro::Task<> tarea)
{
    try {
        // The callers drop the task they get back; it runs on by itself, so an exception not
        // caught here would reach nobody.
        co_await std::move(tarea);
    } catch (const ErrorNas &error) {
        qCDebug(registroPantallas) << "Docs: no se pudo:" << error.texto();
    } catch (const std::exception &error) {
        qCDebug(registroPantallas) << "Docs: no se pudo:" << error.what();
    }
}

bool enBlanco(const QString &texto)
{
    return texto.trimmed().isEmpty();
}

constexpr qsizetype largoMinimoDeClave = 8;

} // namespace

EstadoEntrarNas::EstadoEntrarNas(QObject *parent)
    : QObject(parent)
    , m_fila(new EstadoFilaDelNas(this))
{
    // The destructor and esperandoNavegador use the window without a check, so it has to be there
    // from the start.
    ponerVentana(ventanaDelSistema::ventana());
}

EstadoEntrarNas::~EstadoEntrarNas()
{
    // Nobody is left to finish a sign-in waiting in the browser.
    m_ventana->cancelar();
    if (m_direcciones)
        m_direcciones->cerrar();
    if (m_respuestaSegura) {
        // A passkey sign-in still waiting for the dialog takes the empty address as no choice and
        // ends.
        m_respuestaSegura->addResult(QUrl());
        m_respuestaSegura->finish();
    }
}

void EstadoEntrarNas::ponerSesion(SesionNas *sesion)
{
    if (m_sesion == sesion)
        return;
    if (m_sesion)
        disconnect(m_sesion, nullptr, this, nullptr);
    if (m_direcciones) {
        // The row lets go of the discovery before it is closed and deleted, and falls back to what
        // it shows without one.
        m_fila->ponerDirecciones(nullptr);
        m_direcciones->cerrar();
        m_direcciones.reset();
    }
    m_sesion = sesion;
    if (m_sesion) {
        // The titles and puedeVolver are read from the session, so its changes are passed straight
        // on.
        connect(m_sesion, &SesionNas::cambio, this, &EstadoEntrarNas::cambio);
        m_direcciones = std::make_unique<DireccionesDeEntrada>(m_sesion);
        m_fila->ponerDirecciones(m_direcciones.get());
        // Not passed straight on like the session's changes: a newly chosen address must also be
        // checked for being a new NAS.
        connect(m_direcciones.get(), &DireccionesDeEntrada::cambio, this, &EstadoEntrarNas::alCambiarDireccion);
    }
    Q_EMIT sesionChanged();
    avisar();
}

void EstadoEntrarNas::ponerSubtituloDeLaPortada(const QString &texto)
{
    if (texto == m_subtituloDeLaPortada)
        return;
    m_subtituloDeLaPortada = texto;
    avisar();
}

void EstadoEntrarNas::ponerDireccion(const QString &texto)
{
    // An equal value emits nothing, so a QML binding that writes back what it has just read does
    // not go round in circles.
    if (texto == m_direccion)
        return;
    m_direccion = texto;
    avisar();
}

void EstadoEntrarNas::ponerNombre(const QString &texto)
{
    if (texto == m_nombre)
        return;
    m_nombre = texto;
    // Typing clears only this field's own message; the one under the form stays until an action
    // replaces or clears it.
    m_errorNombre.clear();
    avisar();
}

void EstadoEntrarNas::ponerCorreo(const QString &texto)
{
    if (texto == m_correo)
        return;
    m_correo = texto;
    m_errorCorreo.clear();
    avisar();
}

void EstadoEntrarNas::ponerClave(const QString &texto)
{
    if (texto == m_clave)
        return;
    m_clave = texto;
    m_errorClave.clear();
    avisar();
}

void EstadoEntrarNas::ponerMostrarClave(bool mostrar)
{
    if (mostrar == m_mostrarClave)
        return;
    m_mostrarClave = mostrar;
    avisar();
}

QString EstadoEntrarNas::titulo() const
{
    // The order decides when several situations hold: a new NAS goes before an expired account,
    // and that before adding one. subtitulo tests in the same order, so that both lines speak of
    // the same situation.
    if (m_primera)
        return TextosDeEntrar::tituloPrimera();
    if (m_sesion && m_sesion->cuentaVencida())
        return TextosDeEntrar::tituloVencida();
    if (m_sesion && m_sesion->agregando())
        return TextosDeEntrar::tituloAgregando();
    return TextosDeEntrar::tituloDeSiempre();
}

QString EstadoEntrarNas::subtitulo() const
{
    if (m_primera)
        return TextosDeEntrar::subtituloPrimera();
    if (m_sesion && m_sesion->cuentaVencida())
        return TextosDeEntrar::subtituloVencida(m_sesion->cuentaVencida()->nombreDelNas());
    if (m_sesion && m_sesion->agregando())
        return TextosDeEntrar::subtituloAgregando();
    return m_subtituloDeLaPortada;
}

bool EstadoEntrarNas::conFilaDelNas() const
{
    return m_direcciones && (m_direcciones->buscando() || m_direcciones->elegida());
}

bool EstadoEntrarNas::puedeVolver() const
{
    return m_sesion && m_sesion->puedeVolver();
}

void EstadoEntrarNas::arrancar()
{
    // Only the first call with a session counts. A call made before ponerSesion leaves the mark
    // unset, so a later one still starts the discovery.
    if (m_arrancado || !m_sesion)
        return;
    m_arrancado = true;
    if (const auto &vencida = m_sesion->cuentaVencida())
        ponerCorreo(vencida->usuario());
    // m_direcciones exists here, because ponerSesion makes it together with the session.
    sinFallar(m_direcciones->arrancar());
}

void EstadoEntrarNas::entrar()
{
    // entrarAhora sets the flag before its first wait, so a second press while it runs starts
    // nothing.
    if (!m_entrando)
        sinFallar(entrarAhora());
}

void EstadoEntrarNas::conLlave()
{
    if (!m_entrando)
        conLlaveYAvisar();
}

void EstadoEntrarNas::olvideLaClave()
{
    // The hint uses the error line but is not counted in m_fallos, so the form does not shake.
    if (!m_entrando)
        ponerError(TextosDeEntrar::olvido());
}

void EstadoEntrarNas::volver()
{
    if (puedeVolver() && !m_entrando)
        sinFallar(m_sesion->volver());
}

void EstadoEntrarNas::buscarDeNuevo()
{
    if (m_direcciones && !m_entrando)
        sinFallar(m_direcciones->buscarDeNuevo());
}

void EstadoEntrarNas::alCambiarDireccion()
{
    // While signing in, the sign-in itself asks whether the NAS is new.
    const std::optional<QUrl> elegida = m_direcciones ? m_direcciones->elegida() : std::nullopt;
    // m_averiguada holds the last address asked about. It is set before the request goes out, so
    // further changes from the discovery while the answer is pending do not ask again about the
    // same address.
    if (elegida && !m_entrando && !mismaDireccion(*elegida, m_averiguada)) {
        m_averiguada = elegida;
        sinFallar(averiguarSinEsperar(*elegida));
    }
    avisar();
}

// Drops the answer, since sinFallar takes a task without a value; what counts here is the effect
// on m_primera.
QCoro::Task<> EstadoEntrarNas::averiguarSinEsperar(QUrl direccion)
{
    co_await averiguarPrimera(std::move(direccion));
}

QCoro::Task<bool> EstadoEntrarNas::averiguarPrimera(QUrl direccion)
{
    QPointer<EstadoEntrarNas> yo(this);
    const QPointer<SesionNas> sesion = m_sesion;
    if (!sesion)
        co_return false;
    const bool nueva = co_await sesion->primeraVez(direccion);
    // An answer of no does not clear m_primera; entrarAhora does that when the NAS reports
    // ya_hay_cuenta. A failed request leaves it as it was and reaches the caller as an exception.
    if (nueva && yo && !m_primera) {
        m_primera = true;
        avisar();
    }
    co_return nueva;
}

QCoro::Task<std::optional<QUrl>> EstadoEntrarNas::servidorParaEntrar()
{
    if (!m_direcciones)
        co_return std::nullopt;
    // An address already chosen goes before the typed text, which is tried only when there is none
    // and the search is over.
    if (m_direcciones->elegida())
        co_return m_direcciones->elegida();
    if (m_direcciones->buscando()) {
        ponerError(TextosDeEntrar::buscando());
        co_return std::nullopt;
    }

    QPointer<EstadoEntrarNas> yo(this);
    // Watched apart from this object, since ponerSesion can delete the discovery while the screen
    // lives on.
    QPointer<DireccionesDeEntrada> direcciones(m_direcciones.get());
    const DireccionEscrita escrita = co_await direcciones->usarEscrita(m_direccion);
    if (!yo || !direcciones)
        co_return std::nullopt;
    switch (escrita) {
    case DireccionEscrita::lista:
        co_return direcciones->elegida();
    case DireccionEscrita::invalida:
        ponerError(TextosDeEntrar::direccionInvalida());
        break;
    case DireccionEscrita::noContesta:
        ponerError(TextosDeEntrar::noContesta());
        break;
    }
    co_return std::nullopt;
}

bool EstadoEntrarNas::validar()
{
    // The three checks run without an early exit, so one attempt marks each field that needs
    // attention, and a field now right loses its old message.
    m_errorNombre = m_primera && enBlanco(m_nombre) ? TextosDeEntrar::campoVacio() : QString();
    m_errorCorreo = enBlanco(m_correo) ? TextosDeEntrar::campoVacio() : QString();
    // For the first administrator 7 characters are too few and 8 are enough; for an existing
    // account any password that is not blank goes to the NAS.
    if (m_primera)
        m_errorClave = m_clave.size() < largoMinimoDeClave ? TextosDeEntrar::claveCorta() : QString();
    else
        m_errorClave = enBlanco(m_clave) ? TextosDeEntrar::campoVacio() : QString();
    avisar();
    return m_errorNombre.isEmpty() && m_errorCorreo.isEmpty() && m_errorClave.isEmpty();
}

QCoro::Task<> EstadoEntrarNas::entrarAhora()
{
    if (!m_sesion)
        co_return;
    if (!validar()) {
        fallo();
        co_return;
    }
    QPointer<EstadoEntrarNas> yo(this);
    const QPointer<SesionNas> sesion = m_sesion;

    // Trying a typed address takes a moment; the buttons wait with it.
    ponerEntrando(true);
    const std::optional<QUrl> direccion = co_await servidorParaEntrar();
    if (!yo)
        co_return;
    if (!direccion) {
        ponerEntrando(false);
        fallo();
        co_return;
    }

    // Cleared only now, because servidorParaEntrar may have left its own message when it gave no
    // address.
    ponerError({});
    // Noted before the question below: ponerEntrando(false) runs alCambiarDireccion, which would
    // otherwise ask about this same address once more.
    m_averiguada = direccion;
    try {
        if (!m_primera) {
            const bool nueva = co_await averiguarPrimera(*direccion);
            if (!yo)
                co_return;
            // The form has just changed to the first administrator's, with a name to fill in, so
            // this attempt stops without counting as a failure and the person presses again.
            if (nueva) {
                ponerEntrando(false);
                co_return;
            }
        }
        if (!sesion)
            co_return;
        // Arguments are made before the co_await: GCC 12 destroys temporaries made inside one twice.
        const QString nombre = m_nombre.trimmed();
        const QString correo = m_correo.trimmed();
        // The name and the mail lose their outer spaces; the password goes exactly as typed, since
        // a space may belong to it.
        const QString clave = m_clave;
        if (m_primera)
            co_await sesion->crearPrimera(*direccion, nombre, correo, clave);
        else
            co_await sesion->entrar(*direccion, correo, clave);
        Vibracion::instancia()->confirmado();
    } catch (const ErrorNas &error) {
        if (!yo)
            co_return;
        qCDebug(registroPantallas) << "Docs: no se pudo:" << error.texto();
        fallo();
        // An account exists after all, so the form returns to the ordinary sign-in and the next
        // attempt asks primeraVez again.
        if (error.codigo() == QLatin1String("ya_hay_cuenta"))
            m_primera = false;
        ponerError(TextosDeEntrar::deCodigo(error.codigo()));
    } catch (const std::exception &error) {
        if (!yo)
            co_return;
        qCDebug(registroPantallas) << "Docs: no se pudo:" << error.what();
        fallo();
        ponerError(TextosDeEntrar::sinConexion());
    }
    if (yo)
        ponerEntrando(false);
}

void EstadoEntrarNas::fallo()
{
    // A count and not a flag: the same error twice in a row leaves m_error unchanged, yet the form
    // has to shake again.
    ++m_fallos;
    avisar();
}

void EstadoEntrarNas::ponerError(const QString &error)
{
    if (error == m_error)
        return;
    m_error = error;
    avisar();
}

void EstadoEntrarNas::ponerEntrando(bool entrando)
{
    if (entrando == m_entrando)
        return;
    m_entrando = entrando;
    // The row and the address sheet read this state through fija and offer no change of address
    // meanwhile.
    if (m_direcciones)
        m_direcciones->fijar(entrando);
    avisar();
    // m_entrando must already be false at this point, because alCambiarDireccion asks nothing
    // while it is set.
    if (!entrando)
        alCambiarDireccion(); // a choice made meanwhile is checked now
}
