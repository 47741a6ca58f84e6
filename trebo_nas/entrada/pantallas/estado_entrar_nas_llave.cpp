// The passkey part of the sign-in screen: the address a passkey can work on, the sign-in through
// the web window, and the dialog about the secure address when the NAS is reached over http.
#include "entrada/pantallas/estado_entrar_nas.h"

#include "entrada/direcciones_de_entrada.h"
#include "entrada/llave/llave_segura.h"
#include "entrada/pantallas/registro_pantallas.h"
#include "entrada/pantallas/textos_de_entrar.h"
#include "entrada/sesion_nas.h"
#include "tema/vibracion.h"

#include <QCoro/QCoroFuture>

namespace {

// The passkey way of signing in, for the session's common sign-in path.
QCoro::Task<ClienteNas::Sesion> entrarConLlave(std::shared_ptr<VentanaWeb> ventana, std::shared_ptr<ClienteNas> cliente)
{
    // The coroutine holds its own share of the window and the client, so both last until the
    // sign-in ends even if the screen is gone.
    const LlaveDelAparato llave(std::move(ventana));
    co_return co_await llave.entrar(*cliente);
}

} // namespace

// `ventana` must not be null, as the other methods use it unchecked. The old window is
// disconnected, so only the current one refreshes esperandoNavegador.
void EstadoEntrarNas::ponerVentana(std::shared_ptr<VentanaWeb> ventana)
{
    if (m_ventana)
        disconnect(m_ventana.get(), nullptr, this, nullptr);
    m_ventana = std::move(ventana);
    connect(m_ventana.get(), &VentanaWeb::esperandoChanged, this, &EstadoEntrarNas::avisar);
    avisar();
}

void EstadoEntrarNas::abrirPaginaDeNuevo()
{
    m_ventana->abrirDeNuevo();
}

void EstadoEntrarNas::cancelarLlave()
{
    m_ventana->cancelar();
}

void EstadoEntrarNas::responderDireccionSegura(const QUrl &elegida)
{
    // With no question open the answer is ignored, so a dialog that reports its closing twice has
    // no effect the second time.
    if (!m_respuestaSegura)
        return;
    // Taken out of the member before it is finished, so each promise is answered once and the
    // member is free for a new question.
    const auto respuesta = std::exchange(m_respuestaSegura, nullptr);
    respuesta->addResult(elegida);
    respuesta->finish();
}

QCoro::Task<> EstadoEntrarNas::conLlaveYAvisar()
{
    QPointer<EstadoEntrarNas> yo(this);
    const bool mostrar = co_await conLlaveAhora();
    if (yo)
        Q_EMIT llaveTerminada(mostrar);
}

QCoro::Task<bool> EstadoEntrarNas::conLlaveAhora()
{
    QPointer<EstadoEntrarNas> yo(this);
    const QPointer<SesionNas> sesion = m_sesion;
    // A round either ends the coroutine or, once the person has picked an address in the dialog,
    // starts over with that one. It also ends when the session is gone.
    while (sesion) {
        ponerEntrando(true);
        std::optional<QUrl> direccion = co_await servidorParaEntrar();
        if (!yo)
            co_return false;
        ponerEntrando(false);
        if (!direccion) {
            fallo();
            co_return true;
        }
        // When passkeys cannot work on the chosen address, the one conCandado gives takes its
        // place without asking; the dialog is only for when that does not serve either.
        if (!LlaveDelAparato::sirve(*direccion) && m_direcciones->conCandado())
            direccion = m_direcciones->conCandado();

        if (LlaveDelAparato::sirve(*direccion)) {
            ponerEntrando(true);
            ponerError({});
            bool mostrar = false;
            try {
                // Captures the window and not this object, so the function stays valid if the
                // screen is destroyed during the sign-in.
                SesionNas::FormaDeEntrar conLaLlave = [ventana = m_ventana](std::shared_ptr<ClienteNas> cliente) {
                    return entrarConLlave(ventana, std::move(cliente));
                };
                co_await sesion->abrir(*direccion, std::move(conLaLlave));
                Vibracion::instancia()->confirmado();
            } catch (const ErrorNas &error) {
                qCDebug(registroPantallas) << "Docs: no se pudo:" << error.texto();
                // An error without a text for the person leaves the form quiet: no message, no
                // counted failure, and false for llaveTerminada.
                if (const std::optional<QString> mensaje = LlaveSegura::textoDeErrorDeLlave(error); mensaje && yo) {
                    fallo();
                    ponerError(*mensaje);
                    mostrar = true;
                }
            } catch (const std::exception &error) {
                qCDebug(registroPantallas) << "Docs: no se pudo:" << error.what();
                if (yo) {
                    fallo();
                    ponerError(TextosDeEntrar::sinConexion());
                    mostrar = true;
                }
            }
            if (yo)
                ponerEntrando(false);
            co_return mostrar;
        }

        ponerEntrando(true);
        const std::optional<QString> anunciada = co_await sesion->direccionSegura(*direccion);
        if (!yo)
            co_return false;
        // The flag is down while the dialog is open, since the wait is now for the person and not
        // for the NAS.
        ponerEntrando(false);
        const QUrl elegida = co_await preguntarDireccionSegura(anunciada);
        // Empty means that the dialog was closed without a choice or that a newer question took
        // its place; either way it ends without a message.
        if (!yo || elegida.isEmpty())
            co_return false;
        ponerError({});
        // Handed to the discovery, where servidorParaEntrar looks first in the next round.
        m_direcciones->usar(elegida);
    }
    co_return false;
}

QCoro::Task<QUrl> EstadoEntrarNas::preguntarDireccionSegura(std::optional<QString> anunciada)
{
    const LlaveSegura::Cuadro cuadro = LlaveSegura::explicarDireccionSegura(anunciada);
    // A question still open is answered with no address, so the coroutine waiting for it ends
    // instead of losing its promise. This can happen because m_entrando is false during the
    // dialog.
    responderDireccionSegura({});
    m_respuestaSegura = std::make_shared<QPromise<QUrl>>();
    m_respuestaSegura->start();
    // Taken before the signal goes out: a handler may answer at once, and responderDireccionSegura
    // then empties the member.
    const QFuture<QUrl> respuesta = m_respuestaSegura->future();
    Q_EMIT explicarDireccionSegura(cuadro.titulo, cuadro.texto, cuadro.boton,
                                   cuadro.direccion ? textoDeDireccion(*cuadro.direccion) : QString());
    co_return co_await respuesta;
}
