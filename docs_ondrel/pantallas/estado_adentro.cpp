/*
 * Builds the account's scope and thumbnail source once the session, the preferences and QML's
 * completion are all present. The setters and componentComplete() each try through hacerAlcance(),
 * so the order in which they arrive does not matter. Once made, the scope is kept, even if a
 * property is set again.
 */
#include "docs_ondrel/pantallas/estado_adentro.h"

#include "docs_ondrel/api/cliente_nas_docs.h"
#include "docs_ondrel/plataforma/plataforma_del_sistema.h"
#include "docs_ondrel/piezas/miniaturas_del_cliente.h"
#include "entrada/sesion_nas.h"

EstadoAdentro::EstadoAdentro(QObject *parent) : QObject(parent) {}

// The scope (and its queue) goes before the NAS client it sends through.
EstadoAdentro::~EstadoAdentro()
{
    // Deleted by hand because QObject would delete its children only after this class's members,
    // `m_nas` among them, are gone.
    delete m_alcance;
}

void EstadoAdentro::setSesion(SesionNas *sesion)
{
    if (m_sesion == sesion)
        return;
    m_sesion = sesion;
    hacerAlcance();
    Q_EMIT cambio();
}

void EstadoAdentro::setPreferencias(Preferencias *preferencias)
{
    if (m_preferencias == preferencias)
        return;
    m_preferencias = preferencias;
    hacerAlcance();
    Q_EMIT cambio();
}

void EstadoAdentro::componentComplete()
{
    m_completo = true;
    hacerAlcance();
    Q_EMIT cambio();
}

QString EstadoAdentro::cuentaDe(const SesionNas &sesion)
{
    if (const std::optional<CuentaNas> activa = sesion.cuentas()->activa())
        return activa->id();
    const QString persona = sesion.persona() ? QString::number(sesion.persona()->id) : QString();
    return sesion.servidor().value_or(QString()) + u'#' + persona;
}

void EstadoAdentro::hacerAlcance()
{
    // An existing scope ends the attempt as well, so later calls change nothing.
    if (m_alcance || !m_completo || !m_sesion || !m_preferencias)
        return;
    // With a client of another type no scope is made; `alcance` and `miniaturas` stay null.
    auto *docs = dynamic_cast<ClienteNasDocs *>(m_sesion->cliente().get());
    if (!docs)
        return;
    // `docs` is a plain pointer into this shared client, so the reference has to be held for as
    // long as the scope uses it.
    m_nas = m_sesion->cliente();
    m_alcance = new AlcanceDocs(docs, m_preferencias, cuentaDe(*m_sesion), plataformaDelSistema(), this);
    // Pictures are kept per account; the NAS's identity in their keys keeps apart two NAS that
    // an account's address reached.
    const std::optional<CuentaNas> activa = m_sesion->cuentas()->activa();
    // The active account's NAS identity is preferred, then that account's server; with no active
    // account it is the session's server, or an empty text.
    const QString nas = activa ? activa->nas().value_or(activa->servidor()) : m_sesion->servidor().value_or(QString());
    auto cache = std::make_shared<CacheDeMiniaturas>(CacheDeMiniaturas::carpetaDeCuenta(m_alcance->cuenta()));
    m_miniaturas = new MiniaturasDelCliente(m_alcance->cliente(), nas, std::move(cache), m_alcance);
}
