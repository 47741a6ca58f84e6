#pragma once

#include "docs_ondrel/api/cliente_casa.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <utility>

// A list that a settings screen asks the household API for: pending until the answer comes, and
// empty with `error` when the request failed. Asking again drops the answer to an earlier request
// still on its way, so a slow old answer never replaces a newer one. It lives inside the object
// that shows it (`dueno`), and nothing is taken in once that object is gone.
template <typename T>
class CargaDeLista
{
public:
    // Which request to send, given the client it goes through.
    using Pedido = std::function<QCoro::Task<QList<T>>(ClienteCasa &)>;

    bool cargando() const { return m_cargando; }
    bool error() const { return m_error; }
    const QList<T> &lista() const { return m_lista; }

    // Marks the list pending and sends `pedido`; `listo` runs once this request's answer (or its
    // failure) has been taken in, and not at all when a newer request or `poner` came first.
    void pedir(QObject *dueno, ClienteCasa casa, Pedido pedido, std::function<void()> listo)
    {
        m_cargando = true;
        m_error = false;
        esperar(QPointer<QObject>(dueno), this, std::move(casa), std::move(pedido), std::move(listo),
                ++m_vuelta);
    }

    // A list fetched some other way becomes the answer; a request still on its way is dropped.
    void poner(QList<T> lista)
    {
        ++m_vuelta;
        m_lista = std::move(lista);
        m_cargando = false;
        m_error = false;
    }

private:
    static QCoro::Task<> esperar(QPointer<QObject> dueno, CargaDeLista *carga, ClienteCasa casa,
                                 Pedido pedido, std::function<void()> listo, int vuelta)
    {
        QList<T> lista;
        bool fallo = false;
        try {
            lista = co_await pedido(casa);
        } catch (...) {
            fallo = true;
        }
        if (!dueno || vuelta != carga->m_vuelta)
            co_return;
        carga->m_lista = fallo ? QList<T>{} : std::move(lista);
        carga->m_error = fallo;
        carga->m_cargando = false;
        listo();
    }

    bool m_cargando = true;
    bool m_error = false;
    QList<T> m_lista;
    int m_vuelta = 0;
};
