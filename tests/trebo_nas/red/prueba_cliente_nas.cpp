/*
 * Checks the NAS client against a scripted network: how it reads answers, builds addresses and
 * headers, repeats requests, renews the session and ends when destroyed. A typical test writes a
 * handler for RedFalsa, gets a client from ayuda::cliente, runs a call inside EnCurso, waits for
 * it, and then compares both the outcome and the requests the network recorded. Ambiente comes
 * first in the tests that use tokens or timeouts, because ayuda::fichas counts the expiry from the
 * client's clock and the limits must already be short.
 */
#include "prueba_cliente_nas.h"

#include "ayuda_cliente.h"
#include "nas_falso.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>
#include <QUrlQuery>

using namespace std::chrono_literals;
using nas_falso::Ambiente;

namespace {
// A one-time key is 32 lowercase hexadecimal digits, which is 128 bits; the anchors reject
// anything longer.
const QRegularExpression llaveValida(QStringLiteral("^[0-9a-f]{32}$"));
} // namespace

void PruebaClienteNas::errorNasTexto()
{
    const ErrorNas error(QStringLiteral("sin_permiso"), 403);
    QCOMPARE(error.texto(), QStringLiteral("ErrorNas(sin_permiso, 403)"));
    QCOMPARE(QByteArray(error.what()), QByteArray("ErrorNas(sin_permiso, 403)"));
    QCOMPARE(ErrorNas::sesionVencida().texto(), QStringLiteral("ErrorNas(sesion_vencida, 401)"));
}

void PruebaClienteNas::respuestas_data()
{
    QTest::addColumn<int>("estado");
    QTest::addColumn<QByteArray>("cuerpo");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QByteArray>("json");

    // The error column holds "code/status" as ayuda::fallo writes it, with an empty text for
    // success; json is the object expected on success and is not looked at in the error rows.
    QTest::newRow("200 objeto") << 200 << QByteArray(R"({"a":1})") << "" << QByteArray(R"({"a":1})");
    // A body that is not JSON means that something other than the API answered. It is reported as
    // no_existe, and since a status of 200 would contradict an error it becomes 404, while the 500
    // of the next row is kept.
    QTest::newRow("200 HTML") << 200 << QByteArray("<html>hola</html>") << "no_existe/404" << QByteArray();
    QTest::newRow("500 HTML") << 500 << QByteArray("<html>roto</html>") << "no_existe/500" << QByteArray();
    QTest::newRow("204 vacío") << 204 << QByteArray() << "" << QByteArray("{}");
    // Valid JSON that is not an object still counts as success and gives an empty object, so
    // callers always receive a QJsonObject.
    QTest::newRow("200 lista") << 200 << QByteArray("[1, 2]") << "" << QByteArray("{}");
    QTest::newRow("200 escalar") << 200 << QByteArray("true") << "" << QByteArray("{}");
    QTest::newRow("200 UTF-8 inválido") << 200 << QByteArray("{\"a\":\"\xff\"}") << "no_existe/404" << QByteArray();
    QTest::newRow("403 con código") << 403 << QByteArray(R"({"error":"sin_permiso"})") << "sin_permiso/403" << QByteArray();
    // An empty body is not treated like HTML: the status already says it failed, and with no code
    // to read the error is error_interno. The next two rows get the same code because their
    // "error" is not text or there is no object at all.
    QTest::newRow("403 vacío") << 403 << QByteArray() << "error_interno/403" << QByteArray();
    QTest::newRow("400 error no texto") << 400 << QByteArray(R"({"error":5})") << "error_interno/400" << QByteArray();
    QTest::newRow("409 lista") << 409 << QByteArray("[]") << "error_interno/409" << QByteArray();
    QTest::newRow("302 sin cuerpo") << 302 << QByteArray() << "" << QByteArray("{}");
}

void PruebaClienteNas::respuestas()
{
    QFETCH(int, estado);
    QFETCH(QByteArray, cuerpo);
    QFETCH(QString, error);
    QFETCH(QByteArray, json);
    Ambiente ambiente;
    // Every row is sent as text/html, even the JSON ones, so the results depend on the body and
    // not on the declared type.
    RedFalsa red([&](const PedidoFalso &) { return Contestacion::crudo(estado, cuerpo, "text/html"); });
    auto cliente = ayuda::cliente(red);

    EnCurso<QJsonObject> tarea(cliente->enviar(ayuda::pedido(*cliente, "GET", "/api/algo")));
    QVERIFY(tarea.esperar());
    QCOMPARE(ayuda::fallo(tarea), error);
    if (error.isEmpty())
        QCOMPARE(tarea.valor(), QJsonDocument::fromJson(json).object());
    QCOMPARE(red.pedidos().size(), 1); // no identity expected: no probe
}

void PruebaClienteNas::urlYConsulta()
{
    RedFalsa red;
    auto cliente = ayuda::cliente(red, QUrl("https://nas.example.com/docs/"));
    // The base ends in a slash and the path starts with one; they must join with a single slash
    // and keep the /docs prefix.
    QCOMPARE(cliente->url("/api/yo"), QUrl("https://nas.example.com/docs/api/yo"));

    const QString raro = QStringLiteral("Fotos/a+b & c=d ñ %20?#.txt");
    // The name holds characters that have a meaning in a query (+ & = # ?) and a literal %20,
    // which must come back as those three characters and not as a space. The repeated key checks
    // that both values are kept in order.
    const QUrl url = cliente->url("/api/docs/carpeta", {{"ruta", raro}, {"lado", "256"}, {"lado", "512"}});
    QCOMPARE(url.path(), QStringLiteral("/docs/api/docs/carpeta"));
    const QUrlQuery consulta(url);
    QCOMPARE(consulta.queryItemValue("ruta", QUrl::FullyDecoded), raro);
    QCOMPARE(consulta.allQueryItemValues("lado"), (QStringList{"256", "512"}));
    // The plus sign must travel encoded because servers commonly read a bare + in a query as a
    // space, and Qt does not encode it by itself.
    QVERIFY(url.toEncoded().contains("a%2Bb"));
}

void PruebaClienteNas::encabezados()
{
    Ambiente ambiente;
    RedFalsa red;
    auto cliente = ayuda::cliente(red);
    ClienteNas::Encabezados sinFichas = cliente->encabezados();
    // Without tokens there are three headers, and the positions checked below are part of the
    // expectation. With tokens Authorization goes in front, and conJson adds Content-Type at the
    // end.
    QCOMPARE(sinFichas.size(), 3);
    QCOMPARE(sinFichas.at(0).first, QByteArray("Accept-Language"));
    QVERIFY(QRegularExpression("^[a-z]{2,3}-[A-Z]{2}$").match(QString::fromLatin1(sinFichas.at(0).second)).hasMatch());
    QCOMPARE(sinFichas.at(1), (std::pair<QByteArray, QByteArray>("X-Vantic-Dispositivo", "d1d2")));
    QCOMPARE(sinFichas.at(2), (std::pair<QByteArray, QByteArray>("X-Vantic-Tipo", "windows")));

    cliente->ponerFichas(ayuda::fichas("acceso-1", 900));
    const ClienteNas::Encabezados conFichas = cliente->conJson();
    QCOMPARE(conFichas.first(), (std::pair<QByteArray, QByteArray>("Authorization", "Bearer acceso-1")));
    QCOMPARE(conFichas.last(), (std::pair<QByteArray, QByteArray>("Content-Type", "application/json")));

    cliente->ponerDispositivo(std::nullopt);
    QVERIFY(cliente->deEsteDispositivo().isEmpty());
    // Removing the device drops its two headers but not the tokens, so Authorization and
    // Accept-Language remain.
    QCOMPARE(cliente->encabezados().size(), 2);
}

void PruebaClienteNas::llaveUnaVez_data()
{
    QTest::addColumn<QByteArray>("verbo");
    QTest::addColumn<bool>("lleva");
    // The key goes with the methods that can change something on the server; the reading ones can
    // be sent again without it.
    QTest::newRow("POST") << QByteArray("POST") << true;
    QTest::newRow("DELETE") << QByteArray("DELETE") << true;
    QTest::newRow("PUT") << QByteArray("PUT") << true;
    QTest::newRow("GET") << QByteArray("GET") << false;
    QTest::newRow("HEAD") << QByteArray("HEAD") << false;
    QTest::newRow("OPTIONS") << QByteArray("OPTIONS") << false;
}

void PruebaClienteNas::llaveUnaVez()
{
    QFETCH(QByteArray, verbo);
    QFETCH(bool, lleva);
    Ambiente ambiente;
    RedFalsa red([](const PedidoFalso &) { return nas_falso::vacia(204); });
    auto cliente = ayuda::cliente(red);
    cliente->ponerFichas(ayuda::fichas("acceso-1", 900));

    // conSesion is what opens an operation and gives it a key. The token has 900 s left, so no
    // renewal mixes its own requests into the record.
    EnCurso<QJsonObject> tarea(cliente->conSesion(ayuda::pedido(*cliente, verbo, "/api/docs/algo")));
    QVERIFY(tarea.esperar());
    QCOMPARE(ayuda::fallo(tarea), QString());
    const PedidoFalso pedido = red.pedidosA("/api/docs/algo").first();
    QCOMPARE(pedido.verbo, verbo);
    QCOMPARE(pedido.tiene("Vantic-Una-Vez"), lleva);
    if (lleva)
        QVERIFY(llaveValida.match(QString::fromLatin1(pedido.encabezado("Vantic-Una-Vez"))).hasMatch());

    // The same request outside any operation never carries a key.
    EnCurso<QJsonObject> suelta(cliente->enviar(ayuda::pedido(*cliente, verbo, "/api/docs/suelta")));
    QVERIFY(suelta.esperar());
    QVERIFY(!red.pedidosA("/api/docs/suelta").first().tiene("Vantic-Una-Vez"));
}

void PruebaClienteNas::llaveDeLaRenovacionEsOtra()
{
    Ambiente ambiente;
    RedFalsa red(nas_falso::queRenueva);
    auto cliente = ayuda::cliente(red);
    cliente->ponerFichas(ayuda::fichas("acceso-1", 900));

    EnCurso<QJsonObject> tarea(cliente->conSesion(ayuda::pedido(*cliente, "POST", "/api/docs/mover", "{}")));
    QVERIFY(tarea.esperar());
    QCOMPARE(ayuda::fallo(tarea), QString());
    const QList<PedidoFalso> mover = red.pedidosA("/api/docs/mover");
    // The order is a POST with acceso-1, a 401, the renewal, and the same POST with acceso-2. Both
    // POSTs belong to one operation and share its key, so the server can tell the second from a
    // new order.
    QCOMPARE(mover.size(), 2);
    const QByteArray llave = mover.at(0).encabezado("Vantic-Una-Vez");
    QVERIFY(llaveValida.match(QString::fromLatin1(llave)).hasMatch());
    QCOMPARE(mover.at(1).encabezado("Vantic-Una-Vez"), llave); // the repetition after the renewal
    const QByteArray deRenovar = red.pedidosA("/api/sesion/renovar").first().encabezado("Vantic-Una-Vez");
    QVERIFY(llaveValida.match(QString::fromLatin1(deRenovar)).hasMatch());
    // The renewal is a write of its own inside the operation. If it borrowed the operation's key,
    // two different requests would look like one and the same.
    QVERIFY(deRenovar != llave);

    // A new operation has a new key.
    EnCurso<QJsonObject> otra(cliente->conSesion(ayuda::pedido(*cliente, "POST", "/api/docs/mover", "{}")));
    QVERIFY(otra.esperar());
    QVERIFY(red.pedidosA("/api/docs/mover").last().encabezado("Vantic-Una-Vez") != llave);
}

void PruebaClienteNas::postVencidoSeRepiteConLaMismaLlave()
{
    Ambiente ambiente;
    // Declared before the network because the handler counts through a reference to it.
    int intentos = 0;
    // First attempt: no answer; the repetition answers after more than the normal limit (150 ms)
    // but within the retry limit (600 ms).
    RedFalsa red([&](const PedidoFalso &) {
        return ++intentos == 1 ? Contestacion::nunca() : Contestacion::json(200, {{"hecho", true}}).tras(300ms);
    });
    auto cliente = ayuda::cliente(red);
    cliente->ponerFichas(ayuda::fichas("acceso-1", 900));

    EnCurso<QJsonObject> tarea(cliente->conSesion(ayuda::pedido(*cliente, "POST", "/api/docs/renombrar", "{}")));
    QVERIFY(tarea.esperar());
    QCOMPARE(ayuda::fallo(tarea), QString());
    QCOMPARE(tarea.valor().value("hecho").toBool(), true);
    const QList<PedidoFalso> pedidos = red.pedidosA("/api/docs/renombrar");
    QCOMPARE(pedidos.size(), 2);
    // The client cannot know whether the unanswered POST was carried out, so it may only send it
    // again under the same key.
    QCOMPARE(pedidos.at(1).encabezado("Vantic-Una-Vez"), pedidos.at(0).encabezado("Vantic-Una-Vez"));
    QVERIFY(red.enEspera().isEmpty()); // the first attempt was aborted
}

void PruebaClienteNas::postVencidoDosVeces()
{
    Ambiente ambiente;
    RedFalsa red([](const PedidoFalso &) { return Contestacion::nunca(); });
    auto cliente = ayuda::cliente(red);
    cliente->ponerFichas(ayuda::fichas("acceso-1", 900));

    EnCurso<QJsonObject> tarea(cliente->conSesion(ayuda::pedido(*cliente, "POST", "/api/docs/eliminar", "{}")));
    QVERIFY(tarea.esperar());
    // Status 0 means that no HTTP answer arrived. The failure takes about 750 ms, 150 for the
    // first attempt and 600 for the second, and there is no third.
    QCOMPARE(ayuda::fallo(tarea), QStringLiteral("sin_conexion/0"));
    QCOMPARE(red.cuantos("/api/docs/eliminar"), 2);
}

void PruebaClienteNas::getVencidoNoSeRepite()
{
    Ambiente ambiente;
    RedFalsa red([](const PedidoFalso &) { return Contestacion::nunca(); });
    auto cliente = ayuda::cliente(red);
    cliente->ponerFichas(ayuda::fichas("acceso-1", 900));

    QElapsedTimer reloj;
    // Started before the call so that the measured time includes the whole request. The check
    // accepts 140 for a limit of 150 because timers may fire slightly early.
    reloj.start();
    EnCurso<QJsonObject> tarea(cliente->conSesion(ayuda::pedido(*cliente, "GET", "/api/docs/carpeta")));
    QVERIFY(tarea.esperar());
    QCOMPARE(ayuda::fallo(tarea), QStringLiteral("sin_conexion/0"));
    QCOMPARE(red.cuantos("/api/docs/carpeta"), 1);
    QVERIFY(reloj.elapsed() >= 140); // the limit covered the request

    // A sign-in POST outside any operation has no key, so it is not repeated either.
    EnCurso<ClienteNas::Sesion> entrar(cliente->entrar("ana@casa.test", "x"));
    QVERIFY(entrar.esperar());
    QCOMPARE(ayuda::fallo(entrar), QStringLiteral("sin_conexion/0"));
    QCOMPARE(red.cuantos("/api/sesion/entrar"), 1);
}

void PruebaClienteNas::fallaDeRed()
{
    Ambiente ambiente;
    RedFalsa red([](const PedidoFalso &) { return Contestacion::falla(QNetworkReply::SslHandshakeFailedError); });
    auto cliente = ayuda::cliente(red);
    cliente->ponerFichas(ayuda::fichas("acceso-1", 900));

    EnCurso<QJsonObject> tarea(cliente->conSesion(ayuda::pedido(*cliente, "POST", "/api/docs/mover", "{}")));
    QVERIFY(tarea.esperar());
    QCOMPARE(ayuda::fallo(tarea), QStringLiteral("sin_conexion/0"));
    // This POST carries a key and still goes out once: only a timeout leads to a repetition, not a
    // connection that fails outright.
    QCOMPARE(red.cuantos("/api/docs/mover"), 1);
}

void PruebaClienteNas::llamadasDeSesion()
{
    Ambiente ambiente;
    // One handler serves all the calls by path. The last line answers the health probe, which the
    // client can send once the sign-in has taught it which NAS to expect.
    RedFalsa red([](const PedidoFalso &pedido) {
        const QString ruta = pedido.url.path();
        if (ruta == "/api/sesion/entrar" || ruta == "/api/sesion/primera")
            return nas_falso::sesion("acceso-1", "renovacion-1");
        if (ruta == "/api/bienvenida")
            return Contestacion::json(200, {{"primera_vez", true}, {"direccion_segura", "https://nas.example.com"}});
        if (ruta == "/api/direcciones")
            return Contestacion::json(200, {{"direcciones", QJsonArray{"https://nas.t.ts.net", 5, "nada", "",
                                                                       "http://192.168.1.20:8091"}}});
        if (ruta == "/api/yo")
            return Contestacion::json(200, {{"id", 7}, {"usuario", "ana@casa.test"}, {"rol", "usuario"}});
        return nas_falso::salud();
    });
    auto cliente = ayuda::cliente(red);

    const auto [persona, fichas] = esperarTarea(cliente->entrar("ana@casa.test", "clave"));
    QCOMPARE(persona.id, 7);
    QCOMPARE(fichas.acceso, QStringLiteral("acceso-1"));
    const PedidoFalso entrada = red.pedidosA("/api/sesion/entrar").first();
    QCOMPARE(entrada.json(), (QJsonObject{{"usuario", "ana@casa.test"}, {"clave", "clave"}}));
    // Signing in happens before there is a session and outside any operation, so it has neither
    // token nor key, but it does identify the device.
    QVERIFY(!entrada.tiene("Authorization"));
    QVERIFY(!entrada.tiene("Vantic-Una-Vez"));
    QCOMPARE(entrada.encabezado("X-Vantic-Dispositivo"), QByteArray("d1d2"));
    // No identity was given when the client was made; it takes this one from the session answer.
    QCOMPARE(*cliente->nasEsperado(), QStringLiteral("nas-1"));

    esperarTarea(cliente->crearPrimera("Ana", "ana@casa.test", "clave"));
    QCOMPARE(red.pedidosA("/api/sesion/primera").first().json(),
             (QJsonObject{{"nombre", "Ana"}, {"usuario", "ana@casa.test"}, {"clave", "clave"}}));

    QCOMPARE(esperarTarea(cliente->yo()).usuario, QStringLiteral("ana@casa.test"));
    // The test never sets tokens itself, so this header shows that the client kept the ones it
    // received.
    QCOMPARE(red.pedidosA("/api/yo").first().encabezado("Authorization"), QByteArray("Bearer acceso-1"));

    const QList<QUrl> direcciones = esperarTarea(cliente->direcciones());
    QCOMPARE(direcciones, (QList<QUrl>{QUrl("https://nas.t.ts.net"), QUrl("http://192.168.1.20:8091")}));

    QVERIFY(esperarTarea(cliente->primeraVez()));
    QCOMPARE(*esperarTarea(cliente->direccionSegura()), QStringLiteral("https://nas.example.com"));
    // By now the client holds tokens, and the welcome request still goes without them.
    QVERIFY(!red.pedidosA("/api/bienvenida").first().tiene("Authorization"));
}

void PruebaClienteNas::destruidoConPedidosEnVuelo()
{
    Ambiente ambiente;
    // Health is answered because the client expects nas-1 and checks it first; everything else
    // stays pending, so the renewal is still in flight when the client goes.
    auto *red = new RedFalsa([](const PedidoFalso &pedido) {
        if (nas_falso::esSalud(pedido))
            return nas_falso::salud();
        return Contestacion::nunca();
    });
    auto cliente = ayuda::cliente(*red, ayuda::casa, QStringLiteral("nas-1"));
    red->setParent(cliente.get()); // goes with the client, like the client's own access manager
    // Ten seconds left is close enough to expiry for conSesion to renew before sending its
    // request.
    cliente->ponerFichas(ayuda::fichas("acceso-1", 10));

    EnCurso<QJsonObject> conRenovacion(cliente->conSesion(ayuda::pedido(*cliente, "GET", "/api/yo")));
    EnCurso<void> renovacion(cliente->renovar());
    // Both tasks need a renewal but a single request goes out, so the second joins the first.
    // Waiting for it makes sure the client is destroyed in the middle of the renewal.
    QTRY_COMPARE(red->cuantos("/api/sesion/renovar"), 1);
    cliente.reset();

    // The tasks outlive the client and must still finish, with an error, instead of waiting
    // forever for an answer that can no longer come.
    QVERIFY(conRenovacion.esperar() && renovacion.esperar());
    QCOMPARE(ayuda::fallo(conRenovacion), QStringLiteral("sin_conexion/0"));
    QCOMPARE(ayuda::fallo(renovacion), QStringLiteral("sin_conexion/0"));
}
