/*
 * Checks the client's base address before handing sign-in to LlaveNativa; the check runs inside
 * the coroutine, so its failure arrives through the task.
 */
#include "entrada/llave/llave.h"

#include "entrada/llave/llave_nativa.h"

namespace {

QCoro::Task<ClienteNas::Sesion> entrarSiSirve(ClienteNas &cliente, std::shared_ptr<VentanaWeb> ventana)
{
    if (!LlaveDelAparato::sirve(cliente.base()))
        throw ErrorNas(QStringLiteral("llave_pide_https"), 0);
    co_return co_await LlaveNativa::entrar(cliente, std::move(ventana));
}

} // namespace

LlaveDelAparato::LlaveDelAparato(std::shared_ptr<VentanaWeb> ventana)
    : m_ventana(std::move(ventana))
{
}

bool LlaveDelAparato::sirve(const QUrl &direccion)
{
    return direccion.scheme() == QLatin1String("https")
        || direccion.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0;
}

QCoro::Task<ClienteNas::Sesion> LlaveDelAparato::entrar(ClienteNas &cliente) const
{
    return entrarSiSirve(cliente, m_ventana);
}
