#include "prueba_cliente_nas.h"

#include "ayuda_cliente.h"
#include "nas_falso.h"

#include "red/error_de_protocolo.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>
#include <QUrlQuery>

using namespace std::chrono_literals;
using nas_falso::Ambiente;

namespace {
const QRegularExpression llaveValida(QStringLiteral("^[0-9a-f]{32}$"));

// A NAS that takes "acceso-2" after a renewal and answers every other request with {"ok":true}.
Contestacion nasQueRenueva(const PedidoFalso &pedido)
{
    if (nas_falso::esSalud(pedido))
        return nas_falso::salud();
    if (pedido.url.path() == "/api/sesion/renovar")
        return nas_falso::sesion("acceso-2", "renovacion-2").tras(30ms);
    if (pedido.encabezado("Authorization") != "Bearer acceso-2")
        return Contestacion::json(401, {{"error", "sesion_vencida"}});
    return Contestacion::json(200, {{"ok", true}});
}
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

    QTest::newRow("200 objeto") << 200 << QByteArray(R"({"a":1})") << "" << QByteArray(R"({"a":1})");
    QTest::newRow("200 HTML") << 200 << QByteArray("<html>hola</html>") << "no_existe/404" << QByteArray();
    QTest::newRow("500 HTML") << 500 << QByteArray("<html>roto</html>") << "no_existe/500" << QByteArray();
    QTest::newRow("204 vacío") << 204 << QByteArray() << "" << QByteArray("{}");
    QTest::newRow("200 lista") << 200 << QByteArray("[1, 2]") << "" << QByteArray("{}");
    QTest::newRow("200 escalar") << 200 << QByteArray("true") << "" << QByteArray("{}");
    QTest::newRow("200 UTF-8 inválido") << 200 << QByteArray("{\"a\":\"\xff\"}") << "no_existe/404" << QByteArray();
    QTest::newRow("403 con código") << 403 << QByteArray(R"({"error":"sin_permiso"})") << "sin_permiso/403" << QByteArray();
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
    QCOMPARE(cliente->url("/api/yo"), QUrl("https://nas.example.com/docs/api/yo"));

    const QString raro = QStringLiteral("Fotos/a+b & c=d ñ %20?#.txt");
    const QUrl url = cliente->url("/api/docs/carpeta", {{"ruta", raro}, {"lado", "256"}, {"lado", "512"}});
    QCOMPARE(url.path(), QStringLiteral("/docs/api/docs/carpeta"));
    const QUrlQuery consulta(url);
    QCOMPARE(consulta.queryItemValue("ruta", QUrl::FullyDecoded), raro);
    QCOMPARE(consulta.allQueryItemValues("lado"), (QStringList{"256", "512"}));
    QVERIFY(url.toEncoded().contains("a%2Bb"));
}

void PruebaClienteNas::encabezados()
{
    Ambiente ambiente;
    RedFalsa red;
    auto cliente = ayuda::cliente(red);
    ClienteNas::Encabezados sinFichas = cliente->encabezados();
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
    QCOMPARE(cliente->encabezados().size(), 2);
}

void PruebaClienteNas::asegurarAcceso_data()
{
    QTest::addColumn<bool>("conFichas");
    QTest::addColumn<int>("venceEn");
    QTest::addColumn<int>("renovaciones");
    QTest::addColumn<QString>("error");
    QTest::newRow("vence en 59 s") << true << 59 << 1 << "";
    QTest::newRow("vence en 61 s") << true << 61 << 0 << "";
    QTest::newRow("ya vencido") << true << -10 << 1 << "";
    QTest::newRow("sin fichas") << false << 0 << 0 << "sesion_vencida/401";
}

void PruebaClienteNas::asegurarAcceso()
{
    QFETCH(bool, conFichas);
    QFETCH(int, venceEn);
    QFETCH(int, renovaciones);
    QFETCH(QString, error);
    Ambiente ambiente;
    RedFalsa red(nasQueRenueva);
    auto cliente = ayuda::cliente(red);
    if (conFichas)
        cliente->ponerFichas(ayuda::fichas("acceso-1", venceEn));

    EnCurso<void> tarea(cliente->asegurarAcceso());
    QVERIFY(tarea.esperar());
    QCOMPARE(ayuda::fallo(tarea), error);
    QCOMPARE(red.cuantos("/api/sesion/renovar"), renovaciones);
    if (renovaciones)
        QCOMPARE(cliente->fichas()->acceso, QStringLiteral("acceso-2"));
}

void PruebaClienteNas::dosRenovacionesALaVez()
{
    Ambiente ambiente;
    RedFalsa red(nasQueRenueva);
    QList<std::optional<Fichas>> cambios;
    auto cliente = ayuda::cliente(red, ayuda::casa, {}, [&](const std::optional<Fichas> &f) { cambios.append(f); });
    cliente->ponerFichas(ayuda::fichas("acceso-1", 900));

    EnCurso<QJsonObject> una(cliente->conSesion(ayuda::pedido(*cliente, "GET", "/api/docs/lugares")));
    EnCurso<QJsonObject> otra(cliente->conSesion(ayuda::pedido(*cliente, "POST", "/api/docs/eliminar", "{}")));
    QVERIFY(una.esperar());
    QVERIFY(otra.esperar());
    QCOMPARE(ayuda::fallo(una), QString());
    QCOMPARE(ayuda::fallo(otra), QString());
    QCOMPARE(red.cuantos("/api/sesion/renovar"), 1);
    QCOMPARE(red.cuantos("/api/docs/lugares"), 2);
    QCOMPARE(red.cuantos("/api/docs/eliminar"), 2);
    QCOMPARE(cambios.size(), 1);
    QCOMPARE(cambios.first()->renovacion, QStringLiteral("renovacion-2"));
}

void PruebaClienteNas::cuatroCientosUnoRenuevaYRepite()
{
    Ambiente ambiente;
    int rechazos = 0;
    RedFalsa red([&](const PedidoFalso &pedido) {
        if (pedido.url.path() == "/api/sesion/renovar")
            return nas_falso::sesion("acceso-2", "renovacion-2");
        ++rechazos; // a 401 that survives the renewal goes to the caller
        return Contestacion::json(401, {{"error", "token_invalido"}});
    });
    auto cliente = ayuda::cliente(red);
    cliente->ponerFichas(ayuda::fichas("acceso-1", 900));

    EnCurso<QJsonObject> tarea(cliente->conSesion(ayuda::pedido(*cliente, "GET", "/api/yo")));
    QVERIFY(tarea.esperar());
    QCOMPARE(ayuda::fallo(tarea), QStringLiteral("token_invalido/401"));
    QCOMPARE(rechazos, 2);
    QCOMPARE(red.cuantos("/api/sesion/renovar"), 1);
    QCOMPARE(red.pedidosA("/api/yo").last().encabezado("Authorization"), QByteArray("Bearer acceso-2"));
}

void PruebaClienteNas::renovacionRechazada()
{
    Ambiente ambiente;
    RedFalsa red([](const PedidoFalso &pedido) {
        if (pedido.url.path() == "/api/sesion/renovar")
            return Contestacion::json(401, {{"error", "renovacion_invalida"}});
        return Contestacion::json(401, {{"error", "sesion_vencida"}});
    });
    QList<std::optional<Fichas>> cambios;
    auto cliente = ayuda::cliente(red, ayuda::casa, {}, [&](const std::optional<Fichas> &f) { cambios.append(f); });
    cliente->ponerFichas(ayuda::fichas("acceso-1", 900));

    EnCurso<QJsonObject> tarea(cliente->conSesion(ayuda::pedido(*cliente, "GET", "/api/yo")));
    QVERIFY(tarea.esperar());
    QCOMPARE(ayuda::fallo(tarea), QStringLiteral("renovacion_invalida/401"));
    QVERIFY(!cliente->fichas());
    QCOMPARE(cambios.size(), 1);
    QVERIFY(!cambios.first());
    QCOMPARE(red.cuantos("/api/yo"), 1);

    // Without tokens nothing more goes out.
    EnCurso<QJsonObject> otra(cliente->conSesion(ayuda::pedido(*cliente, "GET", "/api/yo")));
    QVERIFY(otra.esperar());
    QCOMPARE(ayuda::fallo(otra), QStringLiteral("sesion_vencida/401"));
    QCOMPARE(red.pedidos().size(), 2);
}

void PruebaClienteNas::renovacionFallidaConservaFichas()
{
    Ambiente ambiente;
    RedFalsa red([](const PedidoFalso &) { return Contestacion::html(502); });
    auto cliente = ayuda::cliente(red);
    cliente->ponerFichas(ayuda::fichas("acceso-1", 10));

    EnCurso<void> tarea(cliente->renovar());
    QVERIFY(tarea.esperar());
    QCOMPARE(ayuda::fallo(tarea), QStringLiteral("no_existe/502"));
    QVERIFY(cliente->fichas());
    QCOMPARE(cliente->fichas()->acceso, QStringLiteral("acceso-1"));
}

void PruebaClienteNas::llaveUnaVez_data()
{
    QTest::addColumn<QByteArray>("verbo");
    QTest::addColumn<bool>("lleva");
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
    RedFalsa red(nasQueRenueva);
    auto cliente = ayuda::cliente(red);
    cliente->ponerFichas(ayuda::fichas("acceso-1", 900));

    EnCurso<QJsonObject> tarea(cliente->conSesion(ayuda::pedido(*cliente, "POST", "/api/docs/mover", "{}")));
    QVERIFY(tarea.esperar());
    QCOMPARE(ayuda::fallo(tarea), QString());
    const QList<PedidoFalso> mover = red.pedidosA("/api/docs/mover");
    QCOMPARE(mover.size(), 2);
    const QByteArray llave = mover.at(0).encabezado("Vantic-Una-Vez");
    QVERIFY(llaveValida.match(QString::fromLatin1(llave)).hasMatch());
    QCOMPARE(mover.at(1).encabezado("Vantic-Una-Vez"), llave); // the repetition after the renewal
    const QByteArray deRenovar = red.pedidosA("/api/sesion/renovar").first().encabezado("Vantic-Una-Vez");
    QVERIFY(llaveValida.match(QString::fromLatin1(deRenovar)).hasMatch());
    QVERIFY(deRenovar != llave);

    // A new operation has a new key.
    EnCurso<QJsonObject> otra(cliente->conSesion(ayuda::pedido(*cliente, "POST", "/api/docs/mover", "{}")));
    QVERIFY(otra.esperar());
    QVERIFY(red.pedidosA("/api/docs/mover").last().encabezado("Vantic-Una-Vez") != llave);
}

void PruebaClienteNas::postVencidoSeRepiteConLaMismaLlave()
{
    Ambiente ambiente;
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
    QCOMPARE(red.cuantos("/api/docs/mover"), 1);
}

void PruebaClienteNas::guardarSesion()
{
    Ambiente ambiente;
    RedFalsa red;
    auto cliente = ayuda::cliente(red, ayuda::casa, QStringLiteral("nas-1"));

    const QJsonObject otroNas{{"acceso", "a"}, {"renovacion", "r"}, {"vence_acceso", 900}, {"nas", "nas-2"}};
    const auto [persona, fichas] = cliente->guardarSesion(otroNas);
    QCOMPARE(persona, PersonaNas());
    QCOMPARE(fichas.acceso, QStringLiteral("a"));
    QCOMPARE(fichas.vence, Ambiente::ahora.addSecs(900));
    QCOMPARE(cliente->fichas()->renovacion, QStringLiteral("r"));
    QCOMPARE(*cliente->nasDelServidor(), QStringLiteral("nas-2"));
    QCOMPARE(*cliente->nasEsperado(), QStringLiteral("nas-1"));
    QVERIFY(!cliente->puerta().comprobada(ayuda::casa));

    cliente->guardarSesion({{"acceso", "a"}, {"renovacion", "r"}, {"vence_acceso", 900}, {"nas", "nas-1"}});
    QVERIFY(cliente->puerta().comprobada(ayuda::casa));

    // A client that expects nothing adopts the first identity it hears.
    auto nuevo = ayuda::cliente(red);
    const QJsonObject conPersona{{"acceso", "a"}, {"renovacion", "r"}, {"vence_acceso", 60}, {"nas", "nas-9"},
                                 {"persona", QJsonObject{{"id", 3}, {"usuario", "u@x"}, {"nombre", QJsonValue()},
                                                         {"rol", "administrador"}, {"espacio", "u"}}}};
    const PersonaNas leida = nuevo->guardarSesion(conPersona).first;
    QCOMPARE(*nuevo->nasEsperado(), QStringLiteral("nas-9"));
    QCOMPARE(leida.id, 3);
    QCOMPARE(leida.nombre, QString());
    QVERIFY(leida.esAdministrador());
    QCOMPARE(leida.espacio, QStringLiteral("u"));
}

void PruebaClienteNas::sesionMalFormada()
{
    Ambiente ambiente;
    RedFalsa red;
    auto cliente = ayuda::cliente(red);
    QVERIFY_THROWS_EXCEPTION(ErrorDeProtocolo, cliente->guardarSesion({{"renovacion", "r"}, {"vence_acceso", 9}}));
    QVERIFY_THROWS_EXCEPTION(ErrorDeProtocolo,
                             cliente->guardarSesion({{"acceso", "a"}, {"renovacion", "r"}, {"vence_acceso", 9.5}}));
    QVERIFY_THROWS_EXCEPTION(ErrorDeProtocolo,
                             cliente->guardarSesion({{"acceso", 1}, {"renovacion", "r"}, {"vence_acceso", 9}}));
    QVERIFY(!cliente->fichas());
}

void PruebaClienteNas::salir()
{
    Ambiente ambiente;
    RedFalsa red([](const PedidoFalso &pedido) {
        if (nas_falso::esSalud(pedido))
            return nas_falso::salud();
        return Contestacion::html(500); // a failed sign-out is ignored
    });
    QList<std::optional<Fichas>> cambios;
    auto cliente = ayuda::cliente(red, ayuda::casa, QStringLiteral("nas-1"),
                                  [&](const std::optional<Fichas> &f) { cambios.append(f); });
    cliente->ponerFichas(ayuda::fichas("acceso-1", 900));
    cliente->puerta().anotarComprobada(ayuda::casa);

    EnCurso<void> tarea(cliente->salir());
    QVERIFY(!cliente->fichas()); // dropped at once
    QVERIFY(tarea.esperar());
    QCOMPARE(ayuda::fallo(tarea), QString());
    QCOMPARE(cambios.size(), 1);
    QCOMPARE(red.cuantos("/api/salud"), 1); // forced, although the address was proven
    const PedidoFalso salida = red.pedidosA("/api/sesion/salir").first();
    QCOMPARE(salida.json().value("renovacion").toString(), QStringLiteral("renovacion-1"));
    QCOMPARE(salida.encabezados.size(), 1);
    QCOMPARE(salida.encabezado("Content-Type"), QByteArray("application/json"));
}

void PruebaClienteNas::salirSinFichas()
{
    Ambiente ambiente;
    RedFalsa red([](const PedidoFalso &) { return nas_falso::salud(QStringLiteral("otro-nas")); });
    auto cliente = ayuda::cliente(red, ayuda::casa, QStringLiteral("nas-1"));

    EnCurso<void> nada(cliente->salir());
    QVERIFY(nada.esperar());
    QVERIFY(red.pedidos().isEmpty());

    // Another NAS behind the address: the renewal token stays home.
    cliente->ponerFichas(ayuda::fichas("acceso-1", 900));
    EnCurso<void> otroNas(cliente->salir());
    QVERIFY(otroNas.esperar());
    QCOMPARE(ayuda::fallo(otroNas), QString());
    QCOMPARE(red.cuantos("/api/sesion/salir"), 0);
    QCOMPARE(red.pedidos().size(), 1);
}

void PruebaClienteNas::llamadasDeSesion()
{
    Ambiente ambiente;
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
    QVERIFY(!entrada.tiene("Authorization"));
    QVERIFY(!entrada.tiene("Vantic-Una-Vez"));
    QCOMPARE(entrada.encabezado("X-Vantic-Dispositivo"), QByteArray("d1d2"));
    QCOMPARE(*cliente->nasEsperado(), QStringLiteral("nas-1"));

    esperarTarea(cliente->crearPrimera("Ana", "ana@casa.test", "clave"));
    QCOMPARE(red.pedidosA("/api/sesion/primera").first().json(),
             (QJsonObject{{"nombre", "Ana"}, {"usuario", "ana@casa.test"}, {"clave", "clave"}}));

    QCOMPARE(esperarTarea(cliente->yo()).usuario, QStringLiteral("ana@casa.test"));
    QCOMPARE(red.pedidosA("/api/yo").first().encabezado("Authorization"), QByteArray("Bearer acceso-1"));

    const QList<QUrl> direcciones = esperarTarea(cliente->direcciones());
    QCOMPARE(direcciones, (QList<QUrl>{QUrl("https://nas.t.ts.net"), QUrl("http://192.168.1.20:8091")}));

    QVERIFY(esperarTarea(cliente->primeraVez()));
    QCOMPARE(*esperarTarea(cliente->direccionSegura()), QStringLiteral("https://nas.example.com"));
    QVERIFY(!red.pedidosA("/api/bienvenida").first().tiene("Authorization"));
}

void PruebaClienteNas::destruidoConPedidosEnVuelo()
{
    Ambiente ambiente;
    auto *red = new RedFalsa([](const PedidoFalso &pedido) {
        if (nas_falso::esSalud(pedido))
            return nas_falso::salud();
        return Contestacion::nunca();
    });
    auto cliente = ayuda::cliente(*red, ayuda::casa, QStringLiteral("nas-1"));
    red->setParent(cliente.get()); // goes with the client, like the client's own access manager
    cliente->ponerFichas(ayuda::fichas("acceso-1", 10));

    EnCurso<QJsonObject> conRenovacion(cliente->conSesion(ayuda::pedido(*cliente, "GET", "/api/yo")));
    EnCurso<void> renovacion(cliente->renovar());
    QTRY_COMPARE(red->cuantos("/api/sesion/renovar"), 1);
    cliente.reset();

    QVERIFY(conRenovacion.esperar() && renovacion.esperar());
    QCOMPARE(ayuda::fallo(conRenovacion), QStringLiteral("sin_conexion/0"));
    QCOMPARE(ayuda::fallo(renovacion), QStringLiteral("sin_conexion/0"));
}
