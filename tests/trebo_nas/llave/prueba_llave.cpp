// Passkey sign-in: the proof-key pair, the page address, the https rule, the flow with the web
// window over a fake system launcher and a fake network, the window's wait, the messages, and the
// test server's ceremony.

#include "ceremonia_de_prueba.h"
#include "lanzador_falso.h"

#include "entrada/llave/llave.h"
#include "entrada/llave/llave_segura.h"
#include "red/cliente_llaves.h"
#include "red/eleccion_de_direccion.h"
#include "en_curso.h"
#include "red_falsa.h"
#include "servidor_prueba/servidor.h"

#include <QCoro/QCoroTask>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

namespace {

// A bare https address, with no port or path of its own, so expected addresses are this plus
// "/llave" or "/api/...". The tests that go as far as a request pair it with a RedFalsa.
const QUrl baseSegura(QStringLiteral("https://nas.ejemplo.ts.net"));

// The body the fake network gives when the exchange is to succeed. entraConElCodigoDeLaPagina
// reads the user and the renewal token back out of the client's result, so those values change
// together with its checks.
QJsonObject respuestaDeSesion()
{
    return {
        {QStringLiteral("acceso"), QStringLiteral("acceso-1")},
        {QStringLiteral("renovacion"), QStringLiteral("renovacion-1")},
        {QStringLiteral("vence_acceso"), 900},
        {QStringLiteral("nas"), QStringLiteral("nas-1")},
        {QStringLiteral("persona"),
         QJsonObject{{QStringLiteral("id"), 7},
                     {QStringLiteral("usuario"), QStringLiteral("ana@casa.test")},
                     {QStringLiteral("nombre"), QStringLiteral("Ana")},
                     {QStringLiteral("rol"), QStringLiteral("administrador")}}},
    };
}

// A null network leaves the client without a fake: the tests that do so either only build page
// addresses or talk to the test server on localhost. The pointer stays the caller's, and each test
// declares its RedFalsa before the client so that it outlives it.
OpcionesCliente opciones(const QUrl &base, QNetworkAccessManager *red = nullptr,
                         std::optional<Dispositivo> dispositivo = std::nullopt)
{
    OpcionesCliente opciones;
    opciones.base = base;
    opciones.red = red;
    opciones.dispositivo = std::move(dispositivo);
    return opciones;
}

// Splits the fragment while it is still encoded and decodes only the value found. Decoding first
// would turn a %26 inside a value into a separator: "nombre=a%26b&reto=r" must give two
// parameters, not three.
QString parametroDeLaPagina(const QUrl &pagina, const QString &nombre)
{
    return QUrlQuery(pagina.fragment(QUrl::FullyEncoded)).queryItemValue(nombre, QUrl::FullyDecoded);
}

// Runs a sign-in and gives the code it failed with, or "" when it succeeded.
QString codigoDelFallo(QCoro::Task<ClienteNas::Sesion> tarea)
{
    // Only ErrorNas becomes a code; another kind of exception goes on up and fails the test. The
    // task is moved in because waiting for it uses it up.
    try {
        esperarTarea(std::move(tarea), std::chrono::seconds(30));
        return {};
    } catch (const ErrorNas &error) {
        return error.codigo();
    }
}

} // namespace

// Qt Test runs the private slots as tests and pairs each one with the slot of the same name plus
// "_data", which fills its rows, so the two are renamed together. The class has no fields: each
// test builds its own launcher, network and client, and none depends on the order they run in.
// Q_OBJECT in a .cpp file needs the .moc include at the end.
class PruebaLlave : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void elRetoEsElResumenDelVerificador()
    {
        // The example of RFC 7636, appendix B.
        QCOMPARE(LlavesDelCliente::retoDe(QStringLiteral("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk")),
                 QStringLiteral("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));

        // A SHA-256 digest has 32 bytes, or 256 bits; at 6 bits a character that takes 43
        // characters of base64url with no "=" padding. New verifiers are held to the same length
        // and alphabet, so one pattern checks both.
        const QRegularExpression base64url(QStringLiteral("^[A-Za-z0-9_-]{43}$"));
        const QString uno = LlavesDelCliente::verificadorNuevo();
        const QString otro = LlavesDelCliente::verificadorNuevo();
        QVERIFY(base64url.match(uno).hasMatch());
        QVERIFY(base64url.match(LlavesDelCliente::retoDe(uno)).hasMatch());
        // A verifier that repeated would give the same challenge for every sign-in, and a code
        // from one could then be exchanged in another.
        QVERIFY(uno != otro);
    }

    void laPaginaVaEnElFragmento_data()
    {
        // The rows fix how the base turns into the page address: a trailing slash is not doubled,
        // a port is kept, and a query on the base is dropped while its path stays. The "app=docs"
        // at the end is added by paginaDeLlave, after the parameters it is given.
        QTest::addColumn<QUrl>("base");
        QTest::addColumn<QString>("esperada");
        QTest::newRow("con ruta") << QUrl(QStringLiteral("https://nas.ejemplo.com/docs/"))
                                  << QStringLiteral("https://nas.ejemplo.com/docs/llave#accion=entrar&reto=R-1_x&app=docs");
        QTest::newRow("sin ruta") << QUrl(QStringLiteral("http://localhost:8091"))
                                  << QStringLiteral("http://localhost:8091/llave#accion=entrar&reto=R-1_x&app=docs");
        QTest::newRow("con consulta") << QUrl(QStringLiteral("https://nas.ejemplo.com/a?b=c"))
                                      << QStringLiteral("https://nas.ejemplo.com/a/llave#accion=entrar&reto=R-1_x&app=docs");
    }

    void laPaginaVaEnElFragmento()
    {
        QFETCH(QUrl, base);
        QFETCH(QString, esperada);
        ClienteNas cliente(opciones(base));
        const QUrl pagina = LlavesDelCliente::paginaDeLlave(
            cliente, {{QStringLiteral("accion"), QStringLiteral("entrar")}, {QStringLiteral("reto"), QStringLiteral("R-1_x")}});
        // Compared as fully encoded text, so a difference in escaping shows up as a failure
        // instead of being hidden by decoding.
        QCOMPARE(pagina.toString(QUrl::FullyEncoded), esperada);
        // Browsers do not send the fragment with the request, so parameters kept there stay out of
        // what the server receives when the page loads. A query would be sent.
        QVERIFY(!pagina.hasQuery());
    }

    void losParametrosVanEnFormaDeFormulario()
    {
        ClienteNas cliente(opciones(baseSegura));
        const QUrl pagina = LlavesDelCliente::paginaDeLlave(
            cliente, {{QStringLiteral("nombre"), QStringLiteral("Ana María & co=1+2")}});
        // A space becomes "+", so a real plus must become %2B or it would read back as a space.
        // The "&" and "=" inside the name become %26 and %3D so they don't split it, and "í" goes
        // as its two UTF-8 bytes, %C3%AD.
        QCOMPARE(pagina.fragment(QUrl::FullyEncoded),
                 QStringLiteral("nombre=Ana+Mar%C3%ADa+%26+co%3D1%2B2&app=docs"));
    }

    void sirve_data()
    {
        QTest::addColumn<QUrl>("direccion");
        QTest::addColumn<bool>("sirve");
        QTest::newRow("https") << QUrl(QStringLiteral("https://192.168.1.20")) << true;
        QTest::newRow("http") << QUrl(QStringLiteral("http://192.168.1.20:8091")) << false;
        QTest::newRow("localhost http") << QUrl(QStringLiteral("http://localhost:8091")) << true;
        QTest::newRow("LOCALHOST") << QUrl(QStringLiteral("http://LocalHost:8091")) << true;
        QTest::newRow("loopback por número") << QUrl(QStringLiteral("http://127.0.0.1:8091")) << false;
        QTest::newRow("localhost de otro") << QUrl(QStringLiteral("http://localhost.ejemplo.com")) << false;
    }

    void sirve()
    {
        QFETCH(QUrl, direccion);
        QFETCH(bool, sirve);
        QCOMPARE(LlaveDelAparato::sirve(direccion), sirve);
    }

    // The address rule is checked before anything else happens, so the refusal leaves no page
    // opened and no request sent.
    void enHttpNoAbreLaVentana()
    {
        LanzadorFalso lanzador;
        RedFalsa red;
        ClienteNas cliente(opciones(QUrl(QStringLiteral("http://192.168.1.20:8091")), &red));
        LlaveDelAparato llave(lanzador.ventana());
        QCOMPARE(codigoDelFallo(llave.entrar(cliente)), QStringLiteral("llave_pide_https"));
        QVERIFY(lanzador.paginas().isEmpty());
        QVERIFY(red.pedidos().isEmpty());
    }

    void entraConElCodigoDeLaPagina()
    {
        // The page ends at once, with the "ó" of the code written as %C3%B3. The exchange further
        // down must carry "código-1", so this also checks that the code is decoded once on its way
        // from the callback to the JSON body.
        LanzadorFalso lanzador(
            [](const QUrl &) { return LanzadorFalso::vuelta(QStringLiteral("codigo=c%C3%B3digo-1")); });
        RedFalsa red([](const PedidoFalso &) { return Contestacion::json(200, respuestaDeSesion()); });
        ClienteNas cliente(
            opciones(baseSegura, &red, Dispositivo{QStringLiteral("aparato-1"), QStringLiteral("windows")}));
        const std::shared_ptr<VentanaWeb> ventana = lanzador.ventana();
        LlaveDelAparato llave(ventana);

        const auto [persona, fichas] = esperarTarea(llave.entrar(cliente));
        QCOMPARE(persona.usuario, QStringLiteral("ana@casa.test"));
        QCOMPARE(fichas.renovacion, QStringLiteral("renovacion-1"));
        // The tokens are not just returned: the client keeps them too, which makes it signed in
        // after this call.
        QVERIFY(cliente.fichas().has_value());

        QVERIFY(!ventana->esperando());
        QCOMPARE(lanzador.paginas().size(), 1);
        const QUrl pagina = lanzador.paginas().constFirst();
        QCOMPARE(pagina.path(), QStringLiteral("/llave"));
        QCOMPARE(parametroDeLaPagina(pagina, QStringLiteral("accion")), QStringLiteral("entrar"));

        QCOMPARE(red.pedidos().size(), 1);
        const PedidoFalso &canje = red.pedidos().constFirst();
        QCOMPARE(canje.verbo, QByteArray("POST"));
        QCOMPARE(canje.url, QUrl(QStringLiteral("https://nas.ejemplo.ts.net/api/sesion/llave/canjear")));
        QCOMPARE(canje.encabezado("Content-Type"), QByteArray("application/json"));
        QCOMPARE(canje.encabezado("X-Vantic-Dispositivo"), QByteArray("aparato-1"));
        // There is no session yet at this point, so the exchange goes out without a token. The
        // device header is there because this client was given a Dispositivo.
        QVERIFY(!canje.tiene("Authorization"));
        QCOMPARE(canje.json().value(QStringLiteral("codigo")).toString(), QStringLiteral("código-1"));
        const QString verificador = canje.json().value(QStringLiteral("verificador")).toString();
        // The verifier is new in each sign-in, so there is no fixed value to compare with. What
        // must hold is the link between both ends: the digest of the verifier sent in the exchange
        // is the challenge the page was opened with.
        QCOMPARE(LlavesDelCliente::retoDe(verificador), parametroDeLaPagina(pagina, QStringLiteral("reto")));
    }

    void finesDeLaPagina_data()
    {
        // An error wins even when a code comes with it, and an answer with neither ends as
        // "llave_no_valio". In none of these rows may the code be exchanged, which is why the test
        // expects no requests and no tokens.
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("error y código") << QStringLiteral("codigo=x&error=llave_desconocida")
                                        << QStringLiteral("llave_desconocida");
        QTest::newRow("error solo") << QStringLiteral("error=demasiados_intentos")
                                    << QStringLiteral("demasiados_intentos");
        QTest::newRow("ni uno ni otro") << QStringLiteral("hola=1") << QStringLiteral("llave_no_valio");
        QTest::newRow("sin consulta") << QString() << QStringLiteral("llave_no_valio");
    }

    void finesDeLaPagina()
    {
        QFETCH(QString, consulta);
        QFETCH(QString, codigo);
        LanzadorFalso lanzador([&](const QUrl &) { return LanzadorFalso::vuelta(consulta); });
        RedFalsa red;
        ClienteNas cliente(opciones(baseSegura, &red));
        // Kept in a variable so its owners can be counted at the end. The launcher holds only a
        // weak pointer, so once the flow is over this is the one owner left.
        auto ventana = lanzador.ventana();
        QCOMPARE(codigoDelFallo(LlaveDelAparato(ventana).entrar(cliente)), codigo);
        QVERIFY(red.pedidos().isEmpty());
        QVERIFY(!cliente.fichas().has_value());
        // The flow let go of the window.
        QCOMPARE(ventana.use_count(), 1);
    }

    // How the wait for the browser ends, apart from the page's own answer.
    void finesDeLaEspera_data()
    {
        // Cancelling and running out of time give the same code on purpose of the check:
        // "cancelada" is the one code in textosDeError that has no text to show.
        QTest::addColumn<QString>("como");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("the person cancels") << QStringLiteral("cancelar") << QStringLiteral("cancelada");
        QTest::newRow("the wait runs out") << QStringLiteral("plazo") << QStringLiteral("cancelada");
        QTest::newRow("the system has no browser") << QStringLiteral("sin navegador") << QStringLiteral("llave_no_anda");
    }

    void finesDeLaEspera()
    {
        QFETCH(QString, como);
        QFETCH(QString, codigo);
        LanzadorFalso lanzador;
        // When the system refuses the address, the launcher has already noted it before returning
        // false, so the check for one page at the end holds for this row as well.
        lanzador.ponerAnda(como != QLatin1String("sin navegador"));
        RedFalsa red;
        ClienteNas cliente(opciones(baseSegura, &red));
        // Only the row about the wait running out gets the short limit of 20 ms. The others use
        // the normal one, so that the timer doesn't end them before the cause they are testing.
        const auto plazo = como == QLatin1String("plazo") ? std::chrono::milliseconds(20) : VentanaWeb::plazoNormal;
        auto ventana = lanzador.ventana(plazo);
        // The task starts running right here, as QCoro tasks do, and goes on until it has to wait;
        // that is why the window is already waiting on the next lines without a turn of the event
        // loop. The LlaveDelAparato is a temporary that is gone after this line, so the flow has
        // to go on without it.
        auto tarea = LlaveDelAparato(ventana).entrar(cliente);
        if (como == QLatin1String("cancelar")) {
            QVERIFY(ventana->esperando());
            ventana->cancelar();
        }
        QCOMPARE(codigoDelFallo(std::move(tarea)), codigo);
        QVERIFY(!ventana->esperando());
        QVERIFY(red.pedidos().isEmpty());
        QCOMPARE(lanzador.paginas().size(), 1);
    }

    void laEsperaTomaLaPrimeraVueltaYAbreDeNuevo()
    {
        LanzadorFalso lanzador;
        auto ventana = lanzador.ventana();
        // Counts the changes of the waiting state: one when the wait starts and one when it ends.
        // Refusing an address and reopening the page must not add to it, hence exactly 2 at the
        // end.
        QSignalSpy esperando(ventana.get(), &VentanaWeb::esperandoChanged);
        const QUrl pagina(QStringLiteral("https://nas.ejemplo.ts.net/llave#reto=r&app=docs"));
        auto tarea = ventana->abrir(pagina, QStringLiteral("docs"));
        QVERIFY(ventana->esperando());
        QCOMPARE(esperando.size(), 1);

        // Nobody waits for another scheme; the same page opens again on request.
        QVERIFY(!ventana->recibir(QUrl(QStringLiteral("https://llave?codigo=x"))));
        ventana->abrirDeNuevo();
        QCOMPARE(lanzador.paginas(), (QList<QUrl>{pagina, pagina}));

        // QUrl puts the scheme in lower case as it parses, so "DOCS" matches the "docs" that was
        // asked for.
        QVERIFY(ventana->recibir(QUrl(QStringLiteral("DOCS://llave?codigo=uno"))));
        // The first callback ended the wait, even though the task's result has not been collected
        // yet. A late second one is turned away and cannot replace the code "uno".
        QVERIFY(!ventana->recibir(QUrl(QStringLiteral("docs://llave?codigo=dos"))));
        const VentanaWeb::Resultado resultado = esperarTarea(std::move(tarea));
        QCOMPARE(resultado.fin, VentanaWeb::Fin::llego);
        QCOMPARE(resultado.direccion, QUrl(QStringLiteral("DOCS://llave?codigo=uno")));
        QCOMPARE(esperando.size(), 2);

        // With no flow waiting, nothing reopens and nothing is taken.
        ventana->abrirDeNuevo();
        QCOMPARE(lanzador.paginas().size(), 2);
    }

    void unIngresoNuevoCancelaElQueEspera()
    {
        LanzadorFalso lanzador;
        auto ventana = lanzador.ventana();
        auto primera = ventana->abrir(QUrl(QStringLiteral("https://nas/llave#reto=1")), QStringLiteral("docs"));
        // Opening a second page while the first still waits ends the first as cancelled, and the
        // window goes on waiting for the second. The callback that comes later therefore belongs
        // to the second task alone.
        auto segunda = ventana->abrir(QUrl(QStringLiteral("https://nas/llave#reto=2")), QStringLiteral("docs"));
        QCOMPARE(esperarTarea(std::move(primera)).fin, VentanaWeb::Fin::cancelada);
        QVERIFY(ventana->esperando());
        QVERIFY(ventana->recibir(LanzadorFalso::vuelta(QStringLiteral("codigo=2"))));
        QCOMPARE(esperarTarea(std::move(segunda)).direccion, LanzadorFalso::vuelta(QStringLiteral("codigo=2")));
    }

    void unCanjeRechazadoGuardaElCodigoDelServidor()
    {
        LanzadorFalso lanzador([](const QUrl &) { return LanzadorFalso::vuelta(QStringLiteral("codigo=viejo")); });
        RedFalsa red([](const PedidoFalso &) {
            return Contestacion::json(400, {{QStringLiteral("error"), QStringLiteral("codigo_invalido")}});
        });
        ClienteNas cliente(opciones(baseSegura, &red));
        // Written out instead of using codigoDelFallo because the HTTP status matters here too:
        // both the server's own code and its 400 must reach the caller unchanged.
        try {
            esperarTarea(LlaveDelAparato(lanzador.ventana()).entrar(cliente));
            QFAIL("the exchange should fail");
        } catch (const ErrorNas &error) {
            QCOMPARE(error.codigo(), QStringLiteral("codigo_invalido"));
            QCOMPARE(error.estadoHttp(), 400);
        }
    }

    void elCanjeVaALaBaseAunqueLaEleccionUseOtra()
    {
        RedFalsa red([](const PedidoFalso &) { return Contestacion::json(200, respuestaDeSesion()); });
        ClienteNas cliente(opciones(baseSegura, &red));
        const QUrl otra(QStringLiteral("https://nas.ejemplo.com:8443"));
        // Sets up a choice whose address in use, nas.ejemplo.com:8443, differs from the client's
        // base. The check on enUso confirms that the choice has taken effect; without it the test
        // could pass without proving anything.
        EleccionDeDireccion eleccion(otra, std::nullopt, otra, &red, [] { return std::optional<QString>(); },
                                     PreferenciaDireccion::afuera);
        cliente.ponerEleccion(&eleccion);
        QCOMPARE(cliente.enUso(), otra);

        // Calls the exchange directly, with no window. The code and verifier can be anything,
        // since the fake network accepts whatever it gets; only the host the request went to is
        // being tested.
        esperarTarea(LlavesDelCliente::canjearLlave(cliente, QStringLiteral("c"), QStringLiteral("v")));
        const QList<PedidoFalso> canjes = red.pedidosA(QStringLiteral("/api/sesion/llave/canjear"));
        QCOMPARE(canjes.size(), 1);
        QCOMPARE(canjes.constFirst().url.host(), baseSegura.host());
    }

    void textosDeError_data()
    {
        // An empty expected text means that no message is given at all. The last two rows share
        // the general message, so "llave_pide_https" has no wording of its own here.
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("cancelada") << QStringLiteral("cancelada") << QString();
        QTest::newRow("desconocida") << QStringLiteral("llave_desconocida")
                                     << QStringLiteral("That passkey no longer opens Docs: it was deleted from your account. "
                                                       "Sign in with your email and add another one in My account.");
        QTest::newRow("ya está") << QStringLiteral("llave_ya_esta")
                                 << QStringLiteral("This device already has a passkey for your account.");
        QTest::newRow("no anda") << QStringLiteral("llave_no_anda") << QStringLiteral("This device can’t use passkeys.");
        QTest::newRow("intentos") << QStringLiteral("demasiados_intentos")
                                  << QStringLiteral("Too many attempts. Try again in a few minutes.");
        QTest::newRow("sin conexión") << QStringLiteral("sin_conexion")
                                      << QStringLiteral("Couldn't connect to the server. Check the address and that the NAS is on.");
        QTest::newRow("otro") << QStringLiteral("llave_no_valio") << QStringLiteral("The passkey couldn’t be used. Try again.");
        QTest::newRow("https") << QStringLiteral("llave_pide_https") << QStringLiteral("The passkey couldn’t be used. Try again.");
    }

    void textosDeError()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, texto);
        const std::optional<QString> dado = LlaveSegura::textoDeErrorDeLlave(ErrorNas(codigo, 0));
        QCOMPARE(dado.has_value(), !texto.isEmpty());
        if (dado)
            QCOMPARE(*dado, texto);
    }

    void cuadroDeLaDireccionSegura_data()
    {
        // Only an https address with a host counts, after trimming the spaces around it. Without
        // one there is nothing to switch to, so the button just closes with "Done" while the title
        // stays the same.
        QTest::addColumn<QString>("anunciada");
        QTest::addColumn<bool>("hay");
        QTest::addColumn<QString>("boton");
        QTest::newRow("https") << QStringLiteral(" https://nas.ejemplo.ts.net ") << true << QStringLiteral("Use this address");
        QTest::newRow("vacía") << QString() << false << QStringLiteral("Done");
        QTest::newRow("sin esquema") << QStringLiteral("nas.ejemplo.ts.net") << false << QStringLiteral("Done");
        QTest::newRow("basura") << QStringLiteral("http://") << false << QStringLiteral("Done");
    }

    void cuadroDeLaDireccionSegura()
    {
        QFETCH(QString, anunciada);
        QFETCH(bool, hay);
        QFETCH(QString, boton);
        // The row with the null string stands for a server that announced no address, which the
        // function takes as nullopt and not as an empty text.
        const auto cuadro = LlaveSegura::explicarDireccionSegura(
            anunciada.isNull() ? std::nullopt : std::optional<QString>(anunciada));
        QCOMPARE(cuadro.direccion.has_value(), hay);
        QCOMPARE(cuadro.boton, boton);
        QCOMPARE(cuadro.titulo, QStringLiteral("A passkey needs the secure address"));
        if (hay)
            QCOMPARE(*cuadro.direccion, QUrl(QStringLiteral("https://nas.ejemplo.ts.net")));
    }

    // The test server's ceremony, on "localhost" over http, done the way its page does it.

    void laCeremoniaRealEntra()
    {
        // Declared before the server so that it is destroyed after it: the directory has to be
        // there for as long as the server runs.
        QTemporaryDir raiz;
        prueba::ServidorPrueba servidor(opcionesDelServidor(raiz));
        QVERIFY(servidor.arrancar());
        servidor.presentarLlave(QString::fromLatin1(prueba::demo::llaveAna));
        ClienteNas cliente(opciones(QUrl(QStringLiteral("http://localhost:%1").arg(servidor.puerto()))));

        // ceremoniaDeAna makes a real request from inside the launcher and runs the event loop
        // until it is answered, for up to 5 seconds. The launcher hands the callback over in a
        // later turn of the loop, once the window has returned from launching.
        LanzadorFalso lanzador(ceremoniaDeAna);
        const LlaveDelAparato llave(lanzador.ventana());
        const auto [persona, fichas] = esperarTarea(llave.entrar(cliente), std::chrono::seconds(30));
        QCOMPARE(persona.usuario, QString::fromLatin1(prueba::demo::usuarioAna));
        QVERIFY(!fichas.acceso.isEmpty());
        QCOMPARE(servidor.pedidosA(QStringLiteral("/api/sesion/llave/canjear")), 1);
    }

    void unCodigoDeOtroRetoNoEntra()
    {
        QTemporaryDir raiz;
        prueba::ServidorPrueba servidor(opcionesDelServidor(raiz));
        QVERIFY(servidor.arrancar());
        ClienteNas cliente(opciones(QUrl(QStringLiteral("http://localhost:%1").arg(servidor.puerto()))));

        // A code of another verifier's challenge: the page's answer is used by someone who did not
        // open it. The proof key refuses it.
        LanzadorFalso lanzador([](const QUrl &pagina) {
            // Changes only the challenge and keeps the rest of the page address, so the ceremony
            // itself goes well and gives a real code. The new verifier is thrown away; the flow
            // will send its own, whose digest is a different one.
            QUrl otra = pagina;
            otra.setFragment(QStringLiteral("accion=entrar&reto=%1&app=docs")
                                 .arg(LlavesDelCliente::retoDe(LlavesDelCliente::verificadorNuevo())));
            return ceremoniaDeAna(otra);
        });
        const LlaveDelAparato llave(lanzador.ventana());
        QCOMPARE(codigoDelFallo(llave.entrar(cliente)), QStringLiteral("verificador_incorrecto"));
        // One exchange reached the server, so the refusal came from there and not from the page or
        // from a check in the client.
        QCOMPARE(servidor.pedidosA(QStringLiteral("/api/sesion/llave/canjear")), 1);
    }

private:
    // Both server tests sign in as Ana with the values of prueba::demo, so they need the demo data
    // turned on. Only the path is taken from the directory, which stays owned by the test.
    static prueba::OpcionesServidor opcionesDelServidor(const QTemporaryDir &raiz)
    {
        prueba::OpcionesServidor opciones;
        opciones.raiz = raiz.path();
        opciones.demo = true;
        return opciones;
    }
};

int main(int argc, char *argv[])
{
    // Timers, network replies and the waits for tasks all need an application object and its event
    // loop, so it is created before the tests. No window is drawn, so the core application is
    // enough. The result of qExec becomes the exit code, and it is zero only when no test failed.
    QCoreApplication aplicacion(argc, argv);
    PruebaLlave prueba;
    return QTest::qExec(&prueba, argc, argv);
}

#include "prueba_llave.moc"
