// The sign-in screen's rules against the test server and the real session: titles by situation,
// the address to sign in to, password and first-administrator sign-in, passkeys, and the account
// switcher.

#include "mundo.h"
#include "ceremonia_de_prueba.h"

#include "entrada/direcciones_de_entrada.h"
#include "entrada/pantallas/ajuste_de_letra.h"
#include "entrada/pantallas/aparicion_escalonada.h"
#include "entrada/pantallas/estado_fila_del_nas.h"
#include "entrada/pantallas/estado_hoja_direcciones.h"
#include "entrada/pantallas/textos_de_direccion.h"
#include "entrada/pantallas/modelo_de_cuentas.h"
#include "entrada/pantallas/selector_de_cuentas.h"
#include "red/plazos.h"

#include <QScopeGuard>

#include <QCoro/QCoroSignal>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QUrlQuery>

using namespace std::chrono_literals;

namespace {

// People of the server's demo data. Cases that sign in with them rely on a Mundo with demo left
// on, which is the default.
const QString ana = QString::fromLatin1(prueba::demo::usuarioAna);
const QString claveAna = QString::fromLatin1(prueba::demo::claveAna);
const QString beto = QString::fromLatin1(prueba::demo::usuarioBeto);
const QString claveBeto = QString::fromLatin1(prueba::demo::claveBeto);

// A NAS with no account yet. The screen then reports primera() and offers to create the
// administrator instead of asking for a sign-in.
Mundo::Opciones sinAdministrador()
{
    Mundo::Opciones opciones;
    opciones.demo = false;
    return opciones;
}

// This device on 192.168.1.37: the LAN search probes that /24, each probe taking `demora`.
Mundo::Opciones buscandoEnLaRed(std::chrono::milliseconds demora)
{
    Mundo::Opciones opciones;
    opciones.ipsPropias = {QStringLiteral("192.168.1.37")};
    opciones.demora = demora;
    return opciones;
}

// The port is fixed by the caller, not left at 0, because the advertised address has to contain it
// before the server starts.
Mundo::Opciones conDireccionSegura(quint16 puerto, const QString &segura)
{
    Mundo::Opciones opciones;
    opciones.puerto = puerto;
    opciones.direccionSegura = segura;
    return opciones;
}

} // namespace

// Cases that need a NAS build their own Mundo, so accounts, stored addresses and request counts do
// not leak from one to the next. The usual order is to remember the address, start the session,
// make the screen, wait until an address is chosen, and then fill in the fields. Methods ending in
// Ahora return a task that the test waits for or keeps running. Their plain counterparts, entrar
// and conLlave, start the work and return.
class PruebaEntrar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once, before the first case. The limits are shared variables, so they hold
    // for all the cases after it, and medirSinSalir reads Plazos::medida afresh at each probe. A
    // case that changes one has to put it back.
    void initTestCase()
    {
        // Loopback answers at once; a silent address need not be waited for long.
        Plazos::puerta = 1s;
        Plazos::medida = 500ms;
        Plazos::pedido = 1s;
    }

    // A remembered address is enough to show the NAS row and the greeting but not to sign in: the
    // session settles in afuera. With no account stored there is nothing to go back to, so
    // puedeVolver stays false.
    void conElNasEncontradoEsBienvenida()
    {
        Mundo mundo;
        mundo.recordarServidor(mundo.direccion());
        mundo.arrancar();
        QCOMPARE(mundo.sesion().estado(), SesionNas::Estado::afuera);
        auto pantalla = mundo.pantalla();
        ESPERAR(pantalla->direcciones()->elegida().has_value());
        QVERIFY(pantalla->conFilaDelNas());
        QCOMPARE(pantalla->titulo(), QStringLiteral("Welcome back"));
        QCOMPARE(pantalla->subtitulo(), QStringLiteral("Portada"));
        QVERIFY(!pantalla->puedeVolver());
    }

    // Two attempts on one screen: the first is refused by the screen itself, the second creates
    // the account. The request count between them proves that the short password never reached the
    // NAS.
    void unNasNuevoPideElPrimerAdministrador()
    {
        Mundo mundo(sinAdministrador());
        mundo.recordarServidor(mundo.direccion());
        mundo.arrancar();
        auto pantalla = mundo.pantalla();
        ESPERAR(pantalla->primera());
        QCOMPARE(pantalla->titulo(), QStringLiteral("Let's get started"));
        QCOMPARE(pantalla->subtitulo(), QStringLiteral("Create the account that manages the NAS in this home"));

        // Seven characters: the field says so and nothing is sent.
        pantalla->ponerNombre(QStringLiteral("  Ana  "));
        pantalla->ponerCorreo(QStringLiteral(" ana@casa.test "));
        pantalla->ponerClave(QStringLiteral("1234567"));
        esperarTarea(pantalla->entrarAhora());
        QCOMPARE(pantalla->errorClave(), QStringLiteral("The password needs at least 8 characters."));
        QCOMPARE(pantalla->fallos(), 1);
        QCOMPARE(mundo.servidor().pedidosA(QStringLiteral("/api/sesion/primera")), 0);

        pantalla->ponerClave(QStringLiteral("12345678"));
        // Typing in the field clears its error at once, before another attempt is made.
        QVERIFY(pantalla->errorClave().isEmpty());
        esperarTarea(pantalla->entrarAhora());
        QCOMPARE(mundo.sesion().estado(), SesionNas::Estado::adentro);
        QCOMPARE(mundo.sesion().persona()->nombre, QStringLiteral("Ana"));
        QCOMPARE(mundo.sesion().persona()->usuario, QStringLiteral("ana@casa.test"));
        QVERIFY(mundo.sesion().persona()->esAdministrador());
        // fallos counts refused attempts and a success does not reset it, so it still holds the 1
        // from the short password.
        QCOMPARE(pantalla->fallos(), 1);
    }

    // The screen decides at start that the NAS is new, and that can go stale before the form is
    // sent. The refusal must turn it back into a plain sign-in with its own message, not leave it
    // asking for a first administrator.
    void yaHayCuentaVuelveAEntrarNormal()
    {
        Mundo mundo(sinAdministrador());
        mundo.recordarServidor(mundo.direccion());
        mundo.arrancar();
        auto pantalla = mundo.pantalla();
        ESPERAR(pantalla->primera());

        // Somebody else creates the first administrator meanwhile.
        ClienteNas otro([&] {
            OpcionesCliente opciones;
            opciones.base = mundo.direccion();
            return opciones;
        }());
        // Goes through a separate client, so neither the screen nor the session learns of the new
        // account. primera() is still true when the form below is sent.
        esperarTarea(otro.crearPrimera(QStringLiteral("Beto"), QStringLiteral("beto@casa.test"), QStringLiteral("otra-clave-1")));

        pantalla->ponerNombre(QStringLiteral("Ana"));
        pantalla->ponerCorreo(QStringLiteral("ana@casa.test"));
        pantalla->ponerClave(QStringLiteral("12345678"));
        esperarTarea(pantalla->entrarAhora());
        QVERIFY(!pantalla->primera());
        QCOMPARE(pantalla->error(), QStringLiteral("This NAS already has an account: sign in with yours."));
        QCOMPARE(pantalla->fallos(), 1);
        QCOMPARE(pantalla->titulo(), QStringLiteral("Welcome back"));
        QVERIFY(!pantalla->entrando());
        QCOMPARE(mundo.sesion().estado(), SesionNas::Estado::afuera);
    }

    // correoMal and claveMal say which field must complain, so each row checks both that the empty
    // one is marked and that the filled one is not. The row of blanks shows that a password made
    // of spaces counts as empty too.
    void camposVaciosNoMandanNada_data()
    {
        QTest::addColumn<QString>("correo");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<bool>("correoMal");
        QTest::addColumn<bool>("claveMal");
        QTest::newRow("todo vacío") << QString() << QString() << true << true;
        QTest::newRow("en blanco") << QStringLiteral("   ") << QStringLiteral("  ") << true << true;
        QTest::newRow("sin clave") << ana << QString() << false << true;
        QTest::newRow("sin correo") << QString() << claveAna << true << false;
    }

    void camposVaciosNoMandanNada()
    {
        QFETCH(QString, correo);
        QFETCH(QString, clave);
        QFETCH(bool, correoMal);
        QFETCH(bool, claveMal);
        Mundo mundo;
        mundo.recordarServidor(mundo.direccion());
        mundo.arrancar();
        auto pantalla = mundo.pantalla();
        ESPERAR(pantalla->direcciones()->elegida().has_value());

        pantalla->ponerCorreo(correo);
        pantalla->ponerClave(clave);
        esperarTarea(pantalla->entrarAhora());
        QCOMPARE(pantalla->errorCorreo(), correoMal ? QStringLiteral("Fill in this field.") : QString());
        QCOMPARE(pantalla->errorClave(), claveMal ? QStringLiteral("Fill in this field.") : QString());
        QVERIFY(pantalla->errorNombre().isEmpty());
        QVERIFY(pantalla->error().isEmpty());
        // One refused attempt adds one, however many fields are wrong: the row with both empty
        // also gives 1, not 2.
        QCOMPARE(pantalla->fallos(), 1);
        QCOMPARE(mundo.servidor().pedidosA(QStringLiteral("/api/sesion/entrar")), 0);
    }

    void unaClaveEquivocadaYDemasiadosIntentos()
    {
        Mundo mundo;
        mundo.recordarServidor(mundo.direccion());
        mundo.arrancar();
        auto pantalla = mundo.pantalla();
        ESPERAR(pantalla->direcciones()->elegida().has_value());

        pantalla->ponerCorreo(ana);
        pantalla->ponerClave(QStringLiteral("no-es-esta"));
        esperarTarea(pantalla->entrarAhora());
        QCOMPARE(pantalla->error(), QStringLiteral("The email or password doesn’t match."));
        QCOMPARE(pantalla->fallos(), 1);
        QVERIFY(!pantalla->entrando());
        QCOMPARE(mundo.sesion().estado(), SesionNas::Estado::afuera);

        // Repeats the wrong password until the message changes, so the test does not depend on how
        // many attempts the NAS allows. With the attempt above that makes at most 21. If the limit
        // has not come by then, the comparison below fails instead of the loop running forever.
        for (int intento = 0; intento < 20 && pantalla->error().startsWith(QLatin1String("The email")); ++intento)
            esperarTarea(pantalla->entrarAhora());
        QCOMPARE(pantalla->error(), QStringLiteral("Too many attempts. Try again in a few minutes."));
    }

    // The email is typed with blanks on both sides and must still match the account. A sign-in
    // that works leaves fallos at 0 and the screen no longer busy.
    void entraConLaClave()
    {
        Mundo mundo;
        mundo.recordarServidor(mundo.direccion());
        mundo.arrancar();
        auto pantalla = mundo.pantalla();
        ESPERAR(pantalla->direcciones()->elegida().has_value());

        pantalla->ponerCorreo(QStringLiteral("  ") + ana + QStringLiteral(" "));
        pantalla->ponerClave(claveAna);
        QSignalSpy cambios(pantalla.get(), &EstadoEntrarNas::cambio);
        esperarTarea(pantalla->entrarAhora());
        QCOMPARE(mundo.sesion().estado(), SesionNas::Estado::adentro);
        QCOMPARE(mundo.sesion().persona()->usuario, ana);
        QCOMPARE(pantalla->fallos(), 0);
        QVERIFY(!pantalla->entrando());
        QVERIFY(pantalla->error().isEmpty());
    }

    void mientrasBuscaNoMandaNada()
    {
        // A LAN search over one /24 where every probe takes 300 ms.
        Mundo mundo(buscandoEnLaRed(300ms));
        // No address is remembered, so the screen has just the network search to go on. The slow
        // probes keep that search running while the sign-in below is tried.
        mundo.arrancar();
        auto pantalla = mundo.pantalla();
        QVERIFY(pantalla->direcciones()->buscando());
        QVERIFY(pantalla->conFilaDelNas());

        pantalla->ponerCorreo(ana);
        pantalla->ponerClave(claveAna);
        esperarTarea(pantalla->entrarAhora());
        // The message about the search is given as the reason for the refusal, and the attempt
        // counts as a failure. The person can press again once the search has ended.
        QCOMPARE(pantalla->error(), QStringLiteral("Looking for the NAS…"));
        QCOMPARE(pantalla->fallos(), 1);
        QCOMPARE(mundo.servidor().pedidosA(QStringLiteral("/api/sesion/entrar")), 0);

        // Nothing found: the typed address field comes instead.
        ESPERAR(!pantalla->direcciones()->buscando());
        QVERIFY(!pantalla->conFilaDelNas());
    }

    void laDireccionEscrita_data()
    {
        QTest::addColumn<QString>("escrita");
        QTest::addColumn<QString>("error");
        QTest::newRow("con un blanco") << QStringLiteral("127.0.0.1 8091") << QStringLiteral("That address isn't valid. Example: 192.168.1.20:8091");
        QTest::newRow("vacía") << QString() << QStringLiteral("That address isn't valid. Example: 192.168.1.20:8091");
        // The %1 is filled in when the row runs, with a port that was free a moment before. A
        // fixed number could belong to some other program on the machine.
        QTest::newRow("muerta") << QStringLiteral("127.0.0.1:%1") << QStringLiteral("The NAS doesn't respond at that address.");
    }

    void laDireccionEscrita()
    {
        QFETCH(QString, escrita);
        QFETCH(QString, error);
        Mundo mundo;
        mundo.arrancar();
        auto pantalla = mundo.pantalla();
        // With nothing remembered and no addresses of its own, the search ends empty and the row
        // gives way to the typed field. Before that, the attempt would be refused for the search
        // and not for the address under test.
        ESPERAR(!pantalla->direcciones()->buscando());
        QVERIFY(!pantalla->conFilaDelNas());

        // arg() is applied just to the row that has the placeholder. On the others Qt would print
        // a warning about a missing argument, and the text would stay as it was.
        pantalla->ponerDireccion(escrita.contains(QLatin1String("%1")) ? escrita.arg(Mundo::puertoLibre()) : escrita);
        pantalla->ponerCorreo(ana);
        pantalla->ponerClave(claveAna);
        esperarTarea(pantalla->entrarAhora());
        QCOMPARE(pantalla->error(), error);
        QCOMPARE(pantalla->fallos(), 1);
        QVERIFY(!pantalla->entrando());
        QCOMPARE(mundo.servidor().pedidosA(QStringLiteral("/api/sesion/entrar")), 0);
    }

    // The typed address turns out to belong to a NAS without accounts. The screen must find that
    // out before sending the email and password, and switch to the first-administrator form. That
    // is a change of form and not a refusal, so fallos stays at 0 and both request counts too.
    void unNasNuevoEscritoNoRecibeLaEntrada()
    {
        Mundo mundo(sinAdministrador());
        mundo.arrancar();
        auto pantalla = mundo.pantalla();
        ESPERAR(!pantalla->direcciones()->buscando());

        pantalla->ponerDireccion(QStringLiteral("127.0.0.1:%1").arg(mundo.servidor().puerto()));
        pantalla->ponerCorreo(ana);
        pantalla->ponerClave(claveAna);
        esperarTarea(pantalla->entrarAhora());
        QVERIFY(pantalla->primera());
        QCOMPARE(pantalla->fallos(), 0);
        QVERIFY(pantalla->error().isEmpty());
        QVERIFY(!pantalla->entrando());
        QCOMPARE(mundo.servidor().pedidosA(QStringLiteral("/api/sesion/entrar")), 0);
        QCOMPARE(mundo.servidor().pedidosA(QStringLiteral("/api/sesion/primera")), 0);
    }

    // The advice travels through error() like a refusal, but fallos does not move. Text and
    // failure count are independent, so a message can appear without anything having failed.
    void olvidarLaClaveNoSacude()
    {
        Mundo mundo;
        mundo.arrancar();
        auto pantalla = mundo.pantalla();
        pantalla->olvideLaClave();
        QCOMPARE(pantalla->error(), QStringLiteral("Forgot your password? Ask whoever runs the NAS at home."));
        QCOMPARE(pantalla->fallos(), 0);
    }

    void agregarUnaCuentaYVolver()
    {
        Mundo mundo;
        mundo.recordarServidor(mundo.direccion());
        mundo.arrancar();
        mundo.entrar(ana, claveAna);
        // Opens the way for a second account without signing Ana out. Her account stays in the
        // list, which is why puedeVolver is true here and the list has two entries after Beto
        // signs in.
        mundo.sesion().agregarCuenta();
        auto pantalla = mundo.pantalla();
        QCOMPARE(pantalla->titulo(), QStringLiteral("Add Account"));
        QCOMPARE(pantalla->subtitulo(), QStringLiteral("Sign in to another NAS, or as another person on the same one"));
        QVERIFY(pantalla->puedeVolver());
        // A second account starts from nothing stored: the address is typed.
        ESPERAR(!pantalla->direcciones()->buscando());

        pantalla->ponerDireccion(QStringLiteral("127.0.0.1:%1").arg(mundo.servidor().puerto()));
        pantalla->ponerCorreo(beto);
        pantalla->ponerClave(claveBeto);
        esperarTarea(pantalla->entrarAhora());
        QCOMPARE(mundo.sesion().estado(), SesionNas::Estado::adentro);
        QCOMPARE(mundo.sesion().cuentas()->lista().size(), 2);
        QCOMPARE(mundo.sesion().persona()->usuario, beto);
    }

    void unaSesionRevocadaPideEntrarDeNuevo()
    {
        Mundo mundo;
        mundo.recordarServidor(mundo.direccion());
        mundo.arrancar();
        mundo.entrar(ana, claveAna);
        mundo.sesion().agregarCuenta();
        mundo.entrar(beto, claveBeto);
        // Accounts are listed in the order they signed in: row 0 is Ana and row 1 is Beto, who is
        // active. The copy keeps Ana's id for the comparison after the switch.
        const CuentaNas deAna = mundo.sesion().cuentas()->lista().constFirst();

        // Ana's renewal token is revoked and every access token expires.
        mundo.servidor().revocarSesiones(ana);
        // Both steps are needed. With a live access token the switch could still go through, and
        // with a live renewal token the session could get a new one.
        mundo.servidor().vencerAccesos();

        ModeloDeCuentas modelo;
        modelo.ponerSesion(&mundo.sesion());
        QCOMPARE(modelo.rowCount(), 2);
        QSignalSpy mensajes(&modelo, &ModeloDeCuentas::mensaje);
        // The switch fails because Ana's session is over, not because the NAS is silent. It is
        // therefore not reported through mensaje: the session goes to afuera and names the account
        // in cuentaVencida, and a screen made afterwards picks that up.
        esperarTarea(modelo.tocarAhora(0));
        QCOMPARE(mensajes.size(), 0);
        QCOMPARE(mundo.sesion().estado(), SesionNas::Estado::afuera);
        QCOMPARE(mundo.sesion().cuentaVencida()->id(), deAna.id());

        auto pantalla = mundo.pantalla();
        QCOMPARE(pantalla->titulo(), QStringLiteral("Sign In Again"));
        QCOMPARE(pantalla->subtitulo(), QStringLiteral("Your session on 127.0.0.1 expired"));
        QCOMPARE(pantalla->correo(), ana);
        QVERIFY(pantalla->puedeVolver());
        QCOMPARE(modelo.data(modelo.index(0), ModeloDeCuentas::aviso).toString(), QStringLiteral("Sign in again"));
        QCOMPARE(modelo.data(modelo.index(1), ModeloDeCuentas::aviso).toString(), QString());

        ESPERAR(pantalla->direcciones()->elegida().has_value());
        // The password alone is enough, since the screen has already filled in the email of the
        // expired account.
        pantalla->ponerClave(claveAna);
        esperarTarea(pantalla->entrarAhora());
        QCOMPARE(mundo.sesion().estado(), SesionNas::Estado::adentro);
        QCOMPARE(mundo.sesion().persona()->usuario, ana);
        // Signing in again renews the account that was there. A third entry here would mean it had
        // been added as a new one.
        QCOMPARE(mundo.sesion().cuentas()->lista().size(), 2);
    }

    void cambiarDeCuentaConElOverlay()
    {
        Mundo mundo;
        mundo.recordarServidor(mundo.direccion());
        mundo.arrancar();
        mundo.entrar(ana, claveAna);
        mundo.sesion().agregarCuenta();
        mundo.entrar(beto, claveBeto);

        ModeloDeCuentas modelo;
        modelo.ponerSesion(&mundo.sesion());
        QVERIFY(!modelo.data(modelo.index(0), ModeloDeCuentas::activa).toBool());
        QVERIFY(modelo.data(modelo.index(1), ModeloDeCuentas::activa).toBool());
        QCOMPARE(modelo.data(modelo.index(0), ModeloDeCuentas::inicial).toString(), QStringLiteral("A"));

        QStringList textos;
        // cambiandoA is set just while the switch lasts, so reading it after the task would find
        // nothing. Noting the text at each cambio catches the value in between. The handler refers
        // to mundo and textos, which outlive its use here.
        connect(&mundo.sesion(), &SesionNas::cambio, this, [&] {
            textos << SelectorDeCuentas::textoCambiando(mundo.sesion().property("cambiandoA"));
        });
        esperarTarea(modelo.tocarAhora(0));
        QCOMPARE(mundo.sesion().persona()->usuario, ana);
        QVERIFY(textos.contains(QStringLiteral("Switching to 127.0.0.1…")));
        QVERIFY(!mundo.sesion().cambiandoA());
        QCOMPARE(SelectorDeCuentas::textoCambiando(QVariant()), QString());

        // Tapping the active account does nothing.
        textos.clear();
        esperarTarea(modelo.tocarAhora(0));
        // The handler adds an entry at each cambio, even an empty one. An empty list therefore
        // proves that the session announced no change at all, not merely that no switching text
        // was shown.
        QVERIFY(textos.isEmpty());
    }

    // While a sign-in runs, the address cannot change and no "is the NAS new" check runs; once it
    // ends, the screen's actions come back.
    void mientrasEntraNadaCambiaLaDireccion()
    {
        Mundo mundo;
        mundo.recordarServidor(mundo.direccion());
        mundo.arrancar();
        auto pantalla = mundo.pantalla();
        // The screen's own start ends first: the address answered, then "is the NAS new" and the
        // secure address were both asked. On a slow machine that can come after the sign-in starts.
        ESPERAR(pantalla->direcciones()->estadoDe(mundo.direccion()) == Contesta::si);
        ESPERAR(mundo.servidor().pedidosA(QStringLiteral("/api/bienvenida")) >= 2);
        QVERIFY(pantalla->fila()->puedeCambiar());
        pantalla->ponerCorreo(ana);
        pantalla->ponerClave(claveAna);

        // The sign-in waits at the NAS for as long as the changes below take, however slow the machine.
        const auto limite = std::exchange(Plazos::pedido, std::chrono::milliseconds(30s));
        // The limit is shared by all the cases, and a failed QVERIFY or ESPERAR returns from the
        // function early. The guard puts the old value back on that path as well.
        const auto restaurar = qScopeGuard([limite] { Plazos::pedido = limite; });
        mundo.servidor().colgarEn(QStringLiteral("/api/sesion/entrar"));
        // Starts the sign-in and returns at once. Waiting for entrarAhora here would block,
        // because the NAS holds the request until limpiarFallas.
        pantalla->entrar();
        ESPERAR(mundo.servidor().pedidosA(QStringLiteral("/api/sesion/entrar")) == 1);
        QVERIFY(pantalla->entrando());
        QVERIFY(!pantalla->fila()->puedeCambiar());
        // The screen's start has already asked at least twice, so the check below compares with
        // this count and not with zero.
        const int bienvenidas = mundo.servidor().pedidosA(QStringLiteral("/api/bienvenida"));
        const QUrl elegida = *pantalla->direcciones()->elegida();

        // The same server under another name: choosing it would ask whether that NAS is new.
        QUrl otra = mundo.direccion();
        otra.setHost(QStringLiteral("localhost"));
        EstadoHojaDirecciones hoja;
        hoja.ponerDirecciones(pantalla->direcciones());
        hoja.elegir(otra);
        // The same change is tried by each route the screen offers: the sheet's row, a choice by
        // hand, a direct use, the sheet's typed address and a new search. None may move the
        // address the running sign-in was started with.
        pantalla->direcciones()->elegirAMano(otra);
        pantalla->direcciones()->usar(otra);
        hoja.conectar(otra.toString());
        pantalla->buscarDeNuevo();
        // Proving that nothing happens takes time: a check started by mistake would need a moment
        // to reach the server. Comparing the counts at once would pass even if one were on its
        // way.
        QTest::qWait(300);
        QCOMPARE(*pantalla->direcciones()->elegida(), elegida);
        QVERIFY(!hoja.conectando());
        QCOMPARE(mundo.servidor().pedidosA(QStringLiteral("/api/bienvenida")), bienvenidas);

        mundo.servidor().limpiarFallas();
        ESPERAR(mundo.sesion().estado() == SesionNas::Estado::adentro);
        // Waited for apart from the session's state, because the screen may finish its own work in
        // a later turn of the event loop than the one in which the session becomes adentro.
        ESPERAR(!pantalla->entrando());
        QVERIFY(pantalla->fila()->puedeCambiar());
    }

    void unNasQueNoContestaDejaLaCuentaAnterior()
    {
        Mundo mundo;
        mundo.recordarServidor(mundo.direccion());
        mundo.arrancar();
        mundo.entrar(ana, claveAna);
        mundo.sesion().agregarCuenta();
        mundo.entrar(beto, claveBeto);

        // The NAS stops answering the switch's first request.
        mundo.servidor().colgarEn(QStringLiteral("/api/yo"));
        ModeloDeCuentas modelo;
        modelo.ponerSesion(&mundo.sesion());
        QSignalSpy mensajes(&modelo, &ModeloDeCuentas::mensaje);
        QStringList textos;
        connect(&mundo.sesion(), &SesionNas::cambio, this, [&] {
            textos << SelectorDeCuentas::textoCambiando(mundo.sesion().property("cambiandoA"));
        });
        // The 30 s just bound the test's own wait. The held request is cut off by Plazos::pedido,
        // set to 1 s in initTestCase, and the switch then gives up and goes back to Beto.
        esperarTarea(modelo.tocarAhora(0), 30s);
        QVERIFY(textos.contains(QStringLiteral("Switching to 127.0.0.1…")));
        // A NAS that does not answer is reported with one message and the previous account stays
        // active. Compare the revoked session above, which gives no message and asks for a new
        // sign-in.
        QCOMPARE(mensajes.size(), 1);
        QCOMPARE(mensajes.constFirst().constFirst().toString(), QStringLiteral("Couldn't reach 127.0.0.1. Try again in a while."));
        QCOMPARE(mundo.sesion().estado(), SesionNas::Estado::adentro);
        QCOMPARE(mundo.sesion().persona()->usuario, beto);
        QVERIFY(!mundo.sesion().cambiandoA());
        mundo.servidor().limpiarFallas();
    }

    // The initial comes from the name, then from the user, and is "N" when both are empty. The
    // last two rows need whole graphemes: the emoji is several code points joined together, and
    // the accented letter is "e" plus U+0301. Taking the first QChar would split the emoji and
    // lose the accent.
    void inicialDeLaCuenta_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("inicial");
        QTest::newRow("nombre") << QStringLiteral("ana") << QStringLiteral("x@y") << QStringLiteral("A");
        QTest::newRow("usuario") << QString() << QStringLiteral("ñandú@casa") << QStringLiteral("Ñ");
        QTest::newRow("nas") << QString() << QString() << QStringLiteral("N");
        QTest::newRow("grafema") << QStringLiteral("👩‍💻 Ana") << QString() << QStringLiteral("👩‍💻");
        QTest::newRow("acento combinado") << QStringLiteral("e\u0301lida") << QString() << QStringLiteral("E\u0301");
    }

    void inicialDeLaCuenta()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, usuario);
        QFETCH(QString, inicial);
        const CuentaNas cuenta(QStringLiteral("abcd1234"), QStringLiteral("http://nas.casa:8091"), 1, nombre, usuario, QString());
        QCOMPARE(SelectorDeCuentas::inicialDe(cuenta), inicial);
    }

    // Follows one sheet through its life: what it lists, what a tapped row does, and what a typed
    // address does when it is malformed, dead or good. The closing signal is counted all along,
    // since it must come on success and not on an error.
    void laHojaDeDirecciones()
    {
        Mundo mundo;
        mundo.arrancar();
        auto pantalla = mundo.pantalla();
        DireccionesDeEntrada *direcciones = pantalla->direcciones();
        ESPERAR(!direcciones->buscando());

        // Nothing to choose from: the sheet opens ready to type.
        EstadoHojaDirecciones vacia;
        vacia.ponerDirecciones(direcciones);
        QVERIFY(vacia.escribiendo());

        // Tailscale over http is left out when it is also there over https, unless chosen.
        const QUrl sinCandado(QStringLiteral("http://nas.tail1.ts.net:8091"));
        const QUrl conCandado(QStringLiteral("https://nas.tail1.ts.net"));
        // Both addresses become known to the screen. The last one used is the chosen one, so the
        // http twin has no claim to a row yet.
        direcciones->usar(sinCandado);
        direcciones->usar(conCandado);
        EstadoHojaDirecciones hoja;
        hoja.ponerDirecciones(direcciones);
        QVERIFY(!hoja.escribiendo());
        QCOMPARE(hoja.direccionesDeLasFilas(), QList<QUrl>{conCandado});
        // Choosing the http address by hand brings its row back, after the https one. The list
        // goes from one entry to two although no address was added.
        direcciones->elegirAMano(sinCandado);
        QCOMPARE(hoja.direccionesDeLasFilas(), (QList<QUrl>{conCandado, sinCandado}));
        const QVariantMap fila = hoja.filas().constFirst().toMap();
        QCOMPARE(fila.value(QStringLiteral("titulo")).toString(), QStringLiteral("Tailscale"));
        QCOMPARE(fila.value(QStringLiteral("subtitulo")).toString(), QStringLiteral("nas.tail1.ts.net"));
        QCOMPARE(fila.value(QStringLiteral("tipo")).toString(), QStringLiteral("tailscale"));

        // A tapped row is chosen by hand and closes the sheet.
        QSignalSpy cerrada(&hoja, &EstadoHojaDirecciones::cerrar);
        hoja.elegir(conCandado);
        QCOMPARE(cerrada.size(), 1);
        QVERIFY(direcciones->aMano());
        QCOMPARE(*direcciones->elegida(), conCandado);

        // Connect: a blank in the text, nothing answering, then the test server.
        hoja.otraDireccion();
        QVERIFY(hoja.escribiendo());
        esperarTarea(hoja.conectarAhora(QStringLiteral("nas casa")));
        QCOMPARE(hoja.error(), QStringLiteral("That address isn't valid. Example: 192.168.1.20:8091"));
        esperarTarea(hoja.conectarAhora(QStringLiteral("127.0.0.1:%1").arg(Mundo::puertoLibre())));
        QCOMPARE(hoja.error(), QStringLiteral("The NAS doesn't respond at that address."));
        QVERIFY(!hoja.conectando());
        // Still 1, from the row tapped before: neither the malformed text nor the dead port closed
        // the sheet. The good address below raises it to 2 and clears the error.
        QCOMPARE(cerrada.size(), 1);
        esperarTarea(hoja.conectarAhora(QStringLiteral("127.0.0.1:%1").arg(mundo.servidor().puerto())));
        QCOMPARE(cerrada.size(), 2);
        QVERIFY(hoja.error().isEmpty());
        QCOMPARE(*direcciones->elegida(), mundo.direccion());
    }

    void laFilaDelNas()
    {
        Mundo mundo;
        mundo.arrancar();
        auto pantalla = mundo.pantalla();
        ESPERAR(!pantalla->direcciones()->buscando());
        EstadoFilaDelNas *fila = pantalla->fila();
        // With no address chosen the row keeps the searching text, even though the search has
        // ended. The screen does not show the row in that situation, as conFilaDelNas is false.
        QCOMPARE(fila->texto(), QStringLiteral("Looking for the NAS…"));

        // An address that does not answer, then the test server, which says it is reached at home.
        const QUrl muerta(QStringLiteral("http://127.0.0.1:%1").arg(Mundo::puertoLibre()));
        pantalla->direcciones()->usar(muerta);
        ESPERAR(fila->estado() == int(Contesta::no));
        QCOMPARE(fila->texto(), QStringLiteral("Home NAS · Not responding"));
        QCOMPARE(fila->textoDelEstado(), QStringLiteral("Not responding"));
        pantalla->direcciones()->usar(mundo.direccion());
        // Waits for the arrival too and not just for the answer. The state gives "Responding", but
        // "At home" needs to know by which way the NAS was reached.
        ESPERAR(fila->estado() == int(Contesta::si) && pantalla->direcciones()->llegadaDe(mundo.direccion()));
        QCOMPARE(fila->texto(), QStringLiteral("Home NAS · At home"));
        QCOMPARE(fila->textoDelEstado(), QStringLiteral("Responding"));
    }

    // llegada is -1 when the way in is unknown, and 0, 1 or 2 for home, Tailscale and internet.
    // Without it the place falls back to the name of the address. With it the two can differ:
    // docs.example.com is named "Internet" in both of its rows, but its place is "Over the
    // internet" with 2 and "At home" with 0.
    void nombresDeLasDirecciones_data()
    {
        QTest::addColumn<QUrl>("direccion");
        QTest::addColumn<int>("llegada");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("lugar");
        QTest::newRow("casa") << QUrl(QStringLiteral("http://192.168.1.20:8091")) << -1 << QStringLiteral("Home network") << QStringLiteral("Home network");
        QTest::newRow("tailscale https") << QUrl(QStringLiteral("https://nas.tail1.ts.net")) << 1 << QStringLiteral("Tailscale") << QStringLiteral("Through Tailscale");
        QTest::newRow("tailscale http") << QUrl(QStringLiteral("http://100.101.1.2:8091")) << -1 << QStringLiteral("Tailscale, without padlock") << QStringLiteral("Tailscale, without padlock");
        QTest::newRow("internet") << QUrl(QStringLiteral("https://docs.example.com")) << 2 << QStringLiteral("Internet") << QStringLiteral("Over the internet");
        QTest::newRow("desde casa") << QUrl(QStringLiteral("https://docs.example.com")) << 0 << QStringLiteral("Internet") << QStringLiteral("At home");
    }

    void nombresDeLasDirecciones()
    {
        QFETCH(QUrl, direccion);
        QFETCH(int, llegada);
        QFETCH(QString, nombre);
        QFETCH(QString, lugar);
        QCOMPARE(TextosDeDireccion::nombreDeDireccion(direccion), nombre);
        QCOMPARE(TextosDeDireccion::lugarDelNasPara(direccion, llegada), lugar);
    }

    void laLetraSeAchicaHastaEntrar()
    {
        const QFont fuente(QStringLiteral("Inter"));
        const QString corta = QStringLiteral("127.0.0.1:1");
        // Three cases that keep the full 16: a text that fits, an empty text, and a width of 0, as
        // an item has before it is laid out. A width of 0 must not be read as "nothing fits",
        // which would give the smallest size.
        QCOMPARE(AjusteDeLetra::tamanoPara(corta, fuente, 16, 400), 16.0);
        QCOMPARE(AjusteDeLetra::tamanoPara(QString(), fuente, 16, 10), 16.0);
        QCOMPARE(AjusteDeLetra::tamanoPara(corta, fuente, 16, 0), 16.0);

        // A long address shrinks in half-pixel steps to the size at which it fits.
        const QString larga = QStringLiteral("nas-de-la-casa.tail1234.ts.net:8443");
        QFont medida = fuente;
        medida.setPointSizeF(AjusteDeLetra::enPuntos(16));
        // Leaves nine tenths of the width the text takes at 16, so it has to shrink but not down
        // to the floor. If width grew exactly with size, 0.9 * 16 = 14.4 would fit, and the half
        // step below it is 14.0, well above 0.78 * 16 = 12.48.
        const qreal ancho = QFontMetricsF(medida).horizontalAdvance(larga) * 0.9;
        const qreal tamano = AjusteDeLetra::tamanoPara(larga, fuente, 16, ancho);
        QVERIFY(tamano < 16);
        QVERIFY(tamano > 0.78 * 16);
        // An exact comparison works here because multiples of one half have an exact binary form,
        // so no rounding error builds up.
        QCOMPARE(std::fmod(16 - tamano, 0.5), 0.0);
        medida.setPointSizeF(AjusteDeLetra::enPuntos(tamano));
        QVERIFY(QFontMetricsF(medida).horizontalAdvance(larga) <= ancho);
        // One step larger must overflow. Together with the check above, this shows that the result
        // is the largest step that fits and not just some size that does.
        medida.setPointSizeF(AjusteDeLetra::enPuntos(tamano + 0.5));
        QVERIFY(QFontMetricsF(medida).horizontalAdvance(larga) > ancho);

        // And no further than 78 %.
        QCOMPARE(AjusteDeLetra::tamanoPara(larga, fuente, 16, 20), 0.78 * 16);
    }

    // valor takes the item's index and the progress of the whole animation, from 0 to 1. Late
    // items must also be at 1 when it ends, as item 9 shows, or they would stay half visible.
    void laEntradaEscalonada()
    {
        QCOMPARE(AparicionEscalonada::valor(0, 0), 0.0);
        QCOMPARE(AparicionEscalonada::valor(0, 1), 1.0);
        QCOMPARE(AparicionEscalonada::valor(9, 1), 1.0);
        // Item 3 waits until 0.24 of the animation; item 7 and later start at 0.5.
        QCOMPARE(AparicionEscalonada::valor(3, 0.24), 0.0);
        QVERIFY(AparicionEscalonada::valor(3, 0.3) > 0);
        QCOMPARE(AparicionEscalonada::valor(7, 0.5), 0.0);
        // Items 7 and 8 share one start, so they are equal at the same instant. A delay of 0.08
        // per item fits these numbers: 3 * 0.08 = 0.24, while 7 * 0.08 = 0.56 is held back to 0.5.
        QCOMPARE(AparicionEscalonada::valor(8, 0.55), AparicionEscalonada::valor(7, 0.55));
        // A fast start that settles: most of the way at half of its slice.
        QVERIFY(AparicionEscalonada::valor(0, 0.3) > 0.85);
        QVERIFY(AparicionEscalonada::valor(0, 0.3) < 1);
    }

    // Passkeys.

    void llaveCanceladaNoDiceNada()
    {
        Mundo mundo;
        // Uses the name localhost and not mundo.direccion(), which is 127.0.0.1. Browsers tie a
        // passkey to a domain name and accept localhost without https, but not an IP address. With
        // the number, the screen would stop to explain the secure address before opening a page.
        mundo.recordarServidor(QUrl(QStringLiteral("http://localhost:%1").arg(mundo.servidor().puerto())));
        mundo.arrancar();
        auto pantalla = mundo.pantalla();
        ESPERAR(pantalla->direcciones()->elegida().has_value());

        // While the browser shows the page the screen says so and can open it again.
        auto intento = EnCurso<bool>(pantalla->conLlaveAhora());
        ESPERAR(pantalla->esperandoNavegador());
        QVERIFY(pantalla->entrando());
        pantalla->abrirPaginaDeNuevo();
        QCOMPARE(mundo.lanzador().paginas().size(), 2);
        // Opening it again shows the very same URL. It is still the same attempt, not a second one
        // with an address of its own.
        QCOMPARE(mundo.lanzador().paginas().at(1), mundo.lanzador().paginas().at(0));

        pantalla->cancelarLlave();
        QVERIFY(intento.esperar());
        // The result says whether the attempt failed: true in llaveConErrorSacude, false both for
        // a cancel and for a sign-in that worked. A caller cannot tell those two apart by this
        // value and has to look at the session.
        QCOMPARE(intento.valor(), false);
        QVERIFY(!pantalla->esperandoNavegador());
        QVERIFY(pantalla->error().isEmpty());
        QCOMPARE(pantalla->fallos(), 0);
        QVERIFY(!pantalla->entrando());
    }

    // The page's error, or a code the NAS does not take: the passkey's own message, never the
    // one about the connection.
    void llaveConErrorSacude_data()
    {
        QTest::addColumn<QString>("vuelta");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("la página") << QStringLiteral("error=llave_desconocida")
                                   << QStringLiteral("That passkey no longer opens Docs");
        QTest::newRow("código equivocado") << QStringLiteral("codigo=no-es-un-codigo")
                                           << QStringLiteral("The passkey couldn’t be used. Try again.");
    }

    void llaveConErrorSacude()
    {
        QFETCH(QString, vuelta);
        QFETCH(QString, mensaje);
        Mundo mundo;
        mundo.recordarServidor(QUrl(QStringLiteral("http://localhost:%1").arg(mundo.servidor().puerto())));
        mundo.arrancar();
        // Scripts the browser before the attempt starts: when the page is opened, the launcher
        // answers at once with this row's return. The text is captured by value because the
        // launcher keeps the function.
        mundo.lanzador().alAbrir([vuelta](const QUrl &) { return LanzadorFalso::vuelta(vuelta); });
        auto pantalla = mundo.pantalla();
        ESPERAR(pantalla->direcciones()->elegida().has_value());

        QCOMPARE(esperarTarea(pantalla->conLlaveAhora()), true);
        // Compares just the beginning, so the rest of the sentence may change freely. QVERIFY2
        // prints the whole message on a failure, which a plain QVERIFY would not.
        QVERIFY2(pantalla->error().startsWith(mensaje), qPrintable(pantalla->error()));
        QCOMPARE(pantalla->fallos(), 1);
        QCOMPARE(mundo.sesion().estado(), SesionNas::Estado::afuera);
    }

    void llaveEnLocalhostEntra()
    {
        Mundo mundo;
        mundo.recordarServidor(QUrl(QStringLiteral("http://localhost:%1").arg(mundo.servidor().puerto())));
        mundo.arrancar();
        mundo.lanzador().alAbrir(ceremoniaDeAna);
        auto pantalla = mundo.pantalla();
        ESPERAR(pantalla->direcciones()->elegida().has_value());

        // conLlave returns no task, so its end is seen through this signal. The spy has to exist
        // before the call, or an early signal would be missed. Its argument follows the same rule
        // as the task's result: false means no failure.
        QSignalSpy terminada(pantalla.get(), &EstadoEntrarNas::llaveTerminada);
        pantalla->conLlave();
        QVERIFY(terminada.wait(10000));
        QCOMPARE(terminada.constFirst().constFirst().toBool(), false);
        QCOMPARE(mundo.sesion().estado(), SesionNas::Estado::adentro);
        QCOMPARE(mundo.sesion().persona()->usuario, ana);
    }

    void llaveEnHttpExplicaLaDireccionSegura()
    {
        // The NAS advertises its secure address; here "localhost" stands in for it.
        const quint16 puerto = Mundo::puertoLibre();
        const QString segura = QStringLiteral("http://localhost:%1").arg(puerto);
        Mundo mundo(conDireccionSegura(puerto, segura));
        mundo.recordarServidor(mundo.direccion());
        mundo.arrancar();
        mundo.lanzador().alAbrir(ceremoniaDeAna);
        auto pantalla = mundo.pantalla();
        // A chosen address is not enough here. The secure one is advertised by the NAS itself, so
        // the test also waits until the NAS has answered.
        ESPERAR(pantalla->direcciones()->elegida().has_value()
                && pantalla->direcciones()->estadoDe(mundo.direccion()) == Contesta::si);

        QSignalSpy explicar(pantalla.get(), &EstadoEntrarNas::explicarDireccionSegura);
        auto intento = EnCurso<bool>(pantalla->conLlaveAhora());
        ESPERAR(explicar.size() == 1);
        // The question comes before the browser: until it is answered the attempt is suspended and
        // no page has been opened.
        QVERIFY(mundo.lanzador().paginas().isEmpty());
        const QVariantList cuadro = explicar.constFirst();
        QCOMPARE(cuadro.at(0).toString(), QStringLiteral("A passkey needs the secure address"));
        QCOMPARE(cuadro.at(2).toString(), QStringLiteral("Use this address"));
        QCOMPARE(cuadro.at(3).toString(), segura);

        // Resumes the suspended attempt with the address that was offered. The same task goes on
        // to open a single page on localhost and signs in, so the person need not press the button
        // again.
        pantalla->responderDireccionSegura(QUrl(segura));
        QVERIFY(intento.esperar());
        QCOMPARE(intento.valor(), false);
        QCOMPARE(mundo.lanzador().paginas().size(), 1);
        QCOMPARE(mundo.lanzador().paginas().constFirst().host(), QStringLiteral("localhost"));
        QCOMPARE(mundo.sesion().estado(), SesionNas::Estado::adentro);
    }

    void llaveSinDireccionSeguraConocida()
    {
        Mundo mundo;
        mundo.recordarServidor(mundo.direccion());
        mundo.arrancar();
        auto pantalla = mundo.pantalla();
        ESPERAR(pantalla->direcciones()->elegida().has_value());

        QSignalSpy explicar(pantalla.get(), &EstadoEntrarNas::explicarDireccionSegura);
        auto intento = EnCurso<bool>(pantalla->conLlaveAhora());
        ESPERAR(explicar.size() == 1);
        // With no secure address to offer, the dialog merely informs: its button says "Done" in
        // place of "Use this address", and the address argument is empty.
        QCOMPARE(explicar.constFirst().at(2).toString(), QStringLiteral("Done"));
        QCOMPARE(explicar.constFirst().at(3).toString(), QString());
        // An empty URL means that no address was taken. The attempt ends like a cancel, with no
        // error, no failure counted and no page opened.
        pantalla->responderDireccionSegura({});
        QVERIFY(intento.esperar());
        QCOMPARE(intento.valor(), false);
        QCOMPARE(pantalla->fallos(), 0);
        QVERIFY(pantalla->error().isEmpty());
        QVERIFY(mundo.lanzador().paginas().isEmpty());
    }

    void cerrarLaPantallaMientrasPreguntaNoRompeNada()
    {
        Mundo mundo;
        mundo.recordarServidor(mundo.direccion());
        mundo.arrancar();
        auto pantalla = mundo.pantalla();
        ESPERAR(pantalla->direcciones()->elegida().has_value());
        QSignalSpy explicar(pantalla.get(), &EstadoEntrarNas::explicarDireccionSegura);
        auto intento = EnCurso<bool>(pantalla->conLlaveAhora());
        ESPERAR(explicar.size() == 1);
        // Destroys the screen while its attempt is suspended on the question. The task must still
        // end, with false, and without touching the screen that is gone. If nothing woke it, the
        // wait below would not succeed.
        pantalla.reset();
        QVERIFY(intento.esperar());
        QCOMPARE(intento.valor(), false);
    }
};

// Creates the application object that the event loop and the font measurements need. The class is
// declared in this .cpp, so the moc output has to be included after it for its signals and slots
// to link.
QTEST_MAIN(PruebaEntrar)
#include "prueba_entrar.moc"
