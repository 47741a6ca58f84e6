// Passkey sign-in: the proof-key pair, the page address, the https rule, the flow over a fake
// web window and a fake network, the messages, and the real WebEngine window.

#include "ventana_web_falsa.h"
#include "../al_frente/al_frente_falso.h"

#include "entrada/llave/llave.h"
#include "entrada/llave/llave_segura.h"
#include "entrada/llave/ventana_web_engine.h"
#include "red/cliente_llaves.h"
#include "red/eleccion_de_direccion.h"
#include "en_curso.h"
#include "red_falsa.h"
#include "servidor_prueba/servidor.h"

#include <QCoro/QCoroTask>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

namespace {

const QUrl baseSegura(QStringLiteral("https://nas.ejemplo.ts.net"));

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

OpcionesCliente opciones(const QUrl &base, QNetworkAccessManager *red = nullptr,
                         std::optional<Dispositivo> dispositivo = std::nullopt)
{
    OpcionesCliente opciones;
    opciones.base = base;
    opciones.red = red;
    opciones.dispositivo = std::move(dispositivo);
    return opciones;
}

QString parametroDeLaPagina(const QUrl &pagina, const QString &nombre)
{
    return QUrlQuery(pagina.fragment(QUrl::FullyEncoded)).queryItemValue(nombre, QUrl::FullyDecoded);
}

// Runs a sign-in and gives the code it failed with, or "" when it succeeded.
QString codigoDelFallo(QCoro::Task<ClienteNas::Sesion> tarea)
{
    try {
        esperarTarea(std::move(tarea), std::chrono::seconds(30));
        return {};
    } catch (const ErrorNas &error) {
        return error.codigo();
    }
}

} // namespace

class PruebaLlave : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void elRetoEsElResumenDelVerificador()
    {
        // The example of RFC 7636, appendix B.
        QCOMPARE(LlavesDelCliente::retoDe(QStringLiteral("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk")),
                 QStringLiteral("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));

        const QRegularExpression base64url(QStringLiteral("^[A-Za-z0-9_-]{43}$"));
        const QString uno = LlavesDelCliente::verificadorNuevo();
        const QString otro = LlavesDelCliente::verificadorNuevo();
        QVERIFY(base64url.match(uno).hasMatch());
        QVERIFY(base64url.match(LlavesDelCliente::retoDe(uno)).hasMatch());
        QVERIFY(uno != otro);
    }

    void laPaginaVaEnElFragmento_data()
    {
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
        QCOMPARE(pagina.toString(QUrl::FullyEncoded), esperada);
        QVERIFY(!pagina.hasQuery());
    }

    void losParametrosVanEnFormaDeFormulario()
    {
        ClienteNas cliente(opciones(baseSegura));
        const QUrl pagina = LlavesDelCliente::paginaDeLlave(
            cliente, {{QStringLiteral("nombre"), QStringLiteral("Ana María & co=1+2")}});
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

    void enHttpNoAbreLaVentana()
    {
        auto ventana = std::make_shared<VentanaWebFalsa>();
        RedFalsa red;
        ClienteNas cliente(opciones(QUrl(QStringLiteral("http://192.168.1.20:8091")), &red));
        LlaveDelAparato llave(ventana);
        QCOMPARE(codigoDelFallo(llave.entrar(cliente)), QStringLiteral("llave_pide_https"));
        QVERIFY(ventana->paginas().isEmpty());
        QVERIFY(red.pedidos().isEmpty());
    }

    void entraConElCodigoDeLaPagina()
    {
        auto ventana = std::make_shared<VentanaWebFalsa>(
            [](const QUrl &) { return VentanaWebFalsa::vuelta(QStringLiteral("codigo=c%C3%B3digo-1")); });
        RedFalsa red([](const PedidoFalso &) { return Contestacion::json(200, respuestaDeSesion()); });
        ClienteNas cliente(
            opciones(baseSegura, &red, Dispositivo{QStringLiteral("aparato-1"), QStringLiteral("windows")}));
        LlaveDelAparato llave(ventana);

        const auto [persona, fichas] = esperarTarea(llave.entrar(cliente));
        QCOMPARE(persona.usuario, QStringLiteral("ana@casa.test"));
        QCOMPARE(fichas.renovacion, QStringLiteral("renovacion-1"));
        QVERIFY(cliente.fichas().has_value());

        QCOMPARE(ventana->esquemas(), QStringList{QStringLiteral("docs")});
        const QUrl pagina = ventana->paginas().constFirst();
        QCOMPARE(pagina.path(), QStringLiteral("/llave"));
        QCOMPARE(parametroDeLaPagina(pagina, QStringLiteral("accion")), QStringLiteral("entrar"));

        QCOMPARE(red.pedidos().size(), 1);
        const PedidoFalso &canje = red.pedidos().constFirst();
        QCOMPARE(canje.verbo, QByteArray("POST"));
        QCOMPARE(canje.url, QUrl(QStringLiteral("https://nas.ejemplo.ts.net/api/sesion/llave/canjear")));
        QCOMPARE(canje.encabezado("Content-Type"), QByteArray("application/json"));
        QCOMPARE(canje.encabezado("X-Vantic-Dispositivo"), QByteArray("aparato-1"));
        QVERIFY(!canje.tiene("Authorization"));
        QCOMPARE(canje.json().value(QStringLiteral("codigo")).toString(), QStringLiteral("código-1"));
        const QString verificador = canje.json().value(QStringLiteral("verificador")).toString();
        QCOMPARE(LlavesDelCliente::retoDe(verificador), parametroDeLaPagina(pagina, QStringLiteral("reto")));
    }

    void finesDeLaPagina_data()
    {
        QTest::addColumn<int>("fin");
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QString>("codigo");
        const int llego = int(VentanaWeb::Fin::llego);
        QTest::newRow("error y código") << llego << QStringLiteral("codigo=x&error=llave_desconocida")
                                        << QStringLiteral("llave_desconocida");
        QTest::newRow("error solo") << llego << QStringLiteral("error=demasiados_intentos")
                                    << QStringLiteral("demasiados_intentos");
        QTest::newRow("ni uno ni otro") << llego << QStringLiteral("hola=1") << QStringLiteral("llave_no_valio");
        QTest::newRow("la cierra") << int(VentanaWeb::Fin::cancelada) << QString() << QStringLiteral("cancelada");
        QTest::newRow("no anda") << int(VentanaWeb::Fin::fallo) << QString() << QStringLiteral("llave_no_anda");
    }

    void finesDeLaPagina()
    {
        QFETCH(int, fin);
        QFETCH(QString, consulta);
        QFETCH(QString, codigo);
        auto ventana = std::make_shared<VentanaWebFalsa>([&](const QUrl &) {
            VentanaWeb::Resultado resultado = VentanaWebFalsa::vuelta(consulta);
            resultado.fin = VentanaWeb::Fin(fin);
            return resultado;
        });
        RedFalsa red;
        ClienteNas cliente(opciones(baseSegura, &red));
        QCOMPARE(codigoDelFallo(LlaveDelAparato(ventana).entrar(cliente)), codigo);
        QVERIFY(red.pedidos().isEmpty());
        QVERIFY(!cliente.fichas().has_value());
        // The flow let go of the window exactly once.
        QCOMPARE(ventana.use_count(), 1);
    }

    void unCanjeRechazadoGuardaElCodigoDelServidor()
    {
        auto ventana = std::make_shared<VentanaWebFalsa>(
            [](const QUrl &) { return VentanaWebFalsa::vuelta(QStringLiteral("codigo=viejo")); });
        RedFalsa red([](const PedidoFalso &) {
            return Contestacion::json(400, {{QStringLiteral("error"), QStringLiteral("codigo_invalido")}});
        });
        ClienteNas cliente(opciones(baseSegura, &red));
        try {
            esperarTarea(LlaveDelAparato(ventana).entrar(cliente));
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
        EleccionDeDireccion eleccion(otra, std::nullopt, otra, &red, [] { return std::optional<QString>(); },
                                     PreferenciaDireccion::afuera);
        cliente.ponerEleccion(&eleccion);
        QCOMPARE(cliente.enUso(), otra);

        esperarTarea(LlavesDelCliente::canjearLlave(cliente, QStringLiteral("c"), QStringLiteral("v")));
        const QList<PedidoFalso> canjes = red.pedidosA(QStringLiteral("/api/sesion/llave/canjear"));
        QCOMPARE(canjes.size(), 1);
        QCOMPARE(canjes.constFirst().url.host(), baseSegura.host());
    }

    void textosDeError_data()
    {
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
        const auto cuadro = LlaveSegura::explicarDireccionSegura(
            anunciada.isNull() ? std::nullopt : std::optional<QString>(anunciada));
        QCOMPARE(cuadro.direccion.has_value(), hay);
        QCOMPARE(cuadro.boton, boton);
        QCOMPARE(cuadro.titulo, QStringLiteral("A passkey needs the secure address"));
        if (hay)
            QCOMPARE(*cuadro.direccion, QUrl(QStringLiteral("https://nas.ejemplo.ts.net")));
    }

    // The real window: WebEngine offscreen.

    void laVentanaRealDevuelveLaPrimeraVuelta()
    {
        const QUrl pagina(QStringLiteral(
            "data:text/html,<html><body><script>"
            "setTimeout(function(){location.href='docs://llave?codigo=uno'},50);"
            "setTimeout(function(){location.href='docs://llave?codigo=dos'},60);"
            "</script></body></html>"));
        VentanaWebEngine ventana;
        const auto resultado = esperarTarea(ventana.abrir(pagina, QStringLiteral("docs")), std::chrono::seconds(30));
        QCOMPARE(resultado.fin, VentanaWeb::Fin::llego);
        QCOMPARE(resultado.direccion, QUrl(QStringLiteral("docs://llave?codigo=uno")));
        QTRY_VERIFY(ventanasDeLlave().isEmpty());
    }

    void cerrarLaVentanaRealEsCancelar()
    {
        const QUrl pagina(QStringLiteral("data:text/html,<html><body>Esperando</body></html>"));
        VentanaWebEngine ventana;
        auto tarea = ventana.abrir(pagina, QStringLiteral("docs"));
        QTRY_COMPARE(ventanasDeLlave().size(), 1);
        ventanasDeLlave().constFirst()->close();
        const auto resultado = esperarTarea(std::move(tarea), std::chrono::seconds(30));
        QCOMPARE(resultado.fin, VentanaWeb::Fin::cancelada);
    }

    void unaPaginaQueNoCargaEsUnFallo()
    {
        // A loopback port where nothing listens.
        const QUrl pagina(QStringLiteral("http://127.0.0.1:9/llave"));
        VentanaWebEngine ventana;
        const auto resultado = esperarTarea(ventana.abrir(pagina, QStringLiteral("docs")), std::chrono::seconds(30));
        QCOMPARE(resultado.fin, VentanaWeb::Fin::fallo);
    }

    void sinElEsquemaRegistradoEsUnFallo()
    {
        VentanaWebEngine ventana;
        const auto resultado = esperarTarea(ventana.abrir(QUrl(QStringLiteral("data:text/html,x")), QStringLiteral("otro")));
        QCOMPARE(resultado.fin, VentanaWeb::Fin::fallo);
    }

    // When the passkey window ends, the app's window comes back to the front (the ceremony may
    // have gone through the system's own dialogs), whether the page came back or the person
    // closed the window.

    void laVentanaDeLaAppVuelveAlFrente_data()
    {
        QTest::addColumn<bool>("cerrar");
        QTest::newRow("the page came back") << false;
        QTest::newRow("the person closed it") << true;
    }

    void laVentanaDeLaAppVuelveAlFrente()
    {
        QFETCH(bool, cerrar);
        QWindow app;
        app.resize(400, 300);
        app.show();
        app.requestActivate();
        QTRY_COMPARE(QGuiApplication::focusWindow(), &app);

        const QUrl pagina(cerrar ? QStringLiteral("data:text/html,<html><body>Esperando</body></html>")
                                 : QStringLiteral("data:text/html,<html><body><script>"
                                                  "setTimeout(function(){location.href='docs://llave?codigo=uno'},50);"
                                                  "</script></body></html>"));
        auto alFrente = std::make_shared<AlFrenteFalso>();
        VentanaWebEngine ventana(alFrente);
        auto tarea = ventana.abrir(pagina, QStringLiteral("docs"));
        if (cerrar) {
            QTRY_COMPARE(ventanasDeLlave().size(), 1);
            QVERIFY(alFrente->traidas.isEmpty());
            ventanasDeLlave().constFirst()->close();
        }
        const auto resultado = esperarTarea(std::move(tarea), std::chrono::seconds(30));
        QCOMPARE(resultado.fin, cerrar ? VentanaWeb::Fin::cancelada : VentanaWeb::Fin::llego);
        QCOMPARE(alFrente->traidas.size(), 1);
        QCOMPARE(alFrente->traidas.constFirst().ventana.data(), &app);
    }

    // The real window through the test server's ceremony page, on "localhost" over http.

    void laCeremoniaRealEntra()
    {
        QTemporaryDir raiz;
        prueba::ServidorPrueba servidor(opcionesDelServidor(raiz));
        QVERIFY(servidor.arrancar());
        servidor.presentarLlave(QString::fromLatin1(prueba::demo::llaveAna));
        ClienteNas cliente(opciones(QUrl(QStringLiteral("http://localhost:%1").arg(servidor.puerto()))));

        const LlaveDelAparato llave(std::make_shared<VentanaWebEngine>());
        const auto [persona, fichas] = esperarTarea(llave.entrar(cliente), std::chrono::seconds(30));
        QCOMPARE(persona.usuario, QString::fromLatin1(prueba::demo::usuarioAna));
        QVERIFY(!fichas.acceso.isEmpty());
        QCOMPARE(servidor.pedidosA(QStringLiteral("/api/sesion/llave/canjear")), 1);
        QTRY_VERIFY(ventanasDeLlave().isEmpty());
    }

    void laCeremoniaRealDevuelveElError()
    {
        QTemporaryDir raiz;
        prueba::ServidorPrueba servidor(opcionesDelServidor(raiz));
        QVERIFY(servidor.arrancar());
        servidor.fallarLlave(QStringLiteral("llave_desconocida"));
        ClienteNas cliente(opciones(QUrl(QStringLiteral("http://localhost:%1").arg(servidor.puerto()))));

        const LlaveDelAparato llave(std::make_shared<VentanaWebEngine>());
        QCOMPARE(codigoDelFallo(llave.entrar(cliente)), QStringLiteral("llave_desconocida"));
        QCOMPARE(servidor.pedidosA(QStringLiteral("/api/sesion/llave/canjear")), 0);
    }

private:
    static prueba::OpcionesServidor opcionesDelServidor(const QTemporaryDir &raiz)
    {
        prueba::OpcionesServidor opciones;
        opciones.raiz = raiz.path();
        opciones.demo = true;
        return opciones;
    }

    static QList<QWindow *> ventanasDeLlave()
    {
        QList<QWindow *> ventanas;
        for (QWindow *ventana : QGuiApplication::topLevelWindows())
            if (ventana->objectName() == QLatin1String("ventanaDeLlave") && ventana->isVisible())
                ventanas << ventana;
        return ventanas;
    }
};

int main(int argc, char *argv[])
{
    VentanaWebEngine::prepararAntesDeLaAplicacion(QStringLiteral("docs"));
    QGuiApplication aplicacion(argc, argv);
    PruebaLlave prueba;
    return QTest::qExec(&prueba, argc, argv);
}

#include "prueba_llave.moc"
