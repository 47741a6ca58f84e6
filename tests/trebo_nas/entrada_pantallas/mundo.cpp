/*
 * Puts together a loopback test server, a session over in-memory storage and a NAS search that
 * stays on this machine. The server starts in the constructor, so a test can read its address and
 * store it with recordarServidor before arrancar starts the session. The helpers that sign in or
 * start the session block until the task ends, while pantalla returns a screen already started.
 * That screen holds a plain pointer to the session, so it has to be destroyed before the Mundo.
 */
#include "mundo.h"

#include "entrada/buscador_del_nas.h"
#include "red/plazos.h"

#include <QCoro/QCoroTimer>
#include <QHostAddress>
#include <QTcpServer>

namespace {

// The name is compared apart because QHostAddress parses addresses and resolves no names:
// "localhost" gives a null address, which is not loopback.
bool esDeEstaMaquina(const QUrl &direccion)
{
    return direccion.host() == QLatin1String("localhost") || QHostAddress(direccion.host()).isLoopback();
}

// Arguments are taken by value because the coroutine suspends, and a reference could dangle by the
// time it resumes.
QCoro::Task<RespuestaDeSalud> medirSinSalir(QPointer<QNetworkAccessManager> red, QUrl direccion,
                                            std::chrono::milliseconds demora)
{
    if (!esDeEstaMaquina(direccion)) {
        co_await QCoro::sleepFor(demora);
        co_return RespuestaDeSalud{};
    }
    co_return co_await medirSalud(red, direccion, Plazos::medida);
}

} // namespace

Mundo::Mundo(Opciones opciones)
{
    prueba::OpcionesServidor delServidor;
    delServidor.raiz = m_raiz.path();
    delServidor.demo = opciones.demo;
    delServidor.puerto = opciones.puerto;
    delServidor.direccionSegura = opciones.direccionSegura;
    // Sign-ins are many here and the request limit is short; the default's cost is the server's test.
    delServidor.iteracionesClave = 1000;
    m_servidor = std::make_unique<prueba::ServidorPrueba>(delServidor);
    if (!m_servidor->arrancar())
        qFatal("the test server did not start");

    OpcionesSesion deLaSesion;
    deLaSesion.almacen = m_almacen;
    deLaSesion.eventos = &m_eventos;
    deLaSesion.fabrica = opciones.fabrica;
    QPointer<QNetworkAccessManager> red(&m_red);
    // The session keeps this factory beyond the constructor, so it captures copies and a guarded
    // pointer.
    deLaSesion.buscador = [red, opciones] {
        return std::make_unique<BuscadorDelNas>(
            [red, demora = opciones.demora](QUrl direccion) { return medirSinSalir(red, direccion, demora); },
            [ips = opciones.ipsPropias] { return ips; });
    };
    m_sesion = std::make_unique<SesionNas>(std::move(deLaSesion));
}

Mundo::~Mundo()
{
    // The clients go first and their connections close, so the server stops without waiting for
    // idle connections to time out.
    m_sesion.reset();
    QTest::qWait(200);
}

QUrl Mundo::direccion() const
{
    return m_servidor->direccion();
}

void Mundo::recordarServidor(const QUrl &direccion)
{
    m_almacen->poner(QStringLiteral("docs.servidor"), direccion.toString());
}

void Mundo::arrancar()
{
    esperarTarea(m_sesion->arrancar());
}

std::unique_ptr<EstadoEntrarNas> Mundo::pantalla(const QString &subtituloDeLaPortada)
{
    auto pantalla = std::make_unique<EstadoEntrarNas>();
    pantalla->ponerVentana(m_lanzador.ventana());
    pantalla->ponerSubtituloDeLaPortada(subtituloDeLaPortada);
    pantalla->ponerSesion(m_sesion.get());
    pantalla->arrancar();
    return pantalla;
}

void Mundo::entrar(const QString &usuario, const QString &clave, const QUrl &direccion)
{
    esperarTarea(m_sesion->entrar(direccion.isEmpty() ? this->direccion() : direccion, usuario, clave));
}

// Port 0 lets the system pick one. The listener closes on return, so nothing answers there
// afterwards, but the port is not reserved either.
quint16 Mundo::puertoLibre()
{
    QTcpServer libre;
    libre.listen(QHostAddress::LocalHost, 0);
    return libre.serverPort();
}
