/*
 * Drives a running test server over HTTP while it is told to misbehave: answer late, hang, return
 * a fixed status, expire access tokens or revoke sessions. Each test builds its own Banco, so
 * counters, accounts and files start fresh. A fault is set on banco.servidor() or through the
 * /_prueba/ paths, then observed with pedir or json; limpiarFallas brings the normal answers back.
 * The closing table sends malformed requests and checks the status, the error code and that the
 * server still answers afterwards.
 */
#include "prueba_fallas.h"

#include "banco.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>

#include <thread>

using namespace prueba;

void PruebaFallas::demora()
{
    Banco banco;
    banco.servidor().demora(250, QStringLiteral("/api/salud"));
    // Started only once the server is up and the fault is set, so that setup time cannot make up
    // the 250 ms. Only a lower bound is checked, because a busy machine may take longer.
    QElapsedTimer reloj;
    reloj.start();
    QCOMPARE(banco.pedir("GET", "/api/salud").estado, 200);
    QVERIFY(reloj.elapsed() >= 250);
    banco.servidor().limpiarFallas();
    QCOMPARE(banco.pedir("GET", "/api/bienvenida").estado, 200);
}

void PruebaFallas::colgar()
{
    Banco banco;
    banco.servidor().colgarEn(QStringLiteral("/api/salud"));
    httplib::Client cliente("127.0.0.1", banco.servidor().puerto());
    // Zero seconds plus 300 * 1000 microseconds, that is 300 ms. Without it the test would wait
    // out the library's much longer default.
    cliente.set_read_timeout(0, 300 * 1000);
    // The result is false only when no response arrived at all; an error status such as 500 would
    // still convert to true and fail here.
    QVERIFY(!cliente.Get("/api/salud")); // no answer
    QCOMPARE(banco.pedir("GET", "/api/bienvenida").estado, 200); // other paths still answer
    banco.servidor().limpiarFallas();
    QCOMPARE(banco.pedir("GET", "/api/salud").estado, 200);
}

// Stopping must not wait for a request that will never be answered. A second thread holds that
// request open while this one calls parar.
void PruebaFallas::pararConUnPedidoColgado()
{
    Banco banco;
    banco.servidor().colgarEn(QStringLiteral("/api/salud"));
    // The port is copied into the thread, so the lambda never touches banco while the main thread
    // is stopping its server.
    std::thread colgado([puerto = banco.servidor().puerto()] {
        httplib::Client cliente("127.0.0.1", puerto);
        cliente.Get("/api/salud");
    });
    // Waits until the request has been counted. Stopping earlier could happen before the client
    // connects, and the test would then prove nothing about hung requests.
    QTRY_COMPARE(banco.servidor().pedidosA(QStringLiteral("/api/salud")), 1);
    banco.servidor().parar(); // returns: the hung request is let go
    // Comes after parar, since that call is what releases the request; joining first would block
    // until the client gave up by itself.
    colgado.join();
}

// A forced status replaces the answer of the route, body and content type included. The 200 case
// is the awkward one for a client: the status looks fine and only the content type or the body
// shows that it is not the API speaking.
void PruebaFallas::forzarEstado()
{
    Banco banco;
    const QString html = QStringLiteral("<html><body>Portal cautivo</body></html>");
    banco.servidor().forzarEstado(QStringLiteral("/api/docs/lugares"), 502, html);
    // The request carries a valid token, so the 502 below cannot be mistaken for a refusal over
    // the session.
    const QString beto = banco.entrar(demo::usuarioBeto, demo::claveBeto);
    Respuesta r = banco.pedir("GET", "/api/docs/lugares", {}, beto);
    QCOMPARE(r.estado, 502);
    QCOMPARE(QString::fromUtf8(r.cuerpo), html);
    QVERIFY(r.encabezado("Content-Type").startsWith(QStringLiteral("text/html")));
    banco.servidor().forzarEstado(QStringLiteral("/api/salud"), 200, html); // an HTML page that says "200"
    r = banco.pedir("GET", "/api/salud");
    QCOMPARE(r.estado, 200);
    QCOMPARE(QString::fromUtf8(r.cuerpo), html);
}

// Expires the access tokens already handed out but leaves the renewal token usable. The token
// obtained afterwards works at once, so the switch acts on existing tokens and is not a standing
// fault that needs clearing.
void PruebaFallas::vencerAccesos()
{
    Banco banco;
    const QJsonObject s = banco.sesion(demo::usuarioBeto, demo::claveBeto);
    banco.servidor().vencerAccesos();
    QCOMPARE(banco.pedir("GET", "/api/yo", {}, s.value("acceso").toString()).estado, 401);
    const Respuesta r = banco.json("POST", "/api/sesion/renovar", {{"renovacion", s.value("renovacion")}});
    QCOMPARE(r.estado, 200);
    QCOMPARE(banco.pedir("GET", "/api/yo", {}, r.objeto().value("acceso").toString()).estado, 200);
}

void PruebaFallas::revocarSesiones()
{
    Banco banco;
    const QJsonObject beto = banco.sesion(demo::usuarioBeto, demo::claveBeto);
    const QJsonObject ana = banco.sesion(demo::usuarioAna, demo::claveAna);
    banco.servidor().revocarSesiones(QString::fromUtf8(demo::usuarioBeto));
    QCOMPARE(banco.json("POST", "/api/sesion/renovar", {{"renovacion", beto.value("renovacion")}}).estado, 401);
    // Ana is the control: her renewal still works, so the revocation reached only the named
    // account.
    QCOMPARE(banco.json("POST", "/api/sesion/renovar", {{"renovacion", ana.value("renovacion")}}).estado, 200);
}

void PruebaFallas::contadoresYEncabezados()
{
    Banco banco;
    const QString beto = banco.entrar(demo::usuarioBeto, demo::claveBeto);
    // Signing in goes through other paths, so the counter for this one starts at 0 and the two
    // requests below make it exactly 2.
    QCOMPARE(banco.servidor().pedidosA(QStringLiteral("/api/yo")), 0);
    banco.pedir("GET", "/api/salud");
    banco.pedir("GET", "/api/yo", {}, beto, {{"Accept-Language", "es-AR"}});
    banco.pedir("GET", "/api/yo", {}, beto, {{"X-Vantic-Tipo", "windows"}});
    QCOMPARE(banco.servidor().pedidosA(QStringLiteral("/api/yo")), 2);
    QCOMPARE(banco.servidor().pedidosA(QStringLiteral("/api/salud")), 1);
    // Only the headers of the latest request to a path are kept, under lower-case names. The
    // Accept-Language of the first request is therefore gone after the second, and the token sent
    // here does not show up under /api/salud.
    const auto yo = banco.servidor().ultimosEncabezados(QStringLiteral("/api/yo"));
    QCOMPARE(yo.value("authorization"), QStringLiteral("Bearer ") + beto);
    QCOMPARE(yo.value("x-vantic-tipo"), QStringLiteral("windows"));
    QVERIFY(!yo.contains("accept-language"));
    QVERIFY(!banco.servidor().ultimosEncabezados(QStringLiteral("/api/salud")).contains("authorization"));
}

// Sending a request again with the same Vantic-Una-Vez key returns the stored answer without
// running the action again. The key is tied to the request it first came with, so using it for
// another one is refused.
void PruebaFallas::unaVez()
{
    Banco banco;
    const QString beto = banco.entrar(demo::usuarioBeto, demo::claveBeto);
    const httplib::Headers llave{{"Vantic-Una-Vez", "aaaabbbbccccddddeeeeffff00001111"}};
    const QJsonObject pedido{{"ruta", "/homes/beto"}, {"nombre", "Una vez"}};
    const Respuesta primera = banco.json("POST", "/api/docs/carpeta-nueva", pedido, beto, llave);
    QCOMPARE(primera.estado, 200);
    const Respuesta repetida = banco.json("POST", "/api/docs/carpeta-nueva", pedido, beto, llave);
    // Running the action again would give 409, as the request without this key does below; 200
    // with an identical body shows that the first answer was replayed.
    QCOMPARE(repetida.estado, 200);
    QCOMPARE(repetida.cuerpo, primera.cuerpo);
    QCOMPARE(banco.json("POST", "/api/docs/carpeta-nueva", pedido, beto).estado, 409); // a new key: it is there

    const Respuesta ajena = banco.json("POST", "/api/docs/carpeta-nueva", {{"ruta", "/homes/beto"}, {"nombre", "Otra"}}, beto, llave);
    QCOMPARE(ajena.estado, 422);
    QCOMPARE(ajena.error(), QStringLiteral("una_vez_ajena"));
    // The status alone would not prove that nothing ran, so the disk is checked too.
    QVERIFY(!QFileInfo::exists(banco.enDisco("/homes/beto/Otra")));

    // A refusal is an answer too: the repeat gets it again.
    const httplib::Headers otra{{"Vantic-Una-Vez", "0000"}};
    const QJsonObject malo{{"ruta", "/homes/beto"}, {"nombre", "Documentos"}};
    QCOMPARE(banco.json("POST", "/api/docs/carpeta-nueva", malo, beto, otra).estado, 409);
    QCOMPARE(banco.json("POST", "/api/docs/carpeta-nueva", malo, beto, otra).error(), QStringLiteral("ya_existe"));

    // The folder in this request already exists, which would give 409. Getting 400 shows that the
    // form of the key is checked before the action.
    const Respuesta invalida = banco.json("POST", "/api/docs/carpeta-nueva", pedido, beto, {{"Vantic-Una-Vez", "con espacio"}});
    QCOMPARE(invalida.estado, 400);
    QCOMPARE(invalida.error(), QStringLiteral("una_vez_invalida"));
}

// A 401 must not be stored under the key. A client whose token ran out renews it and repeats the
// same request with the same key; a remembered 401 would keep that request from ever succeeding.
void PruebaFallas::unaVezNoRecuerdaUn401()
{
    Banco banco;
    const QJsonObject s = banco.sesion(demo::usuarioBeto, demo::claveBeto);
    const httplib::Headers llave{{"Vantic-Una-Vez", "1234"}};
    const QJsonObject pedido{{"rutas", QJsonArray{"/homes/beto/Documentos/Apuntes.md"}}};
    banco.servidor().vencerAccesos();
    QCOMPARE(banco.json("POST", "/api/docs/eliminar", pedido, s.value("acceso").toString(), llave).estado, 401);
    const QString nuevo = banco.json("POST", "/api/sesion/renovar", {{"renovacion", s.value("renovacion")}}).objeto()
                              .value("acceso").toString();
    const Respuesta r = banco.json("POST", "/api/docs/eliminar", pedido, nuevo, llave);
    QCOMPARE(r.estado, 200);
    // The file is gone, so the second attempt really ran and was not just answered.
    QVERIFY(!QFileInfo::exists(banco.enDisco("/homes/beto/Documentos/Apuntes.md")));
    // The renewal itself may be repeated with its key after a lost answer.
    const httplib::Headers deRenovar{{"Vantic-Una-Vez", "renovar-1"}};
    const QJsonObject s2 = banco.sesion(demo::usuarioAna, demo::claveAna);
    const Respuesta una = banco.json("POST", "/api/sesion/renovar", {{"renovacion", s2.value("renovacion")}}, {}, deRenovar);
    // A renewal token is spent on first use, so without the key this repeat would get 401. With
    // it, the client receives the same new tokens again.
    const Respuesta dos = banco.json("POST", "/api/sesion/renovar", {{"renovacion", s2.value("renovacion")}}, {}, deRenovar);
    QCOMPARE(una.estado, 200);
    QCOMPARE(dos.cuerpo, una.cuerpo);
}

// The same switches reached over HTTP, for clients running outside this process. The steps build
// on one another: the counter checked halfway depends on the requests made before it.
void PruebaFallas::fallasPorHttp()
{
    Banco banco;
    QCOMPARE(banco.json("POST", "/_prueba/forzar", {{"ruta", "/api/bienvenida"}, {"estado", 503}, {"html", "<p>no</p>"}}).estado, 200);
    QCOMPARE(banco.pedir("GET", "/api/bienvenida").estado, 503);
    QCOMPARE(banco.json("POST", "/_prueba/nas", {{"nas", ""}}).estado, 200);
    QVERIFY(!banco.pedir("GET", "/api/salud").objeto().contains("nas"));
    QCOMPARE(banco.json("POST", "/_prueba/llegada", {{"llegada", "afuera"}}).estado, 200);
    QCOMPARE(banco.pedir("GET", "/api/salud").objeto().value("llegada").toString(), QStringLiteral("afuera"));
    Respuesta r = banco.pedir("GET", "/_prueba/pedidos" + Banco::consulta({{"ruta", "/api/salud"}}));
    // The two GETs above are the ones counted. Here the path appears only as a query value, so
    // asking for the counter does not raise it.
    QCOMPARE(r.objeto().value("pedidos").toInt(), 2);
    r = banco.pedir("GET", "/_prueba/encabezados" + Banco::consulta({{"ruta", "/api/salud"}}));
    QVERIFY(r.objeto().value("encabezados").toObject().contains("host"));
    QCOMPARE(banco.pedir("POST", "/_prueba/limpiar").estado, 200);
    QCOMPARE(banco.pedir("GET", "/api/bienvenida").estado, 200);
    QCOMPARE(banco.json("POST", "/_prueba/demora", {{"ms", -1}}).error(), QStringLiteral("numero_invalido"));
    QCOMPARE(banco.json("POST", "/_prueba/inventada", {}).estado, 404);
}

// Each row holds one malformed request with the status and error code it must get. The code
// matters as much as the status, since several different mistakes share 400.
void PruebaFallas::entradaMala_data()
{
    QTest::addColumn<QString>("metodo");
    QTest::addColumn<QString>("camino");
    QTest::addColumn<QByteArray>("cuerpo");
    QTest::addColumn<int>("estado");
    QTest::addColumn<QString>("error");
    QTest::newRow("json roto") << "POST" << "/api/docs/eliminar" << QByteArray("{\"rutas\": [") << 400 << "json_invalido";
    QTest::newRow("no es objeto") << "POST" << "/api/docs/eliminar" << QByteArray("[1,2]") << 400 << "json_invalido";
    QTest::newRow("vacío") << "POST" << "/api/docs/renombrar" << QByteArray("") << 400 << "json_invalido";
    QTest::newRow("falta un miembro") << "POST" << "/api/docs/renombrar" << QByteArray("{\"ruta\":\"/homes/beto/x\"}") << 400 << "falta_dato";
    QTest::newRow("tipo equivocado") << "POST" << "/api/docs/eliminar" << QByteArray("{\"rutas\":\"/homes/beto\"}") << 400 << "falta_dato";
    QTest::newRow("lista con números") << "POST" << "/api/docs/eliminar" << QByteArray("{\"rutas\":[1]}") << 400 << "falta_dato";
    // 1e400 is beyond the range of a double (about 1.8e308), so it fails as JSON. The next row is
    // valid JSON but more than a 32-bit integer holds, so it fails later, as a number.
    QTest::newRow("número enorme") << "POST" << "/api/docs/deshacer" << QByteArray("{\"movimiento\":1e400}") << 400 << "json_invalido";
    QTest::newRow("número grande") << "POST" << "/api/docs/deshacer" << QByteArray("{\"movimiento\":123456789012345}") << 400 << "numero_invalido";
    QTest::newRow("número negativo") << "POST" << "/api/docs/deshacer" << QByteArray("{\"movimiento\":-1}") << 400 << "numero_invalido";
    // Well-formed JSON of 11 + 102400 + 3 = 102414 bytes, so size is the only reason to refuse it.
    QTest::newRow("cuerpo grande") << "POST" << "/api/docs/eliminar"
                                   << QByteArray("{\"rutas\":[\"") + QByteArray(100 * 1024, 'a') + "\"]}" << 413 << "pedido_grande";
    // 12 MiB of spaces is not valid JSON either, yet the answer is 413 and not 400: size is judged
    // before parsing.
    QTest::newRow("cuerpo enorme") << "POST" << "/api/docs/eliminar" << QByteArray(12 * 1024 * 1024, ' ') << 413 << "pedido_grande";
    QTest::newRow("camino desconocido") << "GET" << "/api/nada" << QByteArray() << 404 << "no_existe";
    QTest::newRow("método equivocado") << "DELETE" << "/api/docs/lugares" << QByteArray() << 405 << "metodo_no_permitido";
    // %2E%2E decodes to "..", so the check has to look at the decoded path. It refuses the path
    // instead of resolving it to /homes.
    QTest::newRow("ruta codificada con ..") << "GET" << "/api/docs/carpeta?ruta=%2Fhomes%2Fbeto%2F%2E%2E" << QByteArray() << 400
                                            << "ruta_invalida";
    QTest::newRow("ruta con nulo") << "GET" << "/api/docs/carpeta?ruta=%2Fhomes%2Fbeto%00x" << QByteArray() << 400 << "ruta_invalida";
    // The bytes FF and FE never occur in UTF-8, so the query itself is rejected before there is a
    // path to judge.
    QTest::newRow("utf-8 roto") << "GET" << "/api/docs/carpeta?ruta=%2Fhomes%2F%FF%FE" << QByteArray() << 400 << "consulta_invalida";
    QTest::newRow("id de persona") << "PATCH" << "/api/personas/1" << QByteArray("{\"rol\":null}") << 400 << "falta_dato";
}

void PruebaFallas::entradaMala()
{
    QFETCH(QString, metodo);
    QFETCH(QString, camino);
    QFETCH(QByteArray, cuerpo);
    QFETCH(int, estado);
    QFETCH(QString, error);
    Banco banco;
    // A valid token goes with every row, so that the refusal comes from the input and not from a
    // missing session.
    const QString acceso = camino.startsWith(QLatin1String("/api/personas")) ? banco.entrar(demo::usuarioAna, demo::claveAna)
                                                                             : banco.entrar(demo::usuarioBeto, demo::claveBeto);
    const Respuesta r = banco.pedir(qPrintable(metodo), camino, cuerpo, acceso);
    QCOMPARE(r.estado, estado);
    QCOMPARE(r.error(), error);
    // Refusals for unknown paths, wrong methods and oversized bodies must be JSON as well, or a
    // client could not read the error code.
    QVERIFY(r.encabezado("Content-Type").startsWith(QStringLiteral("application/json")));
    QCOMPARE(banco.pedir("GET", "/api/salud").estado, 200); // still running
}
