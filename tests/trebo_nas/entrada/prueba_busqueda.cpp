// The sign-in's address discovery and the LAN search, with a scripted probe: nothing leaves the
// process.
#include "prueba_busqueda.h"

#include "banco.h"
#include "entrada/buscador_del_nas.h"
#include "entrada/claves.h"
#include "entrada/direcciones_de_entrada.h"
#include "sonda_falsa.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

const QString casa20 = QStringLiteral("http://192.168.1.20:8091");
const QString ts = QStringLiteral("https://nas.ejemplo.ts.net");

// A bank whose session searches with the probe and the own addresses given, started signed out
// with `servidor` as the last server address.
struct BancoDeEntrada {
    // The default own address shares 192.168.1.x with casa20, so a LAN search from it reaches that
    // server.
    explicit BancoDeEntrada(const QString &servidor = {}, QStringList ips = {QStringLiteral("192.168.1.37")})
    {
        // The lambda holds its own reference to the probe, so each searcher it builds uses the one
        // that the test scripts and later inspects.
        banco.buscador = [sonda = sonda, ips] { return SondaFalsa::buscador(sonda, ips); };
        // With no address given the key stays unwritten, and the session starts without a last
        // server.
        if (!servidor.isEmpty())
            banco.almacen->poner(claves::servidor, servidor);
    }

    // The last account's stored set, as a sign-out leaves it.
    void recordar(const QString &guardadas)
    {
        // The id in this account, 0a1b2c3d, is also the suffix of the key written below; that ties
        // the address set to the account, so the two must change together.
        banco.almacen->poner(claves::cuentaAnterior,
                             QStringLiteral(R"({"id":"0a1b2c3d","servidor":"http://192.168.1.20:8091","persona":1,)"
                                            R"("nombre":"Ana","usuario":"ana@casa.test","rol":"administrador"})"));
        banco.almacen->poner(QStringLiteral("docs.direcciones@0a1b2c3d"), guardadas);
    }

    // Runs the session's start-up and then the discovery's to their end, so stored values and
    // scripted answers must be in place before the call. The returned reference lasts until the
    // next call, which replaces `entrada`.
    DireccionesDeEntrada &arrancar()
    {
        banco.nueva();
        esperarTarea(banco.sesion->arrancar());
        entrada = std::make_unique<DireccionesDeEntrada>(banco.sesion.get());
        esperarTarea(entrada->arrancar());
        return *entrada;
    }

    QStringList conocidas() const
    {
        QStringList textos;
        for (const QUrl &direccion : entrada->conocidas())
            textos.append(textoDeDireccion(direccion));
        return textos;
    }

    // An empty string stands for no address chosen, so tests can compare plain text.
    QString elegida() const { return entrada->elegida() ? textoDeDireccion(*entrada->elegida()) : QString(); }

    std::shared_ptr<SondaFalsa> sonda = std::make_shared<SondaFalsa>();
    Banco banco;
    // Declared last so that it is destroyed first: it was given a raw pointer to the session that
    // `banco` holds.
    std::unique_ptr<DireccionesDeEntrada> entrada;
};

// Builds the stored address set as JSON. The home address fills both "servidor" and "casa", and ts
// is the away one; only the last used address and the preference vary between tests.
QString guardadas(const QString &ultima, const QString &preferencia)
{
    return QStringLiteral(R"({"servidor":"%1","casa":"%1","afuera":"%2","ultima":"%3","preferencia":"%4"})")
        .arg(casa20, ts, ultima, preferencia);
}

} // namespace

void PruebaBusqueda::redSinRespuestas()
{
    auto sonda = std::make_shared<SondaFalsa>();
    auto buscador = SondaFalsa::buscador(
        sonda, {QStringLiteral("192.168.1.37"), QStringLiteral("fe80::1"), QStringLiteral("100.101.2.3")});
    QCOMPARE(esperarTarea(buscador->buscarEnLaRed()), std::nullopt);
    QCOMPARE(sonda->medidas.size(), 253);
    QCOMPARE(sonda->medidas.first(), QStringLiteral("http://192.168.1.1:8091"));
    QVERIFY(!sonda->medidas.contains(QStringLiteral("http://192.168.1.37:8091")));
    // The peak equals the limit: the search uses all its parallel probes and never goes over.
    QCOMPARE(sonda->maximo, BuscadorDelNas::sondasALaVez);
    QCOMPARE(sonda->enVuelo, 0);
}

void PruebaBusqueda::sinRedPrivadaNoSeBusca()
{
    auto sonda = std::make_shared<SondaFalsa>();
    auto buscador = SondaFalsa::buscador(sonda, {QStringLiteral("100.101.2.3"), QStringLiteral("8.8.4.4")});
    QCOMPARE(esperarTarea(buscador->buscarEnLaRed()), std::nullopt);
    QVERIFY(sonda->medidas.isEmpty());
}

void PruebaBusqueda::ganaLaPrimeraEnContestar()
{
    auto sonda = std::make_shared<SondaFalsa>();
    // Silent probes last 400 ms, far longer than the 5 ms of the winner, so waiting for a whole
    // batch would show in the checks below.
    sonda->silencio = 400ms;
    sonda->contesta(QStringLiteral("http://192.168.1.30:8091"), 60ms);
    sonda->contesta(QStringLiteral("http://192.168.1.10:8091"), 5ms);
    auto buscador = SondaFalsa::buscador(sonda, {QStringLiteral("192.168.1.37")});
    const auto hallada = esperarTarea(buscador->buscarEnLaRed());
    QCOMPARE(hallada, std::optional(QUrl(QStringLiteral("http://192.168.1.10:8091"))));
    // It gave its answer while the silent probes were still out.
    QVERIFY(sonda->enVuelo > 0);
    // The count is taken once the silent probes have ended, because that is when a worker that had
    // not stopped would take another candidate.
    QTRY_COMPARE_WITH_TIMEOUT(sonda->enVuelo, 0, 2000);
    // The workers stopped taking candidates once one answered.
    QCOMPARE(sonda->medidas.size(), BuscadorDelNas::sondasALaVez);
}

void PruebaBusqueda::laQueContestaEnOrdenDeLista()
{
    auto sonda = std::make_shared<SondaFalsa>();
    // The first candidate is slower, 40 ms against 1 ms, and still wins: here list order decides,
    // unlike in the LAN search, where the fastest answer does.
    sonda->contesta(QStringLiteral("http://nas.local:8091"), 40ms);
    sonda->contesta(QStringLiteral("https://nas.local"), 1ms);
    auto buscador = SondaFalsa::buscador(sonda, {});
    const QList<QUrl> candidatas{QUrl(QStringLiteral("http://nas.local:8091")), QUrl(QStringLiteral("https://nas.local")),
                                 QUrl(QStringLiteral("http://nas.local"))};
    QCOMPARE(esperarTarea(buscador->laQueContesta(candidatas)), std::optional(candidatas.first()));
    // The third address has no scripted answer, so alone it gives no result.
    QCOMPARE(esperarTarea(buscador->laQueContesta({candidatas.at(2)})), std::nullopt);
}

void PruebaBusqueda::sinNadaBuscaEnLaRed()
{
    BancoDeEntrada banco;
    banco.sonda->silencio = 30ms;
    banco.sonda->contesta(casa20, 10ms);
    // The steps of BancoDeEntrada::arrancar are written out here because the test must look at the
    // discovery before and during its start-up, not just after it.
    banco.banco.nueva();
    esperarTarea(banco.banco.sesion->arrancar());
    DireccionesDeEntrada entrada(banco.banco.sesion.get());
    // It already counts as searching once built, before its start-up has been launched.
    QVERIFY(entrada.buscando());
    EnCurso<void> arranque(entrada.arrancar());
    QVERIFY(entrada.buscando());
    QVERIFY(arranque.esperar());
    QVERIFY(!entrada.buscando());
    // The address found on the LAN becomes the chosen one and the only known one, already marked
    // as answering.
    QCOMPARE(entrada.elegida(), std::optional(QUrl(casa20)));
    QCOMPARE(entrada.estadoDe(QUrl(casa20)), Contesta::si);
    QCOMPARE(entrada.conocidas(), QList<QUrl>{QUrl(casa20)});
}

void PruebaBusqueda::guardadasDeOtroServidor()
{
    // The last server is .30 while the stored set belongs to .20, so the whole set is dropped, its
    // "afuera" preference included.
    BancoDeEntrada banco(QStringLiteral("http://192.168.1.30:8091"));
    banco.recordar(guardadas(ts, QStringLiteral("afuera")));
    DireccionesDeEntrada &entrada = banco.arrancar();
    QCOMPARE(banco.conocidas(), QStringList{QStringLiteral("http://192.168.1.30:8091")});
    QCOMPARE(entrada.preferencia(), PreferenciaDireccion::automatica);
    // The only known address is chosen even though it does not answer.
    QCOMPARE(banco.elegida(), QStringLiteral("http://192.168.1.30:8091"));
    QCOMPARE(entrada.estadoDe(QUrl(QStringLiteral("http://192.168.1.30:8091"))), Contesta::no);
    QVERIFY(!entrada.buscando());
}

void PruebaBusqueda::guardadasDelMismoServidor()
{
    BancoDeEntrada banco(casa20);
    banco.recordar(guardadas(ts, QStringLiteral("automatica")));
    banco.sonda->contesta(casa20, 0ms, Llegada::casa);
    banco.sonda->contesta(ts);
    DireccionesDeEntrada &entrada = banco.arrancar();
    QCOMPARE(banco.conocidas(), (QStringList{casa20, ts}));
    // The set names ts as last used, but the automatic choice takes the home address, which
    // answers from home.
    QCOMPARE(banco.elegida(), casa20);
    QCOMPARE(entrada.llegadaDe(QUrl(casa20)), std::optional(Llegada::casa));
    // ts is the https address of the two, and it is offered as such although it is not the chosen
    // one.
    QCOMPARE(entrada.conCandado(), std::optional(QUrl(ts)));
}

void PruebaBusqueda::ordenDeEntrada()
{
    BancoDeEntrada banco(QStringLiteral("http://nas.ejemplo.org:8091"));
    // Five addresses are added out of order, and the last repeats the fourth with a trailing
    // slash, so with the initial one five remain, not six.
    DireccionesDeEntrada &entrada = banco.arrancar();
    for (const char *direccion : {"https://nas.x.ts.net", "http://100.100.1.1:8091", "https://nas.ejemplo.org",
                                  "http://192.168.1.20:8091", "http://192.168.1.20:8091/"})
        entrada.usar(QUrl(QString::fromLatin1(direccion)));
    // The order does not depend on insertion: the private LAN address, the ts.net name, other
    // https, the 100.x address over http, and last the plain http public name.
    QCOMPARE(banco.conocidas(),
             (QStringList{casa20, QStringLiteral("https://nas.x.ts.net"), QStringLiteral("https://nas.ejemplo.org"),
                          QStringLiteral("http://100.100.1.1:8091"), QStringLiteral("http://nas.ejemplo.org:8091")}));
    // Adding addresses through usar does not count as a choice by hand.
    QVERIFY(!entrada.aMano());
}

void PruebaBusqueda::escritas_data()
{
    QTest::addColumn<QString>("escrita");
    QTest::addColumn<QStringList>("contestan");
    QTest::addColumn<int>("resultado");
    QTest::addColumn<QString>("elegida");

    // In the rows that fail, the expected choice is ts, the address in use before the text was
    // typed.
    QTest::newRow("vacía") << "" << QStringList{} << int(DireccionEscrita::invalida) << ts;
    QTest::newRow("con un blanco") << "nas local" << QStringList{} << int(DireccionEscrita::invalida) << ts;
    QTest::newRow("otro esquema") << "ftp://nas.local" << QStringList{} << int(DireccionEscrita::invalida) << ts;
    QTest::newRow("nadie contesta") << "192.168.1.20:9000" << QStringList{} << int(DireccionEscrita::noContesta) << ts;
    QTest::newRow("solo https") << "nas.ejemplo.org" << QStringList{QStringLiteral("https://nas.ejemplo.org")}
                                << int(DireccionEscrita::lista) << "https://nas.ejemplo.org";
    // Both addresses answer, and the test gives the :8091 one 30 ms against 1 ms for the other, so
    // it can win only by its place in the list.
    QTest::newRow("la primera de la lista") << "nas.local"
                                            << QStringList{QStringLiteral("http://nas.local"), QStringLiteral("http://nas.local:8091")}
                                            << int(DireccionEscrita::lista) << "http://nas.local:8091";
}

void PruebaBusqueda::escritas()
{
    QFETCH(QString, escrita);
    QFETCH(QStringList, contestan);
    BancoDeEntrada banco(ts);
    banco.sonda->contesta(ts);
    for (const QString &direccion : contestan)
        banco.sonda->contesta(direccion, direccion.endsWith(QLatin1String(":8091")) ? 30ms : 1ms);
    DireccionesDeEntrada &entrada = banco.arrancar();
    // Taken after start-up, so that any difference later comes from the typed address alone.
    const QStringList antes = banco.conocidas();
    const auto resultado = esperarTarea(entrada.usarEscrita(escrita));
    QTEST(int(resultado), "resultado");
    QTEST(banco.elegida(), "elegida");
    // Success adds exactly one address and marks the choice as made by hand; a failure must leave
    // the known addresses and the choice as they were.
    if (resultado == DireccionEscrita::lista) {
        QVERIFY(entrada.aMano());
        QCOMPARE(entrada.estadoDe(*entrada.elegida()), Contesta::si);
        QCOMPARE(banco.conocidas().size(), antes.size() + 1);
    } else {
        QVERIFY(!entrada.aMano());
        QCOMPARE(banco.conocidas(), antes);
    }
}

void PruebaBusqueda::aManoNoCambiaSola()
{
    BancoDeEntrada banco(casa20);
    banco.recordar(guardadas(casa20, QStringLiteral("automatica")));
    banco.sonda->contesta(casa20, 0ms, Llegada::casa);
    DireccionesDeEntrada &entrada = banco.arrancar();
    QCOMPARE(banco.elegida(), casa20);
    // ts has no scripted answer while casa20 does, so an automatic choice in the new search would
    // go back to casa20. The choice by hand must hold against that.
    entrada.elegirAMano(QUrl(ts));
    QVERIFY(entrada.aMano());
    esperarTarea(entrada.buscarDeNuevo());
    QCOMPARE(banco.elegida(), ts);
}

void PruebaBusqueda::casaPorTailscaleSeSalta_data()
{
    QTest::addColumn<QStringList>("propias");
    QTest::addColumn<QString>("elegida");
    QTest::newRow("fuera de la red de casa") << QStringList{QStringLiteral("10.9.9.9")} << ts;
    QTest::newRow("en el mismo /22") << QStringList{QStringLiteral("192.168.3.7")} << casa20;
}

void PruebaBusqueda::casaPorTailscaleSeSalta()
{
    QFETCH(QStringList, propias);
    BancoDeEntrada banco(casa20, propias);
    banco.recordar(guardadas(casa20, QStringLiteral("automatica")));
    // The home address answers, but reports that the request came through Tailscale. It is then
    // passed over for ts, unless one of the machine's own addresses shows that it is on the home
    // network.
    banco.sonda->contesta(casa20, 0ms, Llegada::tailscale);
    banco.sonda->contesta(ts);
    DireccionesDeEntrada &entrada = banco.arrancar();
    QCOMPARE(entrada.propias(), propias);
    QTEST(banco.elegida(), "elegida");
}

void PruebaBusqueda::preferenciaGuardada()
{
    BancoDeEntrada banco(casa20);
    banco.recordar(guardadas(casa20, QStringLiteral("afuera")));
    // The home address answers from home, so the automatic preference would have taken it; ts has
    // no scripted answer and is chosen all the same.
    banco.sonda->contesta(casa20, 0ms, Llegada::casa);
    DireccionesDeEntrada &entrada = banco.arrancar();
    // "afuera" takes the away address without asking whether it answers.
    QCOMPARE(entrada.preferencia(), PreferenciaDireccion::afuera);
    QCOMPARE(banco.elegida(), ts);
}

void PruebaBusqueda::seguraAnunciada()
{
    BancoDeEntrada banco(casa20);
    // The fake server at the home address announces a secure address that is in neither the stored
    // values nor the typed ones.
    banco.banco.nases.en(QUrl(casa20)).segura = QStringLiteral("https://segura.ejemplo.ts.net");
    banco.sonda->contesta(casa20, 0ms, Llegada::casa);
    banco.sonda->contesta(QStringLiteral("https://segura.ejemplo.ts.net"));
    DireccionesDeEntrada &entrada = banco.arrancar();
    // The announced address may be learnt and measured after start-up has returned, so both checks
    // poll instead of comparing once.
    QTRY_COMPARE(banco.conocidas(), (QStringList{casa20, QStringLiteral("https://segura.ejemplo.ts.net")}));
    QTRY_COMPARE(entrada.estadoDe(QUrl(QStringLiteral("https://segura.ejemplo.ts.net"))), Contesta::si);
    // The automatic choice is not run again for it.
    QCOMPARE(banco.elegida(), casa20);
    QCOMPARE(entrada.conCandado(), std::optional(QUrl(QStringLiteral("https://segura.ejemplo.ts.net"))));
}

void PruebaBusqueda::cerradaNoAvisa()
{
    BancoDeEntrada banco(casa20);
    banco.sonda->contesta(casa20, 20ms);
    DireccionesDeEntrada &entrada = banco.arrancar();
    // The spy is attached after start-up, so it counts just the signals that follow cerrar.
    QSignalSpy cambios(&entrada, &DireccionesDeEntrada::cambio);
    entrada.cerrar();
    entrada.usar(QUrl(ts));
    // The maps still follow the measurements, but nobody is told.
    QTRY_COMPARE(entrada.estadoDe(QUrl(ts)), Contesta::no);
    QCOMPARE(cambios.count(), 0);
}
