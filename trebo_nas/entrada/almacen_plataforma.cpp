#include "entrada/almacen_plataforma.h"

#include "entrada/almacen_en_partes.h"
#include "entrada/almacen_llavero.h"

namespace {

std::shared_ptr<AlmacenNas> deEstaPlataforma(QString servicio)
{
    auto llavero = std::make_shared<AlmacenLlavero>(std::move(servicio));
#ifdef Q_OS_WIN
    // CRED_MAX_CREDENTIAL_BLOB_SIZE: what one credential holds, in bytes of the UTF-8 text.
    constexpr int limiteDeUnaCredencial = 5 * 512;
    return std::make_shared<AlmacenEnPartes>(std::move(llavero), limiteDeUnaCredencial);
#else
    return llavero;
#endif
}

} // namespace

AlmacenPlataforma::AlmacenPlataforma(QString servicio)
    : m_almacen(deEstaPlataforma(std::move(servicio)))
{
}

// Each operation holds the store it runs on, so that it may outlive this object.

QCoro::Task<std::optional<QString>> AlmacenPlataforma::leer(QString clave)
{
    const std::shared_ptr<AlmacenNas> almacen = m_almacen;
    co_return co_await almacen->leer(clave);
}

QCoro::Task<> AlmacenPlataforma::escribir(QString clave, QString valor)
{
    const std::shared_ptr<AlmacenNas> almacen = m_almacen;
    co_await almacen->escribir(clave, valor);
}

QCoro::Task<> AlmacenPlataforma::borrar(QString clave)
{
    const std::shared_ptr<AlmacenNas> almacen = m_almacen;
    co_await almacen->borrar(clave);
}
