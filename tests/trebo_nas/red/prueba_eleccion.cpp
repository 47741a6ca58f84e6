/*
 * Tests how an address is chosen between home and away, using a scripted fake network that answers
 * through a lambda and records every request. The first tests drive the election alone and look at
 * the address in use, the signals, the pass counters and which addresses were measured. From
 * medidaAnotaPrueba() on, the election is attached to a client, and the tests check that requests
 * wait for a running pass, move to the other address on failure and go only to an address that has
 * proven its identity. Each test declares the environment and the network before the objects that
 * use them, so those are destroyed first.
 */
#include "prueba_eleccion.h"

#include "ayuda_cliente.h"
#include "nas_falso.h"

#include "red/eleccion_de_direccion.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using nas_falso::Ambiente;

namespace {
const QUrl casa = ayuda::casa;     // http://192.168.1.20:8091
const QUrl afuera = ayuda::afuera; // https://nas.tail1.ts.net

// Scheme and path are ignored, so one address matches both its probes and its ordinary requests.
// Where neither URL has a port, port() is -1 on both sides and they still match.
bool esDe(const PedidoFalso &pedido, const QUrl &direccion)
{
    return pedido.url.host() == direccion.host() && pedido.url.port() == direccion.port();
}

// Without a path it counts everything sent to that address, health probes included.
int pedidosEn(const RedFalsa &red, const QUrl &direccion, const QString &ruta = {})
{
    int cuantos = 0;
    for (const PedidoFalso &pedido : red.pedidos()) {
        if (esDe(pedido, direccion) && (ruta.isEmpty() || pedido.url.path() == ruta))
            ++cuantos;
    }
    return cuantos;
}

// Builds an election that expects the identity "nas-1", so a health answer with "nas-2" comes from
// a stranger. The machine's own IPs are replaced by `propias`; otherwise the result would depend
// on the network where the tests run.
std::unique_ptr<EleccionDeDireccion> eleccion(RedFalsa &red, std::optional<QUrl> deAfuera, std::optional<QUrl> deCasa,
                                              const QUrl &enUso,
                                              PreferenciaDireccion preferencia = PreferenciaDireccion::automatica,
                                              QStringList propias = {})
{
    return std::make_unique<EleccionDeDireccion>(
        deAfuera, deCasa, enUso, &red, [] { return std::optional<QString>(QStringLiteral("nas-1")); }, preferencia,
        nullptr, [propias] { return propias; });
}
} // namespace

void PruebaEleccion::medirSalud_data()
{
    QTest::addColumn<int>("estado");
    QTest::addColumn<QByteArray>("cuerpo");
    QTest::addColumn<bool>("contesto");
    QTest::addColumn<int>("llegada"); // -1: none
    QTest::addColumn<QString>("nas");

    QTest::newRow("completa") << 200 << QByteArray(R"({"estado":"ok","llegada":"tailscale","nas":"n1"})") << true
                              << int(Llegada::tailscale) << "n1";
    // The body decides whether the NAS answered, not the status: a 503 with "estado" counts, while
    // HTML with a 200 further down does not.
    QTest::newRow("503 con estado") << 503 << QByteArray(R"({"estado":"ocupado"})") << true << -1 << "";
    QTest::newRow("error en JSON") << 500 << QByteArray(R"({"error":"roto","llegada":"casa"})") << true
                                   << int(Llegada::casa) << "";
    // The identity is read from an error answer too.
    QTest::newRow("400 con error") << 400 << QByteArray(R"({"error":"pedido_invalido","nas":"n1"})") << true << -1
                                   << "n1";
    QTest::newRow("407 con error") << 407 << QByteArray(R"({"error":"proxy"})") << true << -1 << "";
    QTest::newRow("HTML con 200") << 200 << QByteArray("<html></html>") << false << -1 << "";
    // Valid JSON is not enough: the object must have "estado" or "error".
    QTest::newRow("objeto ajeno") << 200 << QByteArray(R"({"hola":1})") << false << -1 << "";
    // The arrival value is matched exactly, so "Casa" with a capital is dropped while the answer
    // itself still counts.
    QTest::newRow("llegada rara y nas vacío") << 200 << QByteArray(R"({"estado":"ok","llegada":"Casa","nas":""})")
                                              << true << -1 << "";
    // A number is not converted into the text "5"; the identity is simply missing.
    QTest::newRow("nas no texto") << 200 << QByteArray(R"({"estado":"ok","nas":5})") << true << -1 << "";
}

void PruebaEleccion::medirSalud()
{
    QFETCH(int, estado);
    QFETCH(QByteArray, cuerpo);
    QFETCH(bool, contesto);
    QFETCH(int, llegada);
    QFETCH(QString, nas);
    Ambiente ambiente;
    RedFalsa red([&](const PedidoFalso &) { return Contestacion::crudo(estado, cuerpo, "application/json"); });

    // The leading `::` reaches the function that this slot's own name hides. The base address has
    // a path and a final slash, so the URL check below also proves that the path is kept and the
    // slash not doubled.
    const RespuestaDeSalud salud = esperarTarea(::medirSalud(&red, QUrl("https://nas.example.com/docs/"), 100ms));
    QCOMPARE(salud.contesto, contesto);
    QCOMPARE(salud.llegada ? int(*salud.llegada) : -1, llegada);
    QCOMPARE(salud.nas.value_or(QString()), nas);
    const PedidoFalso pedido = red.pedidos().first();
    QCOMPARE(pedido.url, QUrl("https://nas.example.com/docs/api/salud"));
    // The probe goes out before the address has proven who it is, so it must carry no token.
    QVERIFY(pedido.encabezados.isEmpty());
}

void PruebaEleccion::unaSolaDireccion_data()
{
    QTest::addColumn<bool>("soloCasa");
    QTest::newRow("sólo casa") << true;
    QTest::newRow("sólo afuera") << false;
}

void PruebaEleccion::unaSolaDireccion()
{
    QFETCH(bool, soloCasa);
    Ambiente ambiente;
    RedFalsa red([](const PedidoFalso &) { return nas_falso::salud(); });
    const QUrl unica = soloCasa ? casa : afuera;
    // The election starts on an address that is neither candidate; otherwise there would be no
    // move and no signal to count.
    auto e = soloCasa ? eleccion(red, std::nullopt, casa, QUrl("http://nas.viejo.lan:8091"))
                      : eleccion(red, afuera, std::nullopt, QUrl("http://nas.viejo.lan:8091"));
    QSignalSpy cambios(e.get(), &EleccionDeDireccion::cambio);
    esperarTarea(aguardar(e->elegir()));
    QVERIFY(mismaDireccion(e->enUso(), unica));
    QCOMPARE(cambios.size(), 1);
    // With a single candidate there is nothing to compare, so it is adopted without measuring.
    QCOMPARE(red.pedidos().size(), 0);
    QCOMPARE(e->enCasa(), soloCasa);
}

void PruebaEleccion::casaYAfuera_data()
{
    QTest::addColumn<QString>("deCasa");   // "nunca", or "nas|llegada"
    QTest::addColumn<QStringList>("propias");
    QTest::addColumn<QString>("deAfuera"); // same
    QTest::addColumn<bool>("eligeAfuera");
    QTest::addColumn<bool>("midioAfuera");

    // In these first three rows home is ruled out by a wrong identity, by silence, or by plain
    // http with no identity. The away address is then taken without being measured.
    QTest::newRow("casa es otro nas") << "nas-2|casa" << QStringList{} << "nas-1|" << true << false;
    QTest::newRow("casa no contesta") << "nunca" << QStringList{} << "nas-1|" << true << false;
    QTest::newRow("casa sin nas en http") << "|casa" << QStringList{} << "nas-1|" << true << false;
    // Home has the right identity and nothing says the request came from outside, so it stays and
    // away is not measured.
    QTest::newRow("llega de casa") << "nas-1|casa" << QStringList{} << "nas-1|" << false << false;
    QTest::newRow("sin llegada") << "nas-1|" << QStringList{} << "nas-1|" << false << false;
    QTest::newRow("llega de afuera, red parecida")
        << "nas-1|afuera" << QStringList{"192.168.3.7"} << "nas-1|" << false << false;
    QTest::newRow("llega de afuera, otra red") << "nas-1|afuera" << QStringList{"10.0.0.4"} << "nas-1|" << true << true;
    // Away must prove itself before replacing a home that works: another identity, or silence in
    // the next row, leaves home in use.
    QTest::newRow("llega de tailscale, afuera es otro")
        << "nas-1|tailscale" << QStringList{} << "nas-2|" << false << true;
    QTest::newRow("llega de afuera, afuera no contesta") << "nas-1|afuera" << QStringList{} << "nunca" << false << true;
}

void PruebaEleccion::casaYAfuera()
{
    QFETCH(QString, deCasa);
    QFETCH(QStringList, propias);
    QFETCH(QString, deAfuera);
    QFETCH(bool, eligeAfuera);
    QFETCH(bool, midioAfuera);
    Ambiente ambiente;
    RedFalsa red([&](const PedidoFalso &pedido) {
        const QString guion = esDe(pedido, casa) ? deCasa : deAfuera;
        if (guion == "nunca")
            return Contestacion::nunca();
        // The bar is required even when one side is empty: "nas-1|" splits into "nas-1" and "",
        // which keeps at(1) valid.
        const QStringList partes = guion.split('|');
        return nas_falso::salud(partes.at(0), partes.at(1));
    });
    auto e = eleccion(red, afuera, casa, casa, PreferenciaDireccion::automatica, propias);
    esperarTarea(aguardar(e->elegir()));
    QVERIFY(mismaDireccion(e->enUso(), eligeAfuera ? afuera : casa));
    QCOMPARE(pedidosEn(red, casa), 1);
    QCOMPARE(pedidosEn(red, afuera), midioAfuera ? 1 : 0);
    // Once the pass is over, a request has nothing left to wait for.
    QVERIFY(!e->antesDeUnPedido());
}

void PruebaEleccion::preferencia_data()
{
    QTest::addColumn<int>("preferencia");
    QTest::addColumn<bool>("conCasa");
    QTest::addColumn<bool>("conAfuera");
    QTest::addColumn<QUrl>("elegida");
    QTest::newRow("afuera") << int(PreferenciaDireccion::afuera) << true << true << afuera;
    // A preference for an address that does not exist falls back to the other one.
    QTest::newRow("afuera sin afuera") << int(PreferenciaDireccion::afuera) << true << false << casa;
    QTest::newRow("casa") << int(PreferenciaDireccion::casa) << true << true << casa;
    QTest::newRow("casa sin casa") << int(PreferenciaDireccion::casa) << false << true << afuera;
}

void PruebaEleccion::preferencia()
{
    QFETCH(int, preferencia);
    QFETCH(bool, conCasa);
    QFETCH(bool, conAfuera);
    QFETCH(QUrl, elegida);
    Ambiente ambiente;
    RedFalsa red([](const PedidoFalso &) { return nas_falso::salud(); });
    const QUrl inicial("http://nas.viejo.lan:8091");
    auto e = eleccion(red, conAfuera ? std::optional(afuera) : std::nullopt, conCasa ? std::optional(casa) : std::nullopt,
                      inicial, PreferenciaDireccion(preferencia));
    esperarTarea(aguardar(e->elegir()));
    QVERIFY(mismaDireccion(e->enUso(), elegida));
    // A fixed preference settles the matter without any measurement.
    QCOMPARE(red.pedidos().size(), 0);
}

void PruebaEleccion::pasadaCompartida()
{
    Ambiente ambiente;
    // The delay keeps the first pass open, so the second elegir() falls inside it.
    RedFalsa red([](const PedidoFalso &) { return nas_falso::salud().tras(30ms); });
    auto e = eleccion(red, afuera, casa, casa);
    const QFuture<void> una = e->elegir();
    const QFuture<void> otra = e->elegir();
    QVERIFY(e->antesDeUnPedido());
    esperarTarea(aguardar(una));
    esperarTarea(aguardar(otra));
    // Both callers shared one pass, and home was measured once.
    QCOMPARE(e->vueltaDeRed(), 1);
    QCOMPARE(red.pedidos().size(), 1);
    QVERIFY(!e->antesDeUnPedido());

    // Sharing lasts only while a pass is running; a call after it ends starts another.
    e->elegir();
    QCOMPARE(e->vueltaDeRed(), 2);
}

void PruebaEleccion::mismasDireccionesUnaPasada()
{
    Ambiente ambiente;
    RedFalsa red([](const PedidoFalso &) { return nas_falso::salud(); });
    auto e = eleccion(red, std::nullopt, std::nullopt, QUrl("http://nas.viejo.lan:8091"));
    QSignalSpy cambios(e.get(), &EleccionDeDireccion::cambio);
    e->ponerDirecciones(QUrl("https://nas.tail1.ts.net/"), casa);
    // The same pair with the final slashes swapped. It must not count as a change, so neither the
    // pass counter nor the generation moves again.
    e->ponerDirecciones(afuera, QUrl("http://192.168.1.20:8091/"));
    QCOMPARE(e->vueltaDeRed(), 1);
    QCOMPARE(e->generacion(), 1);
    QTRY_VERIFY(mismaDireccion(e->enUso(), casa));
    QCOMPARE(cambios.size(), 2); // the new pair, then the address chosen
}

void PruebaEleccion::pasadaDesplazadaNoCuenta()
{
    Ambiente ambiente;
    // Home answers slowly as another NAS: the old pass would move to the away address.
    RedFalsa red([](const PedidoFalso &pedido) {
        return esDe(pedido, casa) ? nas_falso::salud("nas-2").tras(50ms) : nas_falso::salud();
    });
    auto e = eleccion(red, afuera, casa, casa);
    const QFuture<void> vieja = e->elegir();
    e->ponerDirecciones(std::nullopt, casa); // the new pass keeps home: it is the only address
    esperarTarea(aguardar(vieja));
    QVERIFY(mismaDireccion(e->enUso(), casa));
    // Both passes are counted, including the one that was displaced.
    QCOMPARE(e->vueltaDeRed(), 2);
}

void PruebaEleccion::descartar()
{
    Ambiente ambiente;
    RedFalsa red;
    auto soloCasa = eleccion(red, std::nullopt, casa, casa);
    // With no other address to go to, discarding the only one does nothing and the generation
    // stays at 0.
    soloCasa->descartar(casa);
    QVERIFY(mismaDireccion(soloCasa->enUso(), casa));
    QCOMPARE(soloCasa->generacion(), 0);

    auto ambas = eleccion(red, afuera, casa, casa);
    QSignalSpy cambios(ambas.get(), &EleccionDeDireccion::cambio);
    ambas->descartar(afuera); // not in use
    QCOMPARE(cambios.size(), 0);
    // The final slash does not prevent the match with the address in use, so the election moves
    // away at once, with one signal and one new generation.
    ambas->descartar(QUrl("http://192.168.1.20:8091/"));
    QVERIFY(mismaDireccion(ambas->enUso(), afuera));
    QCOMPARE(ambas->generacion(), 1);
    QCOMPARE(cambios.size(), 1);
    // Discarding is not a ban: home, discarded a moment ago, is used again.
    ambas->descartar(afuera);
    QVERIFY(mismaDireccion(ambas->enUso(), casa));
}

void PruebaEleccion::medidaAnotaPrueba()
{
    Ambiente ambiente;
    RedFalsa red([](const PedidoFalso &pedido) {
        if (nas_falso::esSalud(pedido))
            return nas_falso::salud(QStringLiteral("nas-1"), QStringLiteral("casa"));
        return Contestacion::json(200, {});
    });
    auto cliente = ayuda::cliente(red, casa, QStringLiteral("nas-1"));
    auto e = eleccion(red, afuera, casa, casa);
    cliente->ponerEleccion(e.get());
    esperarTarea(aguardar(e->elegir()));
    // The pass measured home and got the expected identity, which the client's gate records as
    // proof. Away was never measured, so it stays unproven.
    QVERIFY(cliente->puerta().comprobada(casa));
    QVERIFY(!cliente->puerta().comprobada(afuera));

    cliente->ponerFichas(ayuda::fichas("acceso-1", 900));
    esperarTarea(cliente->conSesion(ayuda::pedido(*cliente, "GET", "/api/yo")));
    QCOMPARE(red.cuantos("/api/salud"), 1); // the measurement was the proof
}

void PruebaEleccion::pedidoEnCasaEsperaLaPasada()
{
    Ambiente ambiente;
    RedFalsa red([](const PedidoFalso &pedido) {
        if (nas_falso::esSalud(pedido))
            return esDe(pedido, casa) ? Contestacion::nunca() : nas_falso::salud();
        // The answer returns the host it was sent to, so the test can tell which address served
        // the request.
        return Contestacion::json(200, {{"donde", pedido.url.host()}});
    });
    auto cliente = ayuda::cliente(red, casa, QStringLiteral("nas-1"));
    auto e = eleccion(red, afuera, casa, casa);
    cliente->ponerEleccion(e.get());
    cliente->ponerFichas(ayuda::fichas("acceso-1", 900));
    // The pass must already be running when the request is made; without it the request would go
    // straight towards home, which never answers.
    e->elegir(); // home is silent: the pass moves to the away address

    const QJsonObject respuesta = esperarTarea(cliente->conSesion(ayuda::pedido(*cliente, "GET", "/api/yo")));
    QCOMPARE(respuesta.value("donde").toString(), afuera.host());
    QCOMPARE(pedidosEn(red, casa, "/api/yo"), 0);
}

void PruebaEleccion::sinConexionCambiaDeDireccion()
{
    Ambiente ambiente;
    // Home answers its health probe but its requests fail; the away address works.
    RedFalsa red([](const PedidoFalso &pedido) {
        if (esDe(pedido, casa))
            return nas_falso::esSalud(pedido) ? nas_falso::salud(QStringLiteral("nas-2")) : Contestacion::falla();
        return nas_falso::esSalud(pedido) ? nas_falso::salud() : Contestacion::json(200, {{"ok", true}});
    });
    auto cliente = ayuda::cliente(red, casa, QStringLiteral("nas-1"));
    auto e = eleccion(red, afuera, casa, casa);
    cliente->ponerEleccion(e.get());
    cliente->ponerFichas(ayuda::fichas("acceso-1", 900));
    // Home is marked as proven by hand so that the POST really is sent there. Otherwise the probe
    // would answer "nas-2" and the request would be stopped before it could fail.
    cliente->puerta().anotarComprobada(casa);

    EnCurso<QJsonObject> tarea(cliente->conSesion(ayuda::pedido(*cliente, "POST", "/api/docs/mover", "{}")));
    QVERIFY(tarea.esperar());
    QCOMPARE(ayuda::fallo(tarea), QString());
    QVERIFY(mismaDireccion(cliente->enUso(), afuera));
    QCOMPARE(pedidosEn(red, casa, "/api/docs/mover"), 1);
    QCOMPARE(pedidosEn(red, afuera, "/api/docs/mover"), 1);
    const QList<PedidoFalso> mover = red.pedidosA("/api/docs/mover");
    // The retry on the other address carries the same one-time key, which marks it as the same
    // operation and not a second move.
    QCOMPARE(mover.at(1).encabezado("Vantic-Una-Vez"), mover.at(0).encabezado("Vantic-Una-Vez"));
}

void PruebaEleccion::getVencidoVaALaOtraDireccion()
{
    Ambiente ambiente;
    RedFalsa red([](const PedidoFalso &pedido) {
        if (nas_falso::esSalud(pedido))
            return esDe(pedido, casa) ? nas_falso::salud("nas-2") : nas_falso::salud();
        // Home accepts the GET but never answers, so this covers a timeout, where the previous
        // test covers an outright failure.
        return esDe(pedido, casa) ? Contestacion::nunca() : Contestacion::json(200, {{"ok", true}});
    });
    auto cliente = ayuda::cliente(red, casa, QStringLiteral("nas-1"));
    auto e = eleccion(red, afuera, casa, casa);
    cliente->ponerEleccion(e.get());
    cliente->ponerFichas(ayuda::fichas("acceso-1", 900));
    // Without this mark the foreign identity would divert the GET before it could time out at
    // home.
    cliente->puerta().anotarComprobada(casa);

    EnCurso<QJsonObject> tarea(cliente->conSesion(ayuda::pedido(*cliente, "GET", "/api/docs/carpeta")));
    QVERIFY(tarea.esperar());
    QCOMPARE(ayuda::fallo(tarea), QString());
    QCOMPARE(pedidosEn(red, casa, "/api/docs/carpeta"), 1); // never twice on the same address
    QCOMPARE(pedidosEn(red, afuera, "/api/docs/carpeta"), 1);
}

void PruebaEleccion::identidadFallidaPruebaLaOtra()
{
    Ambiente ambiente;
    RedFalsa red([](const PedidoFalso &pedido) {
        if (nas_falso::esSalud(pedido))
            return esDe(pedido, casa) ? nas_falso::salud("nas-2") : nas_falso::salud();
        return Contestacion::json(200, {{"ok", true}});
    });
    auto cliente = ayuda::cliente(red, casa, QStringLiteral("nas-1"));
    auto e = eleccion(red, afuera, casa, casa);
    cliente->ponerEleccion(e.get());
    // Nothing is marked as proven here, so the client has to probe home first, and there it finds
    // another NAS.
    cliente->ponerFichas(ayuda::fichas("acceso-1", 900));

    EnCurso<QJsonObject> tarea(cliente->conSesion(ayuda::pedido(*cliente, "GET", "/api/yo")));
    QVERIFY(tarea.esperar());
    QCOMPARE(ayuda::fallo(tarea), QString());
    QVERIFY(mismaDireccion(e->enUso(), afuera));
    QCOMPARE(pedidosEn(red, casa), 1); // only the probe
    // Together with the count above, this shows that the token went only to the away address.
    QCOMPARE(red.pedidosA("/api/yo").first().encabezado("Authorization"), QByteArray("Bearer acceso-1"));
}

void PruebaEleccion::nuncaAOtraQueLaComprobada()
{
    Ambiente ambiente;
    // The away address's probe is slow; while it runs the election moves home.
    RedFalsa red([](const PedidoFalso &pedido) {
        if (nas_falso::esSalud(pedido))
            return esDe(pedido, afuera) ? nas_falso::salud().tras(60ms) : nas_falso::salud();
        return Contestacion::json(200, {{"donde", pedido.url.host()}});
    });
    auto cliente = ayuda::cliente(red, casa, QStringLiteral("nas-1"));
    // The election starts on away but prefers home, so a later elegir() switches without measuring
    // anything.
    auto e = eleccion(red, afuera, casa, afuera, PreferenciaDireccion::casa);
    cliente->ponerEleccion(e.get());
    cliente->ponerFichas(ayuda::fichas("acceso-1", 900));

    EnCurso<QJsonObject> tarea(cliente->conSesion(ayuda::pedido(*cliente, "GET", "/api/yo")));
    // Waits until the probe has really been sent. Moving earlier would let the request start at
    // home, and the change during the check would not be tested.
    QTRY_COMPARE(red.cuantos("/api/salud"), 1);
    e->elegir(); // preference "casa": moves home at once, while the away check is in flight
    QVERIFY(mismaDireccion(e->enUso(), casa));
    QVERIFY(tarea.esperar());
    QCOMPARE(ayuda::fallo(tarea), QString());
    // The check that was in flight proved away, but the request follows the address now in use.
    QCOMPARE(tarea.valor().value("donde").toString(), casa.host());
    QCOMPARE(pedidosEn(red, afuera, "/api/yo"), 0);
    QCOMPARE(pedidosEn(red, casa, "/api/salud"), 1); // the new address was proven first
}
