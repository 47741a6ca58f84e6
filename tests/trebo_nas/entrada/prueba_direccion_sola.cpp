// The stored addresses of an account: restoring the election, storing its changes, learning the
// advertised addresses and reacting to the platform.
#include "prueba_direccion_sola.h"

#include "banco.h"
#include "entrada/direccion_sola.h"
#include "red/eleccion_de_direccion.h"
#include "red/plazos.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

const QString dani = QStringLiteral("dani@otra.test");
const QString clave = QStringLiteral("docs.direcciones@0a1b2c3d");
const QUrl afueraDeUno(QStringLiteral("https://uno.ejemplo.ts.net"));

// Keeps the limit that init() replaces until cleanup() puts it back, since Plazos::medida is
// shared by the whole process.
std::chrono::milliseconds medidaOriginal;

// A client of Dani's account on the Tailscale address, signed in.
std::shared_ptr<ClienteNas> clienteDeDani(Banco &banco)
{
    // The sign-in is made on the client itself and not through the session, so each test decides
    // when a DireccionSola is attached to it.
    auto cliente = banco.sesion->cuentas()->clienteNuevo(Banco::dos());
    esperarTarea(cliente->entrar(dani, QStringLiteral("clave-dani")));
    return cliente;
}

// Waitable by the test helpers, which copy results.
QCoro::Task<std::shared_ptr<DireccionSola>> preparar(std::shared_ptr<ClienteNas> cliente, Banco &banco)
{
    // The client is taken by value, so the coroutine holds its own reference while suspended. The
    // bench is only referenced and must outlive the task.
    co_return co_await DireccionSola::preparar(cliente, banco.almacen, clave, &banco.eventos);
}

// Builds the stored JSON with servidor and afuera fixed to the address clienteDeDani() signs in
// to, so preparar() accepts the set. The three-argument arg() replaces all markers in one pass, so
// a percent sign inside an address is not expanded again.
QString guardado(const QString &casa, const QString &ultima, const QString &preferencia)
{
    return QStringLiteral(R"({"servidor":"https://dos.ejemplo.ts.net","casa":"%1","afuera":"https://dos.ejemplo.ts.net","ultima":"%2","preferencia":"%3"})")
        .arg(casa, ultima, preferencia);
}

} // namespace

void PruebaDireccionSola::init()
{
    // Runs before every test row. The waits of 20 ms and 40 ms in the tests below are chosen to
    // fall short of this 60 ms limit, so changing it means checking them too.
    medidaOriginal = Plazos::medida;
    Plazos::medida = 60ms;
}

void PruebaDireccionSola::cleanup()
{
    // Runs after a failed row as well, so a shortened limit does not leak into the next test
    // class.
    Plazos::medida = medidaOriginal;
}

void PruebaDireccionSola::leerGuardadas_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("servidor");
    QTest::addColumn<QString>("casa");
    QTest::addColumn<QString>("ultima");
    QTest::addColumn<int>("preferencia");

    QTest::newRow("completo") << guardado(QStringLiteral("http://192.168.1.20:8091"), QStringLiteral("http://192.168.1.20:8091"), QStringLiteral("casa"))
                              << "https://dos.ejemplo.ts.net" << "http://192.168.1.20:8091" << "http://192.168.1.20:8091"
                              << int(PreferenciaDireccion::casa);
    QTest::newRow("no es json") << "{roto" << "" << "" << "" << int(PreferenciaDireccion::automatica);
    QTest::newRow("no es objeto") << "[\"http://a\"]" << "" << "" << "" << int(PreferenciaDireccion::automatica);
    // Each member fails in its own way: a number, an empty text, an address with spaces and an
    // unknown word. Each one falls back alone to unset or automatica, and the reading as a whole
    // does not fail.
    QTest::newRow("miembros que no sirven") << R"({"servidor":5,"casa":"","ultima":"http://a b c","preferencia":"siempre"})"
                                            << "" << "" << "" << int(PreferenciaDireccion::automatica);
}

void PruebaDireccionSola::leerGuardadas()
{
    QFETCH(QString, texto);
    Banco banco;
    banco.almacen->poner(clave, texto);
    const DireccionesGuardadas leidas = esperarTarea(DireccionSola::leerGuardadas(banco.almacen, clave));
    // A missing address becomes an empty text, so the table can write "" for it.
    QTEST(leidas.servidor.value_or(QUrl()).toString(), "servidor");
    QTEST(leidas.casa.value_or(QUrl()).toString(), "casa");
    QTEST(leidas.ultima.value_or(QUrl()).toString(), "ultima");
    QTEST(int(leidas.preferencia), "preferencia");
    // An unreadable store is the empty set too.
    banco.almacen->negarLectura(true);
    const DireccionesGuardadas nada = esperarTarea(DireccionSola::leerGuardadas(banco.almacen, clave));
    QVERIFY(!nada.servidor && !nada.casa && !nada.afuera && !nada.ultima);
}

void PruebaDireccionSola::primerUsoSinNadaGuardado()
{
    Banco banco;
    // The server advertises an away address other than the one signed in to. The check below that
    // afuera is still Banco::dos() shows that learning does not replace the address in use.
    banco.nases.en(Banco::dos()).anunciadas = {QStringLiteral("http://192.168.1.20:8091"), afueraDeUno.toString()};
    const auto cliente = clienteDeDani(banco);
    auto sola = esperarTarea(preparar(cliente, banco));
    QCOMPARE(cliente->eleccion(), sola->eleccion());
    QCOMPARE(cliente->enUso(), Banco::dos());
    QVERIFY(!sola->eleccion()->casa());
    // Preparing alone writes nothing; the first write comes once listening has changed the
    // election.
    QVERIFY(!banco.almacen->valor(clave));

    sola->escuchar();
    QTRY_VERIFY(sola->yaConocidas());
    QCOMPARE(sola->eleccion()->casa(), std::optional(QUrl(QStringLiteral("http://192.168.1.20:8091"))));
    QCOMPARE(sola->eleccion()->afuera(), std::optional(Banco::dos()));
    // Every change of the election is stored, members in order.
    QTRY_COMPARE(banco.almacen->valor(clave),
                 std::optional(QStringLiteral(R"({"servidor":"https://dos.ejemplo.ts.net","casa":"http://192.168.1.20:8091",)"
                                              R"("afuera":"https://dos.ejemplo.ts.net","ultima":"https://dos.ejemplo.ts.net",)"
                                              R"("preferencia":"automatica"})")));
}

void PruebaDireccionSola::guardadasDeOtraDireccionSeIgnoran()
{
    Banco banco;
    // The stored servidor is not the one the client uses, so casa and ultima are dropped. The
    // preference does not depend on the server and is kept.
    banco.almacen->poner(clave, QStringLiteral(R"({"servidor":"https://otro.ejemplo.ts.net","casa":"http://10.0.0.9:8091",)"
                                               R"("ultima":"http://10.0.0.9:8091","preferencia":"afuera"})"));
    const auto cliente = clienteDeDani(banco);
    auto sola = esperarTarea(preparar(cliente, banco));
    QCOMPARE(cliente->enUso(), Banco::dos());
    QVERIFY(!sola->eleccion()->casa());
    QCOMPARE(sola->eleccion()->preferencia(), PreferenciaDireccion::afuera);
}

void PruebaDireccionSola::ultimaEnCasaEsperaLaPrimeraPasada()
{
    Banco banco;
    const QUrl casa(QStringLiteral("http://uno.local:8091"));
    banco.nases.en(casa).calla = true;
    banco.almacen->poner(clave, guardado(casa.toString(), casa.toString(), QStringLiteral("automatica")));
    const auto cliente = clienteDeDani(banco);
    // Forgets the requests of the sign-in, so the first health request checked at the end belongs
    // to the preparation.
    banco.nases.red().olvidar();
    EnCurso<std::shared_ptr<DireccionSola>> preparando(preparar(cliente, banco));
    // The last address used was the home one, so preparing waits for the measurement: still
    // pending after 20 ms, done once the 60 ms limit has run out.
    QVERIFY(!preparando.esperar(20ms));
    QVERIFY(preparando.esperar());
    // The home address kept silent past the limit: the away address is in use.
    QCOMPARE(cliente->enUso(), Banco::dos());
    QCOMPARE(banco.nases.red().pedidosA(QStringLiteral("/api/salud")).first().url.host(), casa.host());
}

void PruebaDireccionSola::ultimaAfueraNoEspera()
{
    Banco banco;
    const QUrl casa(QStringLiteral("http://uno.local:8091"));
    banco.nases.en(casa).calla = true;
    banco.almacen->poner(clave, guardado(casa.toString(), Banco::dos().toString(), QStringLiteral("automatica")));
    const auto cliente = clienteDeDani(banco);
    EnCurso<std::shared_ptr<DireccionSola>> preparando(preparar(cliente, banco));
    // The 40 ms allowed are less than the 60 ms limit, so a preparation that waited for the silent
    // home address would fail here.
    QVERIFY(preparando.esperar(40ms));
    QCOMPARE(cliente->enUso(), Banco::dos());
    QVERIFY(cliente->eleccion()->casa());
}

void PruebaDireccionSola::preferenciaAfueraSinMedir()
{
    Banco banco;
    const QUrl casa(QStringLiteral("http://uno.local:8091"));
    // The last address was the home one, which would normally be measured first. The afuera
    // preference overrides that, and no health request is sent.
    banco.almacen->poner(clave, guardado(casa.toString(), casa.toString(), QStringLiteral("afuera")));
    const auto cliente = clienteDeDani(banco);
    banco.nases.red().olvidar();
    auto sola = esperarTarea(preparar(cliente, banco));
    QCOMPARE(cliente->enUso(), Banco::dos());
    QCOMPARE(banco.nases.pedidosA(QStringLiteral("/api/salud")), 0);
}

void PruebaDireccionSola::anunciadasHastaLograrlo()
{
    Banco banco;
    banco.nases.en(Banco::dos()).direccionesFallan = true;
    const auto cliente = clienteDeDani(banco);
    auto sola = esperarTarea(preparar(cliente, banco));
    const auto pedidas = [&banco] { return banco.nases.pedidosA(QStringLiteral("/api/direcciones")); };
    sola->escuchar();
    QTRY_COMPARE(pedidas(), 1);
    // Gives the failed answer time to arrive, so the next check sees its result and not a request
    // still on its way.
    QTest::qWait(20);
    QVERIFY(!sola->yaConocidas());
    // Calling escuchar() again is allowed and repeats the request as long as no earlier one
    // succeeded.
    sola->escuchar();
    QTRY_COMPARE(pedidas(), 2);
    banco.nases.en(Banco::dos()).direccionesFallan = false;
    sola->escuchar();
    QTRY_VERIFY(sola->yaConocidas());
    // The count is taken after the success, so the last call to escuchar() must leave it
    // unchanged.
    const int hechas = pedidas();
    sola->escuchar();
    QTest::qWait(20);
    QCOMPARE(pedidas(), hechas);
}

void PruebaDireccionSola::eventosEligenDeNuevo()
{
    Banco banco;
    const auto cliente = clienteDeDani(banco);
    auto sola = esperarTarea(preparar(cliente, banco));
    // This plain pointer is used after sola is reset below. It stays valid because the client
    // holds the election too.
    EleccionDeDireccion *eleccion = sola->eleccion();
    const int vuelta = eleccion->vueltaDeRed();
    // Not listening yet: the platform is not heard.
    banco.eventos.avisarCambioDeRed();
    QCOMPARE(eleccion->vueltaDeRed(), vuelta);

    sola->escuchar();
    banco.eventos.avisarCambioDeRed();
    QTRY_COMPARE(eleccion->vueltaDeRed(), vuelta + 1);
    // Going to the background and coming back counts as one new round together, not two.
    banco.eventos.ponerAlFrente(false);
    banco.eventos.ponerAlFrente(true);
    QTRY_COMPARE(eleccion->vueltaDeRed(), vuelta + 2);

    // Gone: the election stays with the client, the platform is no longer heard.
    sola.reset();
    QCOMPARE(cliente->eleccion(), eleccion);
    banco.eventos.avisarCambioDeRed();
    QTest::qWait(10);
    QCOMPARE(eleccion->vueltaDeRed(), vuelta + 2);
}
