// Accounts and session against the real test server on 127.0.0.1: start-up restore, lapsed
// refresh tokens, switching and signing out, and the real secure storage.
#include "prueba_con_servidor.h"

#include "en_curso.h"
#include "almacen_en_carpeta.h"
#include "entrada/almacen_en_memoria.h"
#include "entrada/almacen_plataforma.h"
#include "entrada/claves.h"
#include "entrada/eventos_de_plataforma.h"
#include "entrada/llave_de_renovacion.h"
#include "entrada/sesion_nas.h"
#include "red/cliente_nas.h"
#include "red/error_nas.h"
#include "secreto_real.h"
#include "servidor_prueba/servidor.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <QTest>

namespace {

using Estado = SesionNas::Estado;
namespace demo = prueba::demo;

QString texto(const char *latin1)
{
    return QString::fromLatin1(latin1);
}

// A demo household on its own server, and sessions over one storage that outlives them, as the
// secure storage outlives a program run.
struct Casa {
    explicit Casa(std::shared_ptr<AlmacenNas> almacenDado = std::make_shared<AlmacenEnMemoria>(), int venceAcceso = 900)
        : almacen(std::move(almacenDado))
    {
        prueba::OpcionesServidor opciones;
        opciones.raiz = raiz.path();
        opciones.demo = true;
        opciones.venceAcceso = venceAcceso;
        servidor = std::make_unique<prueba::ServidorPrueba>(opciones);
        listo = servidor->arrancar();
        nueva();
    }

    // The clients go first (once their work in flight ends) and close their connections, so the
    // server stops at once instead of waiting for idle connections to time out.
    ~Casa()
    {
        sesion.reset();
        const bool idos = QTest::qWaitFor([this] { return std::all_of(clientes.cbegin(), clientes.cend(), [](const auto &c) { return c.isNull(); }); },
                        2000);
        if (!idos)
            qWarning("a client of the test is still alive; the server waits for its connection");
    }

    SesionNas &nueva()
    {
        sesion.reset();
        OpcionesSesion opciones;
        opciones.fabrica = [this](OpcionesCliente deCliente) {
            auto cliente = std::make_unique<ClienteNas>(std::move(deCliente));
            clientes.append(cliente.get());
            return cliente;
        };
        opciones.almacen = almacen;
        opciones.eventos = &eventos;
        sesion = std::make_unique<SesionNas>(std::move(opciones));
        return *sesion;
    }

    void entrar(const char *usuario, const char *clave)
    {
        if (sesion->estado() == Estado::adentro)
            sesion->agregarCuenta();
        esperarTarea(sesion->entrar(servidor->direccion(), texto(usuario), texto(clave)));
    }

    std::optional<CuentaNas> cuentaDe(const char *usuario) const
    {
        for (const CuentaNas &cuenta : sesion->cuentas()->lista()) {
            if (cuenta.usuario() == texto(usuario))
                return cuenta;
        }
        return std::nullopt;
    }

    QTemporaryDir raiz;
    std::unique_ptr<prueba::ServidorPrueba> servidor;
    bool listo = false;
    std::shared_ptr<AlmacenNas> almacen;
    EventosDePlataforma eventos;
    QList<QPointer<ClienteNas>> clientes;
    std::unique_ptr<SesionNas> sesion;
};

// A renewal sent straight to the server with the given one-time key: its status and answer.
std::pair<int, QJsonObject> renovarCon(const QUrl &servidor, const QString &renovacion, const QString &llave)
{
    QNetworkAccessManager red;
    QNetworkRequest pedido(servidor.resolved(QUrl(QStringLiteral("/api/sesion/renovar"))));
    pedido.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    pedido.setRawHeader("Vantic-Una-Vez", llave.toLatin1());
    const QByteArray cuerpo =
        QJsonDocument(QJsonObject{{QStringLiteral("renovacion"), renovacion}}).toJson(QJsonDocument::Compact);
    std::unique_ptr<QNetworkReply> respuesta(red.post(pedido, cuerpo));
    if (!QTest::qWaitFor([&] { return respuesta->isFinished(); }, 10000))
        return {0, {}};
    return {respuesta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            QJsonDocument::fromJson(respuesta->readAll()).object()};
}

} // namespace

void PruebaConServidor::restauraAlArrancar()
{
    Casa casa;
    QVERIFY(casa.listo);
    casa.entrar(demo::usuarioAna, demo::claveAna);
    QCOMPARE(casa.sesion->estado(), Estado::adentro);
    const CuentaNas cuenta = *casa.sesion->cuentas()->activa();
    QCOMPARE(cuenta.nas(), std::optional(texto("nas-demo")));
    auto *almacen = static_cast<AlmacenEnMemoria *>(casa.almacen.get());
    QTRY_VERIFY(almacen->valor(CuentasNas::claveDirecciones(cuenta)));
    const DireccionesGuardadas guardadas = DireccionesGuardadas::desdeTexto(almacen->valor(CuentasNas::claveDirecciones(cuenta)));
    QVERIFY(guardadas.ultima && mismaDireccion(*guardadas.ultima, casa.servidor->direccion()));

    // The program ends and starts again.
    SesionNas &sesion = casa.nueva();
    esperarTarea(sesion.arrancar());
    QCOMPARE(sesion.estado(), Estado::adentro);
    QCOMPARE(sesion.persona()->usuario, texto(demo::usuarioAna));
    QCOMPARE(sesion.persona()->nombre, texto(demo::nombreAna));
    QCOMPARE(sesion.servidor(), std::optional(textoDeDireccion(casa.servidor->direccion())));
    QVERIFY(mismaDireccion(sesion.cliente()->enUso(), casa.servidor->direccion()));
    QVERIFY(sesion.cliente()->fichas());
    QCOMPARE(casa.servidor->pedidosA(QStringLiteral("/api/sesion/renovar")), 1);
}

// The server's session names another NAS than its health answer: the sign-in fails and nothing
// is stored; once the server is mended, signing in works and the NAS answers.
void PruebaConServidor::sesionDeOtroNasSeRechaza()
{
    Casa casa;
    QVERIFY(casa.listo);
    casa.servidor->cambiarNasDeSesion(texto("nas-ajeno"));
    EnCurso<void> entrando(casa.sesion->entrar(casa.servidor->direccion(), texto(demo::usuarioAna), texto(demo::claveAna)));
    QVERIFY(entrando.esperar());
    try {
        entrando.valor();
        QFAIL("the sign-in was accepted");
    } catch (const ErrorNas &error) {
        QCOMPARE(error.codigo(), texto("nas_cambio"));
    }
    QVERIFY(casa.sesion->estado() != Estado::adentro);
    QVERIFY(casa.sesion->cuentas()->lista().isEmpty());
    const QStringList guardadas = static_cast<AlmacenEnMemoria *>(casa.almacen.get())->valores().keys();
    for (const QString &clave : guardadas)
        QVERIFY2(!clave.startsWith(claves::cuentas) && !clave.startsWith(claves::renovacion), qPrintable(clave));

    casa.servidor->limpiarFallas();
    casa.entrar(demo::usuarioAna, demo::claveAna);
    QCOMPARE(casa.sesion->estado(), Estado::adentro);
    QCOMPARE(esperarTarea(casa.sesion->cliente()->yo()).usuario, texto(demo::usuarioAna));
}

// Two programs of one account (the app and docs-cli, or two docs-cli) start together; each renews
// the short-lived access token with the one stored refresh token, which the NAS takes once. Both
// stay signed in, round after round.
void PruebaConServidor::dosProcesosRenuevanALaVez()
{
    QTemporaryDir datos;
    const QString carpeta = datos.filePath(QStringLiteral("almacen"));
    Casa casa(std::make_shared<AlmacenEnCarpeta>(carpeta), 5);
    QVERIFY(casa.listo);
    casa.entrar(demo::usuarioAna, demo::claveAna);
    QCOMPARE(casa.sesion->estado(), Estado::adentro);
    casa.sesion.reset();

    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("XDG_DATA_HOME"), datos.filePath(QStringLiteral("datos")));
    entorno.insert(QStringLiteral("HOME"), datos.path());
    for (int ronda = 0; ronda < 4; ++ronda) {
        std::vector<std::unique_ptr<QProcess>> procesos;
        for (int i = 0; i < 2; ++i) {
            auto proceso = std::make_unique<QProcess>();
            proceso->setProcessEnvironment(entorno);
            proceso->setProgram(QStringLiteral(PROCESO_DE_CUENTA));
            proceso->setArguments({carpeta});
            procesos.push_back(std::move(proceso));
        }
        for (auto &proceso : procesos)
            proceso->start();
        for (auto &proceso : procesos) {
            QVERIFY(proceso->waitForFinished(60000));
            QVERIFY2(proceso->exitStatus() == QProcess::NormalExit && proceso->exitCode() == 0,
                     qPrintable(QStringLiteral("ronda %1, salida %2: %3").arg(ronda).arg(proceso->exitCode())
                                    .arg(QString::fromUtf8(proceso->readAllStandardError()))));
            QCOMPARE(QString::fromUtf8(proceso->readAllStandardOutput()).trimmed(), texto(demo::usuarioAna));
        }
    }
    QVERIFY(casa.servidor->pedidosA(QStringLiteral("/api/sesion/renovar")) >= 8);
}

void PruebaConServidor::vencidaConUnaCuenta()
{
    Casa casa;
    QVERIFY(casa.listo);
    casa.entrar(demo::usuarioAna, demo::claveAna);
    const CuentaNas cuenta = *casa.sesion->cuentas()->activa();
    casa.servidor->revocarSesiones(texto(demo::usuarioAna));

    SesionNas &sesion = casa.nueva();
    esperarTarea(sesion.arrancar());
    QCOMPARE(sesion.estado(), Estado::afuera);
    QVERIFY(!sesion.cuentaVencida());
    QVERIFY(!sesion.agregando());
    QVERIFY(!sesion.puedeVolver());
    QCOMPARE(sesion.servidor(), std::optional(cuenta.servidor()));
    auto *almacen = static_cast<AlmacenEnMemoria *>(casa.almacen.get());
    QTRY_VERIFY(!almacen->valor(CuentasNas::claveRenovacion(cuenta)));

    // Signing in again reuses the account.
    casa.entrar(demo::usuarioAna, demo::claveAna);
    QCOMPARE(sesion.cuentas()->activa()->id(), cuenta.id());
    QCOMPARE(sesion.cuentas()->lista().size(), 1);
}

void PruebaConServidor::vencidaConDosCuentas()
{
    Casa casa;
    QVERIFY(casa.listo);
    casa.entrar(demo::usuarioAna, demo::claveAna);
    casa.entrar(demo::usuarioBeto, demo::claveBeto);
    QCOMPARE(casa.sesion->persona()->usuario, texto(demo::usuarioBeto));
    casa.servidor->revocarSesiones(texto(demo::usuarioBeto));

    SesionNas &sesion = casa.nueva();
    esperarTarea(sesion.arrancar());
    QCOMPARE(sesion.estado(), Estado::afuera);
    QCOMPARE(sesion.cuentaVencida()->usuario(), texto(demo::usuarioBeto));
    QVERIFY(sesion.agregando());
    QVERIFY(sesion.puedeVolver());

    esperarTarea(sesion.volver());
    QCOMPARE(sesion.estado(), Estado::adentro);
    QCOMPARE(sesion.persona()->usuario, texto(demo::usuarioAna));
    QVERIFY(!sesion.cuentaVencida());
    // Beto still has his account, to sign in again.
    QVERIFY(casa.cuentaDe(demo::usuarioBeto));
    QVERIFY(!sesion.cuentas()->tieneSesion(*casa.cuentaDe(demo::usuarioBeto)));
}

void PruebaConServidor::cambiarEntreCuentas()
{
    Casa casa;
    QVERIFY(casa.listo);
    casa.entrar(demo::usuarioAna, demo::claveAna);
    casa.entrar(demo::usuarioBeto, demo::claveBeto);
    SesionNas &sesion = *casa.sesion;
    const auto deBeto = sesion.cliente();

    esperarTarea(sesion.cambiarA(*casa.cuentaDe(demo::usuarioAna)));
    QCOMPARE(sesion.estado(), Estado::adentro);
    QCOMPARE(sesion.persona()->usuario, texto(demo::usuarioAna));
    QCOMPARE(sesion.cuentas()->activa()->usuario(), texto(demo::usuarioAna));
    QVERIFY(sesion.cliente() != deBeto);

    esperarTarea(sesion.cambiarA(*casa.cuentaDe(demo::usuarioBeto)));
    QCOMPARE(sesion.persona()->usuario, texto(demo::usuarioBeto));
    // Beto's client was still open: no new one was built.
    QCOMPARE(sesion.cliente(), deBeto);

    // The active account survives a restart.
    SesionNas &otra = casa.nueva();
    esperarTarea(otra.arrancar());
    QCOMPARE(otra.persona()->usuario, texto(demo::usuarioBeto));
}

void PruebaConServidor::salirDeUnaDeTres()
{
    Casa casa;
    QVERIFY(casa.listo);
    casa.entrar(demo::usuarioAna, demo::claveAna);
    casa.entrar(demo::usuarioBeto, demo::claveBeto);
    casa.entrar(demo::usuarioCaro, demo::claveCaro);
    SesionNas &sesion = *casa.sesion;
    QCOMPARE(sesion.cuentas()->lista().size(), 3);

    // Beto, not active, leaves; Caro stays signed in.
    const auto cliente = sesion.cliente();
    const int salidas = casa.servidor->pedidosA(QStringLiteral("/api/sesion/salir"));
    const auto activa = esperarTarea(sesion.cerrarCuenta(*casa.cuentaDe(demo::usuarioBeto)));
    QCOMPARE(activa->usuario(), texto(demo::usuarioCaro));
    QCOMPARE(sesion.cliente(), cliente);
    QCOMPARE(sesion.cuentas()->lista().size(), 2);
    QTRY_COMPARE(casa.servidor->pedidosA(QStringLiteral("/api/sesion/salir")), salidas + 1);

    // Caro signs out: Ana comes next.
    esperarTarea(sesion.salir());
    QCOMPARE(sesion.estado(), Estado::adentro);
    QCOMPARE(sesion.persona()->usuario, texto(demo::usuarioAna));
    QCOMPARE(sesion.cuentas()->lista().size(), 1);
    QTRY_COMPARE(casa.servidor->pedidosA(QStringLiteral("/api/sesion/salir")), salidas + 2);

    // After a restart only Ana is there, signed in.
    SesionNas &otra = casa.nueva();
    esperarTarea(otra.arrancar());
    QCOMPARE(otra.estado(), Estado::adentro);
    QCOMPARE(otra.cuentas()->lista().size(), 1);
    QCOMPARE(otra.persona()->usuario, texto(demo::usuarioAna));
}

void PruebaConServidor::renovacionRechazadaBorraElSecretoReal()
{
    if (!secretoRealDisponible())
        QSKIP("no Secret Service on the session bus (run inside dbus-run-session with gnome-keyring)");
    auto almacen = std::make_shared<AlmacenPlataforma>(servicioDePrueba());
    for (const QString &clave : {claves::cuentas, claves::servidor, claves::cuentaAnterior})
        esperarTarea(almacen->borrar(clave));

    Casa casa(almacen);
    QVERIFY(casa.listo);
    casa.entrar(demo::usuarioAna, demo::claveAna);
    const CuentaNas cuenta = *casa.sesion->cuentas()->activa();
    const auto guardada = esperarTarea(AlmacenPlataforma(servicioDePrueba()).leer(CuentasNas::claveRenovacion(cuenta)));
    QVERIFY(guardada && !guardada->isEmpty());

    casa.servidor->revocarSesiones(texto(demo::usuarioAna));
    SesionNas &sesion = casa.nueva();
    esperarTarea(sesion.arrancar());
    QCOMPARE(sesion.estado(), Estado::afuera);
    QTRY_COMPARE(esperarTarea(AlmacenPlataforma(servicioDePrueba()).leer(CuentasNas::claveRenovacion(cuenta))),
                 std::nullopt);
    // The account itself is still stored.
    QVERIFY(esperarTarea(AlmacenPlataforma(servicioDePrueba()).leer(claves::cuentas)));

    esperarTarea(casa.sesion->salir());
    for (const QString &clave : {claves::cuentas, claves::servidor, claves::cuentaAnterior, claves::aparato,
                                 claves::secretoDeRenovacion, CuentasNas::claveDirecciones(cuenta)})
        esperarTarea(almacen->borrar(clave));
}

// A program of the account renewed and went away before it stored the answer (it was closed, or
// killed, with the request at the NAS): the NAS has taken the stored refresh token. The next start
// renews that same token with the same key, gets the same answer back and stays signed in. The
// spent token with a key made from another secret gets nothing.
void PruebaConServidor::renovacionPerdidaSeRecupera()
{
    Casa casa;
    QVERIFY(casa.listo);
    casa.entrar(demo::usuarioAna, demo::claveAna);
    const CuentaNas cuenta = *casa.sesion->cuentas()->activa();
    casa.sesion.reset();
    auto *almacen = static_cast<AlmacenEnMemoria *>(casa.almacen.get());
    const std::optional<QString> gastada = almacen->valor(CuentasNas::claveRenovacion(cuenta));
    QVERIFY(gastada);

    const QString llave = esperarTarea(LlaveDeRenovacion::para(casa.almacen, *gastada));
    QCOMPARE(llave.size(), 32);
    QCOMPARE(esperarTarea(LlaveDeRenovacion::para(casa.almacen, *gastada)), llave);
    const auto [estado, perdida] = renovarCon(casa.servidor->direccion(), *gastada, llave);
    QCOMPARE(estado, 200);
    const QString nueva = perdida.value(QStringLiteral("renovacion")).toString();
    QVERIFY(!nueva.isEmpty());

    const QString ajena = LlaveDeRenovacion::conSecreto(QStringLiteral("otro secreto"), *gastada);
    QVERIFY(ajena != llave);
    QCOMPARE(renovarCon(casa.servidor->direccion(), *gastada, ajena).first, 401);

    SesionNas &sesion = casa.nueva();
    esperarTarea(sesion.arrancar());
    QCOMPARE(sesion.estado(), Estado::adentro);
    QCOMPARE(sesion.persona()->usuario, texto(demo::usuarioAna));
    QTRY_COMPARE(almacen->valor(CuentasNas::claveRenovacion(cuenta)), std::optional(nueva));
}
