#include "contexto_cli.h"

#include "errores_cli.h"

#include "docs_ondrel/api/cliente_docs.h"
#include "docs_ondrel/api/cliente_nas_docs.h"
#include "docs_ondrel/servicios/cache_de_miniaturas.h"
#include "docs_ondrel/servicios/preferencias.h"
#include "entrada/almacen_plataforma.h"
#include "entrada/cuentas_nas.h"
#include "entrada/eventos_de_plataforma.h"
#include "entrada/sesion_nas.h"
#include "red/error_nas.h"

#include "proxima_senal.h"
#include <QCoroTimer>
#include <QElapsedTimer>

ContextoCli::Entorno ContextoCli::Entorno::delSistema()
{
    return {std::make_shared<AlmacenPlataforma>(), [] { return Preferencias::cargar(); }};
}

ContextoCli::ContextoCli(Terminal &terminal, bool json, Entorno entorno, QMap<QString, QString> opcionesDeOrden)
    : m_terminal(terminal)
    , m_salida(terminal, json)
    , m_avance(terminal)
    , m_entorno(std::move(entorno))
    , m_opciones(std::move(opcionesDeOrden))
    , m_almacen(std::make_shared<AlmacenQueTermina>(m_entorno.almacen))
    , m_red(std::make_unique<RedConAvance>())
    // A command runs in the foreground and briefly: no platform events to follow.
    , m_eventos(std::make_unique<EventosDePlataforma>())
{
    OpcionesSesion opciones;
    RedConAvance *red = m_red.get();
    opciones.fabrica = [red](OpcionesCliente opcionesCliente) -> std::unique_ptr<ClienteNas> {
        opcionesCliente.red = red;
        return std::make_unique<ClienteNasDocs>(std::move(opcionesCliente));
    };
    opciones.almacen = m_almacen;
    opciones.eventos = m_eventos.get();
    opciones.deUnaOrden = true;
    m_sesion = std::make_unique<SesionNas>(std::move(opciones));
    // The app's thumbnails of an account signed out here go with it, as when the app signs out.
    QObject::connect(m_sesion->cuentas(), &CuentasNas::quitada, m_sesion.get(),
                     [](const CuentaNas &cuenta) { CacheDeMiniaturas::borrarDeCuenta(cuenta.id()); });
}

ContextoCli::~ContextoCli() = default;

Preferencias &ContextoCli::preferencias()
{
    if (!m_preferencias)
        m_preferencias = m_entorno.preferencias();
    return *m_preferencias;
}

QCoro::Task<> ContextoCli::cargarCuentas()
{
    if (m_cuentasCargadas)
        co_return;
    co_await m_sesion->cuentas()->cargar();
    m_cuentasCargadas = true;
}

QCoro::Task<ClienteDocs *> ContextoCli::docs()
{
    if (m_docs)
        co_return m_docs.get();
    co_await cargarCuentas();
    const std::optional<CuentaNas> activa = m_sesion->cuentas()->activa();
    if (!activa)
        throw ErrorSinSesion();
    // The same road the app takes to an account: its client from the stored refresh token, the
    // person from the NAS, the account active. A refused renewal leaves the session signed out.
    try {
        co_await m_sesion->cambiarA(*activa);
    } catch (const ErrorNas &error) {
        if (error.codigo() == QLatin1String("nas_cambio"))
            throw ErrorSinSesion(*activa, true);
        throw;
    }
    auto *nas = dynamic_cast<ClienteNasDocs *>(m_sesion->cliente().get());
    if (m_sesion->estado() != SesionNas::Estado::adentro || !nas)
        throw ErrorSinSesion(m_sesion->cuentaVencida().value_or(*activa));
    m_cuenta = m_sesion->cuentas()->activa().value_or(*activa);
    m_docs = std::make_unique<ClienteDocs>(nas);
    co_return m_docs.get();
}

QCoro::Task<> ContextoCli::dejarTerminar(std::chrono::milliseconds tope)
{
    QElapsedTimer reloj;
    reloj.start();
    for (;;) {
        // One turn of the event loop first: what ends may start the next step of its operation
        // (the identity probe, then the sign-out; a renewal, then the write of its token).
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        const auto queda = tope - std::chrono::milliseconds(reloj.elapsed());
        if ((m_red->enCurso() == 0 && m_almacen->pendientes() == 0) || queda <= std::chrono::milliseconds(0))
            co_return;
        if (m_red->enCurso() > 0)
            co_await proximaSenal(m_red.get(), &RedConAvance::sinPedidos, queda);
        else
            co_await proximaSenal(m_almacen.get(), &AlmacenQueTermina::libre, queda);
    }
}
