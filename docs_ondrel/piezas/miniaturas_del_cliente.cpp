/*
 * Supplies the fetching step of the base class's queue by passing it on to the session's client.
 */
#include "docs_ondrel/piezas/miniaturas_del_cliente.h"

#include "docs_ondrel/api/cliente_docs.h"

#include <stdexcept>

MiniaturasDelCliente::MiniaturasDelCliente(ClienteDocs *cliente, QString nas, std::shared_ptr<CacheDeMiniaturas> cache,
                                           QObject *padre)
    : FuenteDeMiniaturas(std::move(nas), std::move(cache), padre)
    , m_cliente(cliente)
{
}

QCoro::Task<QByteArray> MiniaturasDelCliente::traer(QString ruta, int lado, QPointer<Corte> corte)
{
    // The client may be destroyed before this object. As this is not an `ErrorDocs`, `cumplir`
    // does not mark the picture as refused and it can be asked for later.
    if (!m_cliente)
        throw std::runtime_error("sin cliente");
    QCoro::Task<QByteArray> pedida = m_cliente->miniatura(ruta, lado, corte);
    QByteArray bytes = co_await std::move(pedida);
    co_return bytes;
}
