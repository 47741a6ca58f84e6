/*
 * Builds one account's client and upload queue and ties their lifetime to the scope.
 */
#include "docs_ondrel/piezas/alcance_docs.h"

// Members initialize in declaration order: the queue needs m_cliente first, and reads cuenta
// before it is moved into m_cuenta.
AlcanceDocs::AlcanceDocs(ClienteNasDocs *nas, Preferencias *preferencias, QString cuenta,
                         PlataformaDocs plataforma, QObject *parent)
    : QObject(parent)
    , m_cliente(new ClienteDocs(nas, this))
    , m_subidas(new Subidas(m_cliente, cuenta, this))
    , m_preferencias(preferencias)
    , m_cuenta(std::move(cuenta))
    , m_plataforma(std::move(plataforma))
{
    m_subidas->restaurar();
}

// The queue stops before the client it sends through goes away.
AlcanceDocs::~AlcanceDocs()
{
    m_subidas->cerrar();
}

Llevar AlcanceDocs::llevar() const
{
    return Llevar(m_cliente, m_plataforma);
}

ClienteCasa AlcanceDocs::casa() const
{
    return ClienteCasa(m_cliente->nas());
}
