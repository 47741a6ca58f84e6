/*
 * Exercises the client's identity check, reached through puerta(), on the fake network. A health
 * answer carries the identity of the NAS behind an address; the check compares it with the
 * expected one and keeps the result as a proof that ages with the test clock. The tests watch two
 * things: how many health requests leave, which shows when a proof is reused, shared or measured
 * again, and what a request carries when the check fails. Addresses are proven either by a real
 * check or beforehand with anotarComprobada.
 */
#include "prueba_puerta.h"

#include "ayuda_cliente.h"
#include "nas_falso.h"

#include "red/eleccion_de_direccion.h"

#include <QTest>

using namespace std::chrono_literals;
using nas_falso::Ambiente;

namespace {
// A NAS that answers everything well. The 20 ms delay keeps a health check in flight long enough
// for a second caller to arrive and share it.
Contestacion nasComun(const PedidoFalso &pedido)
{
    if (nas_falso::esSalud(pedido))
        return nas_falso::salud().tras(20ms);
    if (pedido.url.path() == "/api/sesion/renovar")
        return nas_falso::sesion("acceso-2", "renovacion-2", 900, {});
    return Contestacion::json(200, {{"ok", true}});
}

// Runs one check to its end. With ya set the address is measured even if its proof still holds.
// The result has three values: true, false, and empty when no answer came.
std::optional<bool> esElNas(ClienteNas &cliente, const QUrl &direccion, bool ya)
{
    return esperarTarea(cliente.puerta().esElNas(direccion, ya));
}
} // namespace

// Without an expected identity there is nothing to compare, so the check is off: unrelated
// addresses count as proven, requests carry the token, and even a forced check returns true
// without a probe.
void PruebaPuerta::sinIdentidadNoSeSondea()
{
    Ambiente ambiente;
    RedFalsa red(nasComun);
    auto cliente = ayuda::cliente(red, ayuda::afuera);
    cliente->ponerFichas(ayuda::fichas("acceso-1", 900));
    QVERIFY(cliente->puerta().comprobada(QUrl("http://10.9.9.9:8091")));
    QVERIFY(cliente->puerta().puedeLlevarFichaA(QUrl("https://otro.example.com")));

    esperarTarea(cliente->conSesion(ayuda::pedido(*cliente, "GET", "/api/docs/lugares")));
    esperarTarea(cliente->renovar());
    QCOMPARE(esElNas(*cliente, ayuda::afuera, true), std::optional<bool>(true));
    QCOMPARE(red.cuantos("/api/salud"), 0);
    QCOMPARE(red.pedidosA("/api/docs/lugares").first().encabezado("Authorization"), QByteArray("Bearer acceso-1"));
}

// Two requests start on an unproven address and wait for the same check. The total of 3 is one
// probe plus the two requests, and the probe goes out without the token.
void PruebaPuerta::dosPedidosUnaSonda()
{
    Ambiente ambiente;
    RedFalsa red(nasComun);
    auto cliente = ayuda::cliente(red, ayuda::casa, QStringLiteral("nas-1"));
    cliente->ponerFichas(ayuda::fichas("acceso-1", 900));

    EnCurso<QJsonObject> una(cliente->conSesion(ayuda::pedido(*cliente, "GET", "/api/docs/lugares")));
    EnCurso<QJsonObject> otra(cliente->conSesion(ayuda::pedido(*cliente, "GET", "/api/docs/carpeta")));
    QVERIFY(una.esperar() && otra.esperar());
    QCOMPARE(ayuda::fallo(una), QString());
    QCOMPARE(ayuda::fallo(otra), QString());
    QCOMPARE(red.cuantos("/api/salud"), 1);
    QCOMPARE(red.pedidos().size(), 3);
    QCOMPARE(red.pedidosA("/api/docs/carpeta").first().encabezado("Authorization"), QByteArray("Bearer acceso-1"));
    QVERIFY(!red.pedidosA("/api/salud").first().tiene("Authorization"));
}

// The error depends on the kind of address as well as on the answer. With no identity reported,
// plain http at home is refused but https on ts.net passes. With another identity, home addresses
// give sin_conexion and the others nas_cambio. Status 0 marks failures that are not an HTTP answer
// to the request itself.
void PruebaPuerta::rechazos_data()
{
    QTest::addColumn<QUrl>("base");
    QTest::addColumn<QString>("nas"); // the identity the health answer reports; empty: none
    QTest::addColumn<bool>("html");   // the health path answers an HTML page
    QTest::addColumn<QString>("error");

    QTest::newRow("http de casa sin nas") << QUrl("http://192.168.1.20:8091") << "" << false << "nas_sin_comprobar/0";
    QTest::newRow("https ts.net sin nas") << QUrl("https://nas.tail1.ts.net") << "" << false << "";
    QTest::newRow("https de internet, otro nas") << QUrl("https://nas.example.com") << "nas-2" << false << "nas_cambio/0";
    QTest::newRow("https ts.net, otro nas") << QUrl("https://nas.tail1.ts.net") << "nas-2" << false << "nas_cambio/0";
    QTest::newRow("http de casa, otro nas") << QUrl("http://192.168.1.20:8091") << "nas-2" << false << "sin_conexion/0";
    QTest::newRow("https de casa, otro nas") << QUrl("https://192.168.1.20") << "nas-2" << false << "sin_conexion/0";
    QTest::newRow("http de casa, el nas") << QUrl("http://192.168.1.20:8091") << "nas-1" << false << "";
    // The identity in this row is not sent: html takes precedence in the handler, so a 200 page
    // counts as no health answer.
    QTest::newRow("salud en HTML") << QUrl("http://192.168.1.20:8091") << "nas-1" << true << "sin_conexion/0";
}

void PruebaPuerta::rechazos()
{
    QFETCH(QUrl, base);
    QFETCH(QString, nas);
    QFETCH(bool, html);
    QFETCH(QString, error);
    Ambiente ambiente;
    RedFalsa red([&](const PedidoFalso &pedido) {
        if (nas_falso::esSalud(pedido))
            return html ? Contestacion::html(200) : nas_falso::salud(nas);
        return Contestacion::json(200, {{"ok", true}});
    });
    auto cliente = ayuda::cliente(red, base, QStringLiteral("nas-1"));
    cliente->ponerFichas(ayuda::fichas("acceso-1", 900));

    EnCurso<QJsonObject> tarea(cliente->conSesion(ayuda::pedido(*cliente, "GET", "/api/docs/lugares")));
    QVERIFY(tarea.esperar());
    QCOMPARE(ayuda::fallo(tarea), error);
    // A failed check stops the request before it leaves, so the NAS sees it once on success and
    // not at all otherwise.
    QCOMPARE(red.cuantos("/api/docs/lugares"), error.isEmpty() ? 1 : 0);
}

// Sends a request, a renewal and a sign-out towards a server with another identity. All three must
// stop at the health check, with neither token leaving the client.
void PruebaPuerta::sinFichaParaElQueFalla()
{
    Ambiente ambiente;
    RedFalsa red([](const PedidoFalso &pedido) {
        if (nas_falso::esSalud(pedido))
            return nas_falso::salud(QStringLiteral("nas-ajeno"));
        return Contestacion::json(200, {{"ok", true}});
    });
    auto cliente = ayuda::cliente(red, QUrl("https://nas.example.com"), QStringLiteral("nas-1"));
    cliente->ponerFichas(ayuda::fichas("acceso-1", 900));

    EnCurso<QJsonObject> pedido(cliente->conSesion(ayuda::pedido(*cliente, "GET", "/api/docs/lugares")));
    EnCurso<void> renovacion(cliente->renovar());
    // Started last because salir() drops the tokens at once, and the two tasks above need them
    // when they begin.
    EnCurso<void> salida(cliente->salir());
    QVERIFY(pedido.esperar() && renovacion.esperar() && salida.esperar());
    QCOMPARE(ayuda::fallo(pedido), QStringLiteral("nas_cambio/0"));
    QCOMPARE(ayuda::fallo(renovacion), QStringLiteral("nas_cambio/0"));

    // Without this the loop below would pass on an empty list.
    QVERIFY(!red.pedidos().isEmpty());
    for (const PedidoFalso &visto : red.pedidos()) {
        QCOMPARE(visto.url.path(), QStringLiteral("/api/salud"));
        QVERIFY(!visto.tiene("Authorization"));
        QVERIFY(!visto.cuerpo.contains("renovacion"));
    }
}

// A proof lasts ten minutes. At 9:59 it still answers an unforced check without traffic; two
// seconds later, at 10:01, it has lapsed, and the next check probes once and renews it.
void PruebaPuerta::vigenciaDeLaPrueba()
{
    Ambiente ambiente;
    RedFalsa red(nasComun);
    auto cliente = ayuda::cliente(red, ayuda::casa, QStringLiteral("nas-1"));
    cliente->puerta().anotarComprobada(ayuda::casa);
    // The trailing slash does not make it a different address.
    QVERIFY(cliente->puerta().comprobada(QUrl("http://192.168.1.20:8091/")));

    Ambiente::avanzar(9 * 60 + 59);
    QVERIFY(cliente->puerta().comprobada(ayuda::casa));
    QCOMPARE(esElNas(*cliente, ayuda::casa, false), std::optional<bool>(true));
    QCOMPARE(red.cuantos("/api/salud"), 0);

    Ambiente::avanzar(2);
    QVERIFY(!cliente->puerta().comprobada(ayuda::casa));
    QCOMPARE(esElNas(*cliente, ayuda::casa, false), std::optional<bool>(true));
    QCOMPARE(red.cuantos("/api/salud"), 1);
    QVERIFY(cliente->puerta().comprobada(ayuda::casa));
}

// A proof belongs to the network round in which it was taken. A new election pass raises
// vueltaDeRed, and the earlier proof stops counting although the clock has not moved.
void PruebaPuerta::pasadaNuevaInvalidaLaPrueba()
{
    Ambiente ambiente;
    RedFalsa red(nasComun);
    auto cliente = ayuda::cliente(red, ayuda::casa, QStringLiteral("nas-1"));
    EleccionDeDireccion eleccion(std::nullopt, ayuda::casa, ayuda::casa, &red,
                                 [&] { return cliente->nasEsperado(); }, PreferenciaDireccion::automatica);
    cliente->ponerEleccion(&eleccion);
    cliente->puerta().anotarComprobada(ayuda::casa);
    QVERIFY(cliente->puerta().comprobada(ayuda::casa));

    eleccion.elegir(); // only a home address: chosen without measuring
    QCOMPARE(eleccion.vueltaDeRed(), 1);
    QVERIFY(!cliente->puerta().comprobada(ayuda::casa));
    QCOMPARE(red.pedidos().size(), 0);
}

// Forced checks neither use the stored proof nor join each other, so two of them make two probes.
// The unforced one adds none.
void PruebaPuerta::forzadaSiempreMide()
{
    Ambiente ambiente;
    RedFalsa red(nasComun);
    auto cliente = ayuda::cliente(red, ayuda::casa, QStringLiteral("nas-1"));
    cliente->puerta().anotarComprobada(ayuda::casa);

    EnCurso<std::optional<bool>> una(cliente->puerta().esElNas(ayuda::casa, true));
    EnCurso<std::optional<bool>> otra(cliente->puerta().esElNas(ayuda::casa, true));
    EnCurso<std::optional<bool>> comun(cliente->puerta().esElNas(ayuda::casa, false));
    QVERIFY(una.esperar() && otra.esperar() && comun.esperar());
    QCOMPARE(una.valor(), std::optional<bool>(true));
    QCOMPARE(otra.valor(), std::optional<bool>(true));
    QCOMPARE(comun.valor(), std::optional<bool>(true));
    QCOMPARE(red.cuantos("/api/salud"), 2);
}

// encabezadosPara returns at once and cannot wait for a check. On an unproven address it leaves
// out Authorization and starts the check in the background; a later call includes the token once
// the proof is there.
void PruebaPuerta::puedeLlevarFichaAComprueba()
{
    Ambiente ambiente;
    RedFalsa red(nasComun);
    auto cliente = ayuda::cliente(red, ayuda::casa, QStringLiteral("nas-1"));
    cliente->ponerFichas(ayuda::fichas("acceso-1", 900));

    const ClienteNas::Encabezados encabezados = cliente->encabezadosPara(ayuda::casa);
    QVERIFY(std::none_of(encabezados.cbegin(), encabezados.cend(),
                         [](const auto &par) { return par.first == "Authorization"; }));
    QCOMPARE(red.cuantos("/api/salud"), 1);
    cliente->encabezadosPara(ayuda::casa); // joins the check in flight
    QTRY_VERIFY(cliente->puerta().comprobada(ayuda::casa));
    QCOMPARE(red.cuantos("/api/salud"), 1);
    QCOMPARE(cliente->encabezadosPara(ayuda::casa).first().first, QByteArray("Authorization"));
}

// Keeps a proof from lapsing by measuring again from five minutes of age: nothing at 4:59, one
// probe at 5:00.
void PruebaPuerta::mantenerComprobada()
{
    Ambiente ambiente;
    RedFalsa red(nasComun);
    auto cliente = ayuda::cliente(red, ayuda::casa, QStringLiteral("nas-1"));
    cliente->puerta().anotarComprobada(ayuda::casa);

    Ambiente::avanzar(6 * 60);
    esperarTarea(cliente->mantenerComprobada()); // no tokens: nothing to keep
    QCOMPARE(red.cuantos("/api/salud"), 0);

    cliente->ponerFichas(ayuda::fichas("acceso-1", 900));
    // Restarts the age at zero; the earlier proof is already six minutes old.
    cliente->puerta().anotarComprobada(ayuda::casa);
    Ambiente::avanzar(4 * 60 + 59);
    esperarTarea(cliente->mantenerComprobada());
    QCOMPARE(red.cuantos("/api/salud"), 0);

    Ambiente::avanzar(1);
    esperarTarea(cliente->mantenerComprobada());
    QCOMPARE(red.cuantos("/api/salud"), 1);
    esperarTarea(cliente->mantenerComprobada());
    QCOMPARE(red.cuantos("/api/salud"), 1); // the fresh proof counts again
}

// Silence is not a verdict. The check ends empty rather than false, the earlier proof stays valid,
// and neither problem flag is raised, so a slow network does not look like a different NAS.
void PruebaPuerta::sinRespuestaNoCambiaNada()
{
    Ambiente ambiente;
    RedFalsa red([](const PedidoFalso &) { return Contestacion::nunca(); });
    auto cliente = ayuda::cliente(red, ayuda::casa, QStringLiteral("nas-1"));
    cliente->puerta().anotarComprobada(ayuda::casa);

    QCOMPARE(esElNas(*cliente, ayuda::casa, true), std::optional<bool>());
    QVERIFY(cliente->puerta().comprobada(ayuda::casa));
    QVERIFY(!cliente->puerta().sinComprobar());
    QVERIFY(!cliente->puerta().cambioDeNas());
}
