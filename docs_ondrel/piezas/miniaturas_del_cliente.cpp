#include "docs_ondrel/piezas/miniaturas_del_cliente.h"

#include "docs_ondrel/api/cliente_docs.h"

#include <stdexcept>

MiniaturasDelCliente::MiniaturasDelCliente(ClienteDocs *cliente, QObject *padre)
    : FuenteDeMiniaturas(padre)
    , m_cliente(cliente)
{
}

QCoro::Task<QUrl> MiniaturasDelCliente::direccionDeMiniatura(QString ruta, int lado)
{
    if (!m_cliente)
        throw std::runtime_error("sin cliente");
    co_return co_await m_cliente->direccionDeMiniatura(std::move(ruta), lado);
}
