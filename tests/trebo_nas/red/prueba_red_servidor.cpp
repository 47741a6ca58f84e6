// The real road: the NAS client against servidor_prueba on 127.0.0.1.

#include "ayuda_cliente.h"
#include "en_curso.h"
#include "nas_falso.h"

#include "red/cliente_llaves.h"
#include "servidor_prueba/servidor.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;
using nas_falso::Ambiente;

// Each test gets a new server with its own data folder, signs a client in through entrar() and
// then compares what the client returns with what the server counted. Two clocks are in play:
// token expiry and proofs follow the test clock, which Ambiente::avanzar moves, while delays and
// request limits pass in real time.
class PruebaRedServidor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void entrarYRenovarAlVencer();
    void cuatroCientosUnoRenuevaYRepite();
    void dosCuatroCientosUnoUnaRenovacion();
    void postVencidoSeRepiteUnaVez();
    void getVencidoNoSeRepite();
    void erroresEnHtml_data();
    void erroresEnHtml();
    void cuatrocientosEsUnaRespuesta_data();
    void cuatrocientosEsUnaRespuesta();
    void otraIdentidad_data();
    void otraIdentidad();
    void sinFichaParaOtroNas();
    void fichasGuardadasYSalir();
    void bienvenidaYDirecciones();
    void certificadoAjenoNoSeAcepta();
    void certificadoDeConfianza();

private:
    std::unique_ptr<ClienteNas> entrar();
    std::unique_ptr<prueba::ServidorPrueba> servidorConTls(const QString &raiz);
    // ultima receives the server's real answer, while the client is given a version it can accept.
    Pedido pedidoCrudo(ClienteNas &cliente, QByteArray verbo, QString ruta, QByteArray cuerpo,
                       std::shared_ptr<RespuestaHttp> ultima);

    std::unique_ptr<QTemporaryDir> raiz_;
    std::unique_ptr<prueba::ServidorPrueba> servidor_;
    std::unique_ptr<Ambiente> ambiente_;
    std::unique_ptr<QNetworkAccessManager> red_;
};

// Qt Test runs this before every test function and data row, so counters, sessions and limits do
// not carry over.
void PruebaRedServidor::init()
{
    ambiente_ = std::make_unique<Ambiente>();
    // The server runs on real time; requests get generous limits except where a test shrinks them.
    Plazos::pedido = 5s;
    Plazos::reintento = 10s;
    Plazos::puerta = 5s;
    Plazos::medida = 5s;
    raiz_ = std::make_unique<QTemporaryDir>();
    prueba::OpcionesServidor opciones;
    opciones.raiz = raiz_->path();
    // Fills the server with the demo people, among them the account that entrar() uses.
    opciones.demo = true;
    // These addresses are data for the server to report; no test connects to them.
    opciones.direccionSegura = QStringLiteral("https://nas.example.com");
    opciones.direcciones = {QStringLiteral("https://nas.tail1.ts.net"), QStringLiteral("http://192.168.1.20:8091")};
    servidor_ = std::make_unique<prueba::ServidorPrueba>(opciones);
    QVERIFY(servidor_->arrancar());
    QCOMPARE(servidor_->direccion().host(), QStringLiteral("127.0.0.1"));
    red_ = std::make_unique<QNetworkAccessManager>();
}

// Takes things down in the reverse order of init: the network manager before the server it is
// connected to, and the server before the folder it works in.
void PruebaRedServidor::cleanup()
{
    red_.reset();
    servidor_.reset();
    raiz_.reset();
    ambiente_.reset();
}

// Returns a client signed in with the demo account. No expected identity is set beforehand, so the
// client adopts the one in the sign-in answer, nas-demo. The client uses red_ without owning it
// and must be gone before cleanup(); the tests keep it in a local variable.
std::unique_ptr<ClienteNas> PruebaRedServidor::entrar()
{
    OpcionesCliente opciones;
    opciones.base = servidor_->direccion();
    opciones.dispositivo = Dispositivo{QStringLiteral("0123456789abcdef0123456789abcdef"), QStringLiteral("windows")};
    opciones.red = red_.get();
    auto cliente = std::make_unique<ClienteNas>(opciones);
    esperarTarea(cliente->entrar(QString::fromLatin1(prueba::demo::usuarioAna), QString::fromLatin1(prueba::demo::claveAna)));
    return cliente;
}

// A request whose real answer is kept, the way the documents client reads bodies that are not
// JSON objects.
Pedido PruebaRedServidor::pedidoCrudo(ClienteNas &cliente, QByteArray verbo, QString ruta, QByteArray cuerpo,
                                      std::shared_ptr<RespuestaHttp> ultima)
{
    // Takes the sending half of an ordinary request and adds a step that sees the answer first.
    // The lambda holds a share of ultima, so the place to write to exists however long the request
    // runs.
    return Pedido(ayuda::pedido(cliente, verbo, ruta, cuerpo).empezar, [ultima](const RespuestaHttp &respuesta) {
        *ultima = respuesta;
        RespuestaHttp sustituta = respuesta;
        // Successful bodies are replaced by an empty object, so that one holding a JSON array gets
        // through conSesion. Errors from 400 up stay as they are, because the client reads the
        // error code from the body.
        if (respuesta.estado < 400)
            sustituta.cuerpo = "{}";
        return sustituta;
    });
}

// Follows a session from sign-in to its first renewal, checking on the server's side which headers
// each request carried.
void PruebaRedServidor::entrarYRenovarAlVencer()
{
    auto cliente = entrar();
    QVERIFY(cliente->fichas());
    QCOMPARE(*cliente->nasEsperado(), QStringLiteral("nas-demo"));
    QVERIFY(cliente->puerta().comprobada(servidor_->direccion()));
    const QString primera = cliente->fichas()->acceso;

    QCOMPARE(esperarTarea(cliente->yo()).usuario, QString::fromLatin1(prueba::demo::usuarioAna));
    const QMap<QString, QString> encabezados = servidor_->ultimosEncabezados("/api/yo");
    QCOMPARE(encabezados.value("authorization"), "Bearer " + primera);
    QCOMPARE(encabezados.value("accept-language"), ClienteNas::idiomaDelSistema());
    QCOMPARE(encabezados.value("x-vantic-tipo"), QStringLiteral("windows"));
    QCOMPARE(servidor_->pedidosA("/api/salud"), 0); // the sign-in answer proved the address

    // 900 - 59 = 841 s pass, which leaves 59 s on a token of 900 s: inside the one-minute margin,
    // so the next call renews before it asks.
    Ambiente::avanzar(900 - 59); // the access token now expires within a minute
    esperarTarea(cliente->yo());
    QCOMPARE(servidor_->pedidosA("/api/sesion/renovar"), 1);
    QVERIFY(cliente->fichas()->acceso != primera);
    // The renewal carries a once-only key but no access token; its body is what identifies the
    // session.
    QVERIFY(servidor_->ultimosEncabezados("/api/sesion/renovar").contains("vantic-una-vez"));
    QVERIFY(!servidor_->ultimosEncabezados("/api/sesion/renovar").contains("authorization"));
    QCOMPARE(servidor_->pedidosA("/api/salud"), 1); // the renewal's forced check
}

// The server stops accepting its access tokens while the client still takes its own for valid. The
// renewal is therefore prompted by the 401, and /api/yo is seen twice.
void PruebaRedServidor::cuatroCientosUnoRenuevaYRepite()
{
    auto cliente = entrar();
    servidor_->vencerAccesos();
    QCOMPARE(esperarTarea(cliente->yo()).usuario, QString::fromLatin1(prueba::demo::usuarioAna));
    QCOMPARE(servidor_->pedidosA("/api/yo"), 2);
    QCOMPARE(servidor_->pedidosA("/api/sesion/renovar"), 1);
}

// The shared renewal, with real timing. Two requests sent twice each give 4, against one renewal.
void PruebaRedServidor::dosCuatroCientosUnoUnaRenovacion()
{
    auto cliente = entrar();
    servidor_->vencerAccesos();
    // Holds the renewal for 200 ms so that the second 401 arrives while it is still running.
    servidor_->demora(200, "/api/sesion/renovar");
    EnCurso<PersonaNas> una(cliente->yo());
    EnCurso<PersonaNas> otra(cliente->yo());
    QVERIFY(una.esperar() && otra.esperar());
    QCOMPARE(ayuda::fallo(una), QString());
    QCOMPARE(ayuda::fallo(otra), QString());
    QCOMPARE(servidor_->pedidosA("/api/yo"), 4);
    QCOMPARE(servidor_->pedidosA("/api/sesion/renovar"), 1);
}

// A POST that runs out of time is sent again under the same once-only key, so the folder is
// created once although the server receives two requests.
void PruebaRedServidor::postVencidoSeRepiteUnaVez()
{
    auto cliente = entrar();
    auto lugares = std::make_shared<RespuestaHttp>();
    // This answer is a JSON array, hence pedidoCrudo. The folder is created inside the first place
    // listed.
    esperarTarea(cliente->conSesion(pedidoCrudo(*cliente, "GET", "/api/docs/lugares", {}, lugares)));
    const QString ruta = QJsonDocument::fromJson(lugares->cuerpo).array().at(0).toObject().value("ruta").toString();
    QVERIFY(!ruta.isEmpty());

    // Each attempt takes 600 ms: more than the normal limit, less than the retry's.
    Plazos::pedido = 300ms;
    Plazos::reintento = 3s;
    servidor_->demora(600, "/api/docs/carpeta-nueva");
    const QByteArray cuerpo = QJsonDocument(QJsonObject{{"ruta", ruta}, {"nombre", "Nueva"}}).toJson();
    EnCurso<QJsonObject> tarea(cliente->conSesion(ayuda::pedido(*cliente, "POST", "/api/docs/carpeta-nueva", cuerpo)));
    QVERIFY(tarea.esperar());
    QCOMPARE(ayuda::fallo(tarea), QString()); // the repetition got the first answer, not "ya_existe"
    QCOMPARE(servidor_->pedidosA("/api/docs/carpeta-nueva"), 2);
    QCOMPARE(servidor_->ultimosEncabezados("/api/docs/carpeta-nueva").value("vantic-una-vez").size(), 32);
}

// With a single address there is nowhere else to ask, so a GET that runs out of time fails after
// one attempt. It carries no once-only key, unlike the POST above.
void PruebaRedServidor::getVencidoNoSeRepite()
{
    auto cliente = entrar();
    Plazos::pedido = 300ms;
    // 1000 ms is well past the 300 ms limit, so the attempt ends without an answer.
    servidor_->demora(1000, "/api/yo");
    EnCurso<PersonaNas> tarea(cliente->yo());
    QVERIFY(tarea.esperar());
    QCOMPARE(ayuda::fallo(tarea), QStringLiteral("sin_conexion/0"));
    QCOMPARE(servidor_->pedidosA("/api/yo"), 1);
    QVERIFY(!servidor_->ultimosEncabezados("/api/yo").contains("vantic-una-vez"));
}

// A page where JSON was expected gives no_existe. Error statuses are kept, so 502 stays 502, but a
// 200 page is reported as 404: the address answered, yet not with the API.
void PruebaRedServidor::erroresEnHtml_data()
{
    QTest::addColumn<int>("estado");
    QTest::addColumn<QString>("error");
    QTest::newRow("502 de un proxy") << 502 << "no_existe/502";
    QTest::newRow("200 con una página") << 200 << "no_existe/404";
    QTest::newRow("404 con una página") << 404 << "no_existe/404";
}

void PruebaRedServidor::erroresEnHtml()
{
    QFETCH(int, estado);
    QFETCH(QString, error);
    auto cliente = entrar();
    servidor_->forzarEstado("/api/yo", estado, QStringLiteral("<html><body>Bad gateway</body></html>"));
    EnCurso<PersonaNas> tarea(cliente->yo());
    QVERIFY(tarea.esperar());
    QCOMPARE(ayuda::fallo(tarea), error);
    // None of these pages may be mistaken for an expired session.
    QCOMPARE(servidor_->pedidosA("/api/sesion/renovar"), 0);
}

// Three roads to a 400: redeeming a key, creating the first administrator, and a request inside a
// session. Each must deliver the server's own error code.
void PruebaRedServidor::cuatrocientosEsUnaRespuesta_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("error");
    QTest::newRow("código de llave rechazado") << "llave" << "codigo_invalido/400";
    QTest::newRow("primer administrador con clave corta") << "primera" << "clave_corta/400";
    QTest::newRow("ruta inválida") << "ruta" << "ruta_invalida/400";
}

// Qt reports a 400 with the error code it uses for a broken protocol; it is still the server's
// answer, with its own error code, and no network failure.
void PruebaRedServidor::cuatrocientosEsUnaRespuesta()
{
    QFETCH(QString, caso);
    QFETCH(QString, error);
    if (caso == QLatin1String("primera")) {
        // A NAS without people yet.
        servidor_.reset();
        prueba::OpcionesServidor opciones;
        opciones.raiz = raiz_->filePath(QStringLiteral("nueva"));
        servidor_ = std::make_unique<prueba::ServidorPrueba>(opciones);
        QVERIFY(servidor_->arrancar());
    }
    // Built after the possible change of server, so that base is the address of the one now
    // running.
    OpcionesCliente opciones;
    opciones.base = servidor_->direccion();
    opciones.red = red_.get();
    ClienteNas nuevo(opciones);
    // The ruta case alone needs a session; the other two use a client without tokens.
    std::unique_ptr<ClienteNas> conSesion = caso == QLatin1String("ruta") ? entrar() : nullptr;
    // Taken after the sign-in as the baseline for the last checks: a 400 must not set off another
    // health check.
    const int saludAntes = servidor_->pedidosA("/api/salud");

    // The cases return different types, so there is one holder for each and a single one is
    // filled. Both are declared after the clients, so the tasks are destroyed before the clients
    // they use.
    std::optional<EnCurso<ClienteNas::Sesion>> sesion;
    std::optional<EnCurso<QJsonObject>> carpeta;
    if (caso == QLatin1String("llave")) {
        sesion.emplace(LlavesDelCliente::canjearLlave(nuevo, QStringLiteral("codigo-que-no-existe"),
                                                      QString(43, QLatin1Char('v'))));
    } else if (caso == QLatin1String("primera")) {
        sesion.emplace(nuevo.crearPrimera(QStringLiteral("Ana"), QStringLiteral("ana@example.com"), QStringLiteral("corta")));
    } else {
        ClienteNas *cliente = conSesion.get();
        // Written out by hand because the path goes in the query. The address arrives as a
        // parameter, since the client's pipeline decides which one to use, and both the URL and
        // the headers are made for that address.
        carpeta.emplace(cliente->conSesion(Pedido([cliente](ConLlave &http, const QUrl &direccion) {
            QNetworkRequest peticion(cliente->urlEn(direccion, QStringLiteral("/api/docs/carpeta"),
                                                    {{QStringLiteral("ruta"), QStringLiteral("../fuera")}}));
            ClienteNas::ponerEncabezados(peticion, cliente->encabezadosPara(direccion));
            return http.get(peticion);
        })));
    }
    if (sesion) {
        QVERIFY(sesion->esperar());
        QCOMPARE(ayuda::fallo(*sesion), error);
        QVERIFY(!nuevo.fichas());
    } else {
        QVERIFY(carpeta->esperar());
        QCOMPARE(ayuda::fallo(*carpeta), error);
        // A 400 is final: the request is neither repeated nor followed by a renewal, and the
        // tokens stay.
        QCOMPARE(servidor_->pedidosA("/api/docs/carpeta"), 1);
        QVERIFY(conSesion->fichas());
        // The address stays proven: no new identity check.
        QVERIFY(conSesion->puerta().comprobada(servidor_->direccion()));
    }
    QCOMPARE(servidor_->pedidosA("/api/salud"), saludAntes);
    QCOMPARE(servidor_->pedidosA("/api/sesion/renovar"), 0);
}

void PruebaRedServidor::otraIdentidad_data()
{
    QTest::addColumn<QString>("nas");
    QTest::addColumn<QString>("error");
    QTest::newRow("otro NAS") << "nas-otro" << "sin_conexion/0";
    QTest::newRow("sin identidad") << "" << "nas_sin_comprobar/0";
}

// The server changes identity after a good sign-in. While the proof lasts this would go unnoticed,
// so the test moves the clock past it.
void PruebaRedServidor::otraIdentidad()
{
    QFETCH(QString, nas);
    QFETCH(QString, error);
    auto cliente = entrar();
    servidor_->cambiarNas(nas);
    // 601 s, one second beyond the ten minutes that a proof lasts.
    Ambiente::avanzar(10 * 60 + 1); // the sign-in proof lapses; the token is still valid
    // Stores the same tokens with 600 s left, which keeps renewal out of the way: the failure then
    // comes from the request's own identity check.
    cliente->ponerFichas(Fichas{cliente->fichas()->acceso, cliente->fichas()->renovacion,
                                Ambiente::ahora.addSecs(600)});

    EnCurso<PersonaNas> tarea(cliente->yo());
    QVERIFY(tarea.esperar());
    QCOMPARE(ayuda::fallo(tarea), error);
    // The request did not leave, and the health check that stopped it went without the token.
    QCOMPARE(servidor_->pedidosA("/api/yo"), 0);
    QVERIFY(!servidor_->ultimosEncabezados("/api/salud").contains("authorization"));
}

void PruebaRedServidor::sinFichaParaOtroNas()
{
    // A client of another NAS holding tokens reaches this server.
    OpcionesCliente opciones;
    opciones.base = servidor_->direccion();
    opciones.red = red_.get();
    ClienteNas cliente(opciones);
    // The demo server reports nas-demo, so every check against this value fails.
    cliente.ponerNasEsperado(QStringLiteral("nas-de-la-cuenta"));
    cliente.ponerFichas(Fichas{QStringLiteral("acceso-secreto"), QStringLiteral("renovacion-secreta"),
                               Ambiente::ahora.addSecs(900)});

    EnCurso<PersonaNas> yo(cliente.yo());
    EnCurso<void> renovar(cliente.renovar());
    // Goes last, as it drops the tokens that the other two need at their start. Its result is not
    // compared, because a sign-out that cannot reach the NAS is no error for the caller.
    EnCurso<void> salir(cliente.salir());
    QVERIFY(yo.esperar() && renovar.esperar() && salir.esperar());
    QCOMPARE(ayuda::fallo(yo), QStringLiteral("sin_conexion/0"));
    QCOMPARE(ayuda::fallo(renovar), QStringLiteral("sin_conexion/0"));
    // A lower bound, because overlapping checks may be shared and their exact number is not the
    // point here.
    QVERIFY(servidor_->pedidosA("/api/salud") >= 1);
    QCOMPARE(servidor_->pedidosA("/api/yo"), 0);
    QCOMPARE(servidor_->pedidosA("/api/sesion/renovar"), 0);
    QCOMPARE(servidor_->pedidosA("/api/sesion/salir"), 0);
    QVERIFY(!servidor_->ultimosEncabezados("/api/salud").contains("authorization"));
}

// Takes a session through storage and back, then ends it. The inner block destroys the first
// client, so the renewal token is all that passes to the second.
void PruebaRedServidor::fichasGuardadasYSalir()
{
    QString renovacion;
    {
        auto primero = entrar();
        renovacion = primero->fichas()->renovacion;
    }
    // The account store's way back: a stored renewal token and the account's identity.
    OpcionesCliente opciones;
    opciones.base = servidor_->direccion();
    opciones.red = red_.get();
    ClienteNas cliente(opciones);
    cliente.ponerNasEsperado(QStringLiteral("nas-demo"));
    // A stored session has no usable access token, so asegurarAcceso must renew before anything
    // else can be asked.
    cliente.ponerFichas(Fichas::guardada(renovacion));
    esperarTarea(cliente.asegurarAcceso());
    QVERIFY(!cliente.fichas()->acceso.isEmpty());
    QCOMPARE(esperarTarea(cliente.yo()).usuario, QString::fromLatin1(prueba::demo::usuarioAna));

    // Read again because the renewal may have replaced the token saved above; the one in use at
    // sign-out is the one that must stop working.
    const QString ultima = cliente.fichas()->renovacion;
    esperarTarea(cliente.salir());
    QVERIFY(!cliente.fichas());
    QCOMPARE(servidor_->pedidosA("/api/sesion/salir"), 1);
    QVERIFY(!servidor_->ultimosEncabezados("/api/sesion/salir").contains("authorization"));

    // The session ended on the NAS: its renewal token no longer renews.
    ClienteNas otro(opciones);
    otro.ponerFichas(Fichas::guardada(ultima));
    EnCurso<void> tarea(otro.asegurarAcceso());
    QVERIFY(tarea.esperar());
    // Compares the part after the slash, the status, and leaves the error code open. The refusal
    // also clears the tokens.
    QCOMPARE(ayuda::fallo(tarea).section('/', 1), QStringLiteral("401"));
    QVERIFY(!otro.fichas());
}

// The demo data includes people, so this is not a first start. The addresses must come back as
// init() configured them, the list in the same order.
void PruebaRedServidor::bienvenidaYDirecciones()
{
    auto cliente = entrar();
    QVERIFY(!esperarTarea(cliente->primeraVez()));
    QCOMPARE(*esperarTarea(cliente->direccionSegura()), QStringLiteral("https://nas.example.com"));
    QCOMPARE(esperarTarea(cliente->direcciones()),
             (QList<QUrl>{QUrl("https://nas.tail1.ts.net"), QUrl("http://192.168.1.20:8091")}));
}

// A second server, over TLS with a self-signed certificate for 127.0.0.1.
std::unique_ptr<prueba::ServidorPrueba> PruebaRedServidor::servidorConTls(const QString &raiz)
{
    // Returns null if the server does not start or starts without TLS, so a caller cannot test
    // plain http by mistake. The folder belongs to the caller and must outlive the server.
    prueba::OpcionesServidor opciones;
    opciones.raiz = raiz;
    opciones.demo = true;
    // DATOS_RED is a string macro that the compiler joins with the file name.
    opciones.certificado = QStringLiteral(DATOS_RED "/certificado_127.pem");
    opciones.clave = QStringLiteral(DATOS_RED "/clave_127.pem");
    auto servidor = std::make_unique<prueba::ServidorPrueba>(opciones);
    if (!servidor->arrancar() || servidor->direccion().scheme() != QLatin1String("https"))
        return nullptr;
    return servidor;
}

// The certificate is signed by no authority the system knows, so the TLS handshake fails and the
// client reports no connection. The count of 0 sign-in requests shows that the password did not
// leave.
void PruebaRedServidor::certificadoAjenoNoSeAcepta()
{
    // Declared before the server, so the folder is removed after the server has stopped.
    QTemporaryDir raiz;
    const auto seguro = servidorConTls(raiz.path());
    QVERIFY(seguro);
    OpcionesCliente opciones;
    opciones.base = seguro->direccion();
    opciones.red = red_.get();
    ClienteNas cliente(opciones);
    EnCurso<ClienteNas::Sesion> tarea(cliente.entrar(QString::fromLatin1(prueba::demo::usuarioAna),
                                                     QString::fromLatin1(prueba::demo::claveAna)));
    QVERIFY(tarea.esperar());
    QCOMPARE(ayuda::fallo(tarea), QStringLiteral("sin_conexion/0"));
    QCOMPARE(seguro->pedidosA("/api/sesion/entrar"), 0);
    // The health probe, used on its own, must treat the certificate the same way: no answer.
    QVERIFY(!esperarTarea(medirSalud(red_.get(), seguro->direccion(), 5s)).contesto);
}

// The counterpart of the previous test: once the certificate is among the accepted authorities,
// the same sign-in works over TLS. This shows that the earlier failure came from the certificate
// and not from the server.
void PruebaRedServidor::certificadoDeConfianza()
{
    QTemporaryDir raiz;
    const auto seguro = servidorConTls(raiz.path());
    QVERIFY(seguro);
    const QSslConfiguration antes = QSslConfiguration::defaultConfiguration();
    QSslConfiguration conConfianza = antes;
    conConfianza.addCaCertificates(QStringLiteral(DATOS_RED "/certificado_127.pem"));
    QSslConfiguration::setDefaultConfiguration(conConfianza);
    // The default configuration is shared by the whole process, so it is put back even when a
    // check returns early; otherwise certificadoAjenoNoSeAcepta could pass or fail depending on
    // the order of the tests.
    const auto restaurar = qScopeGuard([&antes] { QSslConfiguration::setDefaultConfiguration(antes); });

    OpcionesCliente opciones;
    opciones.base = seguro->direccion();
    // A manager of its own, so that no state held by red_ takes part.
    QNetworkAccessManager red;
    opciones.red = &red;
    ClienteNas cliente(opciones);
    esperarTarea(cliente.entrar(QString::fromLatin1(prueba::demo::usuarioAna), QString::fromLatin1(prueba::demo::claveAna)));
    QCOMPARE(esperarTarea(cliente.yo()).usuario, QString::fromLatin1(prueba::demo::usuarioAna));
    QCOMPARE(seguro->pedidosA("/api/yo"), 1);
}

// Runs without a GUI but with the event loop that the network needs. The .moc file is included
// below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(PruebaRedServidor)
#include "prueba_red_servidor.moc"
