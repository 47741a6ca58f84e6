/*
 * Imitates asynchronous secure storage over one map. The coroutines copy the shared state pointer,
 * wait for the event loop, then check the refusal flags and touch the map; valor and poner reach
 * the same map at once.
 */
#include "entrada/almacen_en_memoria.h"

#include "entrada/error_almacen.h"

#include <QCoro/QCoroTimer>

using namespace std::chrono_literals;

QCoro::Task<std::optional<QString>> AlmacenEnMemoria::leer(QString clave)
{
    // Taken before the wait: this object may be gone afterwards, so the rest uses only the copy.
    const auto estado = m_estado;
    co_await QCoro::sleepFor(0ms);
    if (estado->negarLectura)
        throw ErrorAlmacen(clave, QStringLiteral("lectura negada"));
    const auto it = estado->valores.constFind(clave);
    co_return it == estado->valores.cend() ? std::nullopt : std::optional<QString>(*it);
}

QCoro::Task<> AlmacenEnMemoria::escribir(QString clave, QString valor)
{
    const auto estado = m_estado;
    co_await QCoro::sleepFor(0ms);
    // Checked after the wait, so a refusal set while the write is pending still stops it.
    if (estado->niega(clave))
        throw ErrorAlmacen(clave, QStringLiteral("escritura negada"));
    estado->valores.insert(clave, valor);
}

QCoro::Task<> AlmacenEnMemoria::borrar(QString clave)
{
    const auto estado = m_estado;
    co_await QCoro::sleepFor(0ms);
    if (estado->niega(clave))
        throw ErrorAlmacen(clave, QStringLiteral("borrado negado"));
    estado->valores.remove(clave);
}

std::optional<QString> AlmacenEnMemoria::valor(const QString &clave) const
{
    const auto it = m_estado->valores.constFind(clave);
    if (it == m_estado->valores.cend())
        return std::nullopt;
    return *it;
}

void AlmacenEnMemoria::poner(const QString &clave, const QString &valor)
{
    m_estado->valores.insert(clave, valor);
}
