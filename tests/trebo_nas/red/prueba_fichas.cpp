/*
 * Runs the client's token handling against a scripted fake network and a clock that the test
 * controls. Each test sets up Ambiente, gives RedFalsa a handler that plays the NAS, builds a
 * client on it and starts the client's tasks through EnCurso. Outcomes are read in three places:
 * the task's failure as "code/status" text (empty on success), the requests the fake network
 * recorded, and the token changes reported to the client's callback. Tests about overlap start
 * every task before waiting for the first one, because waiting in between would run them one after
 * another.
 */
#include "prueba_fichas.h"

#include "ayuda_cliente.h"
#include "nas_falso.h"

#include "red/error_de_protocolo.h"

#include <QJsonDocument>
#include <QTest>

using namespace std::chrono_literals;
using nas_falso::Ambiente;

// Each row gives the seconds left on the access token and how many renewals that must cause. The
// rows at 59 s and 61 s enclose the one-minute margin: 59 renews ahead of expiry, 61 leaves the
// token alone.
void PruebaFichas::asegurarAcceso_data()
{
    QTest::addColumn<bool>("conFichas");
    QTest::addColumn<int>("venceEn");
    QTest::addColumn<int>("renovaciones");
    QTest::addColumn<QString>("error");
    QTest::newRow("vence en 59 s") << true << 59 << 1 << "";
    QTest::newRow("vence en 61 s") << true << 61 << 0 << "";
    QTest::newRow("ya vencido") << true << -10 << 1 << "";
    // Without tokens the failure comes from the client itself: it carries status 401 although no
    // renewal was sent. venceEn is not used in this row.
    QTest::newRow("sin fichas") << false << 0 << 0 << "sesion_vencida/401";
}

void PruebaFichas::asegurarAcceso()
{
    QFETCH(bool, conFichas);
    QFETCH(int, venceEn);
    QFETCH(int, renovaciones);
    QFETCH(QString, error);
    Ambiente ambiente;
    RedFalsa red(nas_falso::queRenueva);
    auto cliente = ayuda::cliente(red);
    if (conFichas)
        cliente->ponerFichas(ayuda::fichas("acceso-1", venceEn));

    EnCurso<void> tarea(cliente->asegurarAcceso());
    QVERIFY(tarea.esperar());
    QCOMPARE(ayuda::fallo(tarea), error);
    QCOMPARE(red.cuantos("/api/sesion/renovar"), renovaciones);
    // queRenueva hands out acceso-2, so this shows that the renewed token replaced acceso-1 in the
    // client and was not merely fetched.
    if (renovaciones)
        QCOMPARE(cliente->fichas()->acceso, QStringLiteral("acceso-2"));
}

// Two requests refused at about the same time must share one renewal. The token still has 900 s
// left, so expiry cannot be the trigger; the refusals are. Expected traffic: each request goes out
// twice, before and after the renewal, and the renewal once.
void PruebaFichas::dosRenovacionesALaVez()
{
    Ambiente ambiente;
    RedFalsa red(nas_falso::queRenueva);
    QList<std::optional<Fichas>> cambios;
    // The callback collects every reported change. Tokens placed with ponerFichas are not
    // reported: after that call and one renewal the list holds a single entry, the renewed pair.
    auto cliente = ayuda::cliente(red, ayuda::casa, {}, [&](const std::optional<Fichas> &f) { cambios.append(f); });
    cliente->ponerFichas(ayuda::fichas("acceso-1", 900));

    EnCurso<QJsonObject> una(cliente->conSesion(ayuda::pedido(*cliente, "GET", "/api/docs/lugares")));
    // Started before the first is awaited, so both are under way when the renewal begins. The POST
    // shows that a refused request is repeated whatever its verb.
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

// The repetition happens once per call. The first 401 leads to a renewal and a second attempt with
// acceso-2; the second 401 is returned as the error. That makes rechazos 2 and renewals 1, and
// rules out an endless loop of renewing and repeating.
void PruebaFichas::cuatroCientosUnoRenuevaYRepite()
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

// A 401 on the renewal ends the session. The caller receives the renewal's error rather than the
// first sesion_vencida, the tokens are cleared, the callback is told once with an empty value, and
// the original request is not repeated.
void PruebaFichas::renovacionRechazada()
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
    // The two requests are the first /api/yo and the refused renewal; the second call added none.
    QCOMPARE(red.pedidos().size(), 2);
}

// A 502 page says nothing about the renewal token, so the tokens must survive for a later attempt.
// Compare renovacionRechazada, where a 401 clears them.
void PruebaFichas::renovacionFallidaConservaFichas()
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

// Feeds session answers straight to guardarSesion, with no network traffic. It covers three cases
// in turn: an identity that differs from the expected one, one that matches, and a client without
// an expectation.
void PruebaFichas::guardarSesion()
{
    Ambiente ambiente;
    RedFalsa red;
    auto cliente = ayuda::cliente(red, ayuda::casa, QStringLiteral("nas-1"));

    const QJsonObject otroNas{{"acceso", "a"}, {"renovacion", "r"}, {"vence_acceso", 900}, {"nas", "nas-2"}};
    const auto [persona, fichas] = cliente->guardarSesion(otroNas);
    // The answer has no "persona", which yields a default-constructed person instead of an error.
    QCOMPARE(persona, PersonaNas());
    QCOMPARE(fichas.acceso, QStringLiteral("a"));
    // vence_acceso is a duration in seconds, turned into a moment by adding it to the test clock:
    // ahora + 900 s.
    QCOMPARE(fichas.vence, Ambiente::ahora.addSecs(900));
    QCOMPARE(cliente->fichas()->renovacion, QStringLiteral("r"));
    QCOMPARE(*cliente->nasDelServidor(), QStringLiteral("nas-2"));
    // Hearing nas-2 is remembered as what the server said, but does not overwrite the expected
    // nas-1, and the address does not count as proven.
    QCOMPARE(*cliente->nasEsperado(), QStringLiteral("nas-1"));
    QVERIFY(!cliente->puerta().comprobada(ayuda::casa));

    // The same answer with the expected identity proves the address by itself, without a health
    // probe.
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
    // A JSON null for the name is read as an empty string, not rejected.
    QCOMPARE(leida.nombre, QString());
    QVERIFY(leida.esAdministrador());
    QCOMPARE(leida.espacio, QStringLiteral("u"));
}

// Each answer breaks one rule: the access token is missing, the duration is not a whole number,
// the access token is not a string. The final check matters as much as the exceptions: a rejected
// answer must not leave partial tokens behind.
void PruebaFichas::sesionMalFormada()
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

// Signing out succeeds for the caller even when the NAS answers 500. The tokens are gone as soon
// as salir() returns its task, yet the request still carries renovacion-1, so the task must hold
// its own copy of the renewal token.
void PruebaFichas::salir()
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
    // Marks the address as proven beforehand; otherwise the single health request counted below
    // could be an ordinary check.
    cliente->puerta().anotarComprobada(ayuda::casa);

    EnCurso<void> tarea(cliente->salir());
    QVERIFY(!cliente->fichas()); // dropped at once
    QVERIFY(tarea.esperar());
    QCOMPARE(ayuda::fallo(tarea), QString());
    QCOMPARE(cambios.size(), 1);
    QCOMPARE(red.cuantos("/api/salud"), 1); // forced, although the address was proven
    const PedidoFalso salida = red.pedidosA("/api/sesion/salir").first();
    QCOMPARE(salida.json().value("renovacion").toString(), QStringLiteral("renovacion-1"));
    // Content-Type is the one header sent, so neither the access token nor anything else about the
    // client goes along.
    QCOMPARE(salida.encabezados.size(), 1);
    QCOMPARE(salida.encabezado("Content-Type"), QByteArray("application/json"));
}

// Two sign-outs that must not reach /api/sesion/salir: one without tokens, which sends nothing,
// and one whose health check reports a different identity.
void PruebaFichas::salirSinFichas()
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
    // The one request is the health check of the second sign-out.
    QCOMPARE(red.pedidos().size(), 1);
}


// Signing out wins over a renewal already in flight. The late answer must not bring the session
// back, nor be reported as a change.
void PruebaFichas::salirDuranteLaRenovacion()
{
    Ambiente ambiente;
    RedFalsa red(nas_falso::queRenueva);
    QList<std::optional<Fichas>> cambios;
    auto cliente = ayuda::cliente(red, ayuda::casa, {}, [&](const std::optional<Fichas> &f) { cambios.append(f); });
    cliente->ponerFichas(ayuda::fichas("acceso-1", 10));

    EnCurso<void> renovacion(cliente->renovar());
    // Waits until the renewal has really left. Without this, salir() could drop the tokens first
    // and the overlap would not be tested.
    QTRY_COMPARE(red.cuantos("/api/sesion/renovar"), 1);
    EnCurso<void> salida(cliente->salir());
    QVERIFY(renovacion.esperar() && salida.esperar());
    // The renewal's answer arrived after the sign-out: the session stays closed.
    QCOMPARE(ayuda::fallo(renovacion), QStringLiteral("sesion_vencida/401"));
    QVERIFY(!cliente->fichas());
    QCOMPARE(cambios.size(), 1);
    QVERIFY(!cambios.first());
}
