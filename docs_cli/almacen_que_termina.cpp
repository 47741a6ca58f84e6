/*
 * Forwards each storage operation to the real storage while a counter tracks how many are still
 * running, and emits libre when it returns to zero.
 */
#include "almacen_que_termina.h"

#include <QPointer>

class AlmacenQueTermina::EnCurso
{
public:
    explicit EnCurso(AlmacenQueTermina *almacen)
        : m_almacen(almacen)
    {
        ++m_almacen->m_pendientes;
    }
    // The QPointer lets an operation finish after the store was destroyed: it then counts and
    // signals nothing.
    ~EnCurso()
    {
        if (m_almacen && --m_almacen->m_pendientes == 0)
            Q_EMIT m_almacen->libre();
    }
    EnCurso(const EnCurso &) = delete;
    EnCurso &operator=(const EnCurso &) = delete;

private:
    QPointer<AlmacenQueTermina> m_almacen;
};

AlmacenQueTermina::AlmacenQueTermina(std::shared_ptr<AlmacenNas> real)
    : m_real(std::move(real))
{
}

QCoro::Task<std::optional<QString>> AlmacenQueTermina::leer(QString clave)
{
    // Declared first, so it is destroyed last, also when an exception leaves the coroutine. The
    // local copy of the pointer keeps the real storage alive while suspended, even if this object
    // goes away.
    const EnCurso enCurso(this);
    const std::shared_ptr<AlmacenNas> real = m_real;
    co_return co_await real->leer(std::move(clave));
}

QCoro::Task<> AlmacenQueTermina::escribir(QString clave, QString valor)
{
    const EnCurso enCurso(this);
    const std::shared_ptr<AlmacenNas> real = m_real;
    co_await real->escribir(std::move(clave), std::move(valor));
}

QCoro::Task<> AlmacenQueTermina::borrar(QString clave)
{
    const EnCurso enCurso(this);
    const std::shared_ptr<AlmacenNas> real = m_real;
    co_await real->borrar(std::move(clave));
}
