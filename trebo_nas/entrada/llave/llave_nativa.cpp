/*
 * Runs one sign-in from challenge to session: it opens the page, waits for the callback, then
 * trades the code it carries. The verifier stays in this coroutine and its challenge goes in the
 * page address, so the exchange must use the same verifier. The client is held by reference and
 * has to outlive the task.
 */
#include "entrada/llave/llave_nativa.h"

#include "entrada/llave/registro_llave.h"
#include "red/cliente_llaves.h"

#include <QUrlQuery>

QCoro::Task<ClienteNas::Sesion> LlaveNativa::entrar(ClienteNas &cliente, std::shared_ptr<VentanaWeb> ventana)
{
    const QString verificador = LlavesDelCliente::verificadorNuevo();
    const QUrl pagina = LlavesDelCliente::paginaDeLlave(
        cliente, {{QStringLiteral("accion"), QStringLiteral("entrar")},
                  {QStringLiteral("reto"), LlavesDelCliente::retoDe(verificador)}});

    const VentanaWeb::Resultado resultado = co_await ventana->abrir(pagina, cliente.app().esquema);
    switch (resultado.fin) {
    case VentanaWeb::Fin::cancelada:
        throw ErrorNas(QStringLiteral("cancelada"), 0);
    case VentanaWeb::Fin::fallo:
        throw ErrorNas(QStringLiteral("llave_no_anda"), 0);
    case VentanaWeb::Fin::llego:
        break;
    }

    const QUrlQuery consulta(resultado.direccion);
    // Checked before "codigo": a callback carrying both counts as a failure, and its code is not
    // exchanged.
    if (consulta.hasQueryItem(QStringLiteral("error"))) {
        const QString codigo = consulta.queryItemValue(QStringLiteral("error"), QUrl::FullyDecoded);
        qCDebug(registroLlave) << "la página de la llave contestó" << codigo;
        throw ErrorNas(codigo, 0);
    }
    if (consulta.hasQueryItem(QStringLiteral("codigo"))) {
        const QString codigo = consulta.queryItemValue(QStringLiteral("codigo"), QUrl::FullyDecoded);
        co_return co_await LlavesDelCliente::canjearLlave(cliente, codigo, verificador);
    }
    throw ErrorNas(QStringLiteral("llave_no_valio"), 0);
}
