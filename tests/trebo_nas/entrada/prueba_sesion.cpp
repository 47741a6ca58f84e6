// The session's state machine against in-memory storage and fake Docs servers.
#include "prueba_sesion.h"

#include "banco.h"
#include "entrada/claves.h"
#include "entrada/direccion_sola.h"
#include "entrada/error_almacen.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using Estado = SesionNas::Estado;

namespace {

const QString ana = QStringLiteral("ana@casa.test");
const QString beto = QStringLiteral("beto@casa.test");
const QString caro = QStringLiteral("caro@casa.test");
const QString dani = QStringLiteral("dani@otra.test");

// Leaves the storage the way a previous run left it, then starts a new session over it.
void preparar(Banco &banco, const QString &desde)
{
    if (desde == QLatin1String("nada"))
        return;
    // Dani signs in last and is therefore the active account in every state that starts with
    // "dos". The prefix also covers the variants handled further down.
    if (desde.startsWith(QLatin1String("dos"))) {
        banco.entrar(Banco::uno(), ana);
        banco.entrar(Banco::dos(), dani);
    } else if (desde == QLatin1String("una_otro_nas")) {
        // Only Dani is signed in here, because the server that changes its identity below is the
        // one at Banco::dos().
        banco.entrar(Banco::dos(), dani);
    } else {
        banco.entrar(Banco::uno(), ana);
    }
    // Both accounts are copied before nueva() replaces the session they come from. deAna is empty
    // when only Dani signed in, and is read only for a state where Ana exists.
    const CuentaNas activa = *banco.sesion->cuentas()->activa();
    const std::optional<CuentaNas> deAna = banco.cuentaDe(ana);
    banco.nueva();

    // Compares the whole name, so one state can match several of the conditions below. For
    // "dos_revocada_uno_sin_red" Dani is revoked first and then Ana's server loses its network,
    // which leaves no account to go back to. All these changes come after nueva() and before
    // arrancar(), so the start-up is what meets them.
    const auto es = [&desde](const char *nombre) { return desde == QLatin1String(nombre); };
    if (es("una_sin_ficha"))
        esperarTarea(banco.almacen->borrar(CuentasNas::claveRenovacion(activa)));
    if (es("dos_ana_sin_ficha"))
        esperarTarea(banco.almacen->borrar(CuentasNas::claveRenovacion(*deAna)));
    if (es("una_sin_red"))
        banco.nases.en(Banco::uno()).sinRed = true;
    if (es("una_revocada") || es("dos_revocada") || es("dos_revocada_uno_sin_red"))
        banco.nases.en(QUrl(activa.servidor())).revocar(activa.usuario());
    if (es("dos_revocada_uno_sin_red"))
        banco.nases.en(Banco::uno()).sinRed = true;
    // The account was stored while the server had its earlier identity, so the start-up finds a
    // different NAS at a known address.
    if (es("una_otro_nas") || es("dos_otro_nas"))
        banco.nases.en(Banco::dos()).nas = QStringLiteral("nas-impostor");
    if (es("una_almacen_roto") || es("una_almacen_roto_fondo"))
        banco.almacen->negarLectura(true);
    if (es("una_almacen_roto_fondo"))
        banco.eventos.ponerAlFrente(false);
}

} // namespace

void PruebaSesion::tablaDeEstados_data()
{
    QTest::addColumn<QString>("desde");
    QTest::addColumn<QString>("evento");
    QTest::addColumn<int>("estado");
    QTest::addColumn<QString>("vencida");
    QTest::addColumn<bool>("agregando");
    QTest::addColumn<bool>("conCliente");
    QTest::addColumn<QString>("activa");

    // An empty vencida or activa stands for no account. The activa column is the account marked in
    // the list, which can be set while nobody is signed in: after "arranque sin ficha" it is still
    // Ana.
    const auto fila = [](const char *nombre, const char *desde, const char *evento, Estado estado, const QString &vencida,
                         bool agregando, bool conCliente, const QString &activa) {
        QTest::newRow(nombre) << QString::fromLatin1(desde) << QString::fromLatin1(evento) << int(estado) << vencida
                              << agregando << conCliente << activa;
    };
    fila("construcción", "nada", "ninguno", Estado::arrancando, {}, false, false, {});
    fila("arranque restaura", "una", "arrancar", Estado::adentro, {}, false, true, ana);
    fila("arranque sin cuentas", "nada", "arrancar", Estado::afuera, {}, false, false, {});
    fila("arranque sin ficha", "una_sin_ficha", "arrancar", Estado::afuera, {}, false, false, ana);
    // An unreachable server does not mark the account as lapsed, and with a single account the
    // outcome equals that of a missing token.
    fila("arranque sin red", "una_sin_red", "arrancar", Estado::afuera, {}, false, false, ana);
    fila("arranque 401 con una", "una_revocada", "arrancar", Estado::afuera, {}, false, false, ana);
    // With a second account to go back to, a refused renewal names the lapsed account and turns
    // agregando on. With only one account, as in the row above, neither happens.
    fila("arranque 401 con dos", "dos_revocada", "arrancar", Estado::afuera, dani, true, false, dani);
    // A changed NAS names the account even when it is the only one, unlike a 401.
    fila("arranque nas_cambio con una", "una_otro_nas", "arrancar", Estado::afuera, dani, false, false, dani);
    fila("arranque nas_cambio con dos", "dos_otro_nas", "arrancar", Estado::afuera, dani, true, false, dani);
    fila("almacén roto al frente", "una_almacen_roto", "arrancar", Estado::afuera, {}, false, false, {});
    // In the background an unreadable store keeps the session in arrancando to try again later,
    // while at the front the same failure ends in afuera.
    fila("almacén roto de fondo", "una_almacen_roto_fondo", "arrancar", Estado::arrancando, {}, false, false, {});
    fila("entrar", "nada", "entrar", Estado::adentro, {}, false, true, ana);
    fila("volver con cliente", "una", "agregar_y_volver", Estado::adentro, {}, false, true, ana);
    fila("volver sin cliente", "dos_revocada", "volver", Estado::adentro, {}, false, true, ana);
    // Ana's server cannot be reached, so the return fails and everything stays as the start-up
    // left it, with Dani still the active account.
    fila("volver sin cliente falla", "dos_revocada_uno_sin_red", "volver", Estado::afuera, {}, true, false, dani);
    // Adding an account only changes the state to afuera. The client and the active account stay,
    // which is what makes volver() cheap.
    fila("agregar cuenta", "una", "agregar", Estado::afuera, {}, true, true, ana);
    fila("cambiar", "dos", "cambiar_ana", Estado::adentro, {}, false, true, ana);
    // The lapsed account is the target of the change, Ana, while the client and the active account
    // are still Dani's. A failed change must not cost the session that was working.
    fila("cambiar con 401", "dos", "cambiar_ana_revocada", Estado::afuera, ana, true, true, dani);
    fila("cambiar sin sesión", "dos_ana_sin_ficha", "cambiar_ana", Estado::afuera, ana, true, true, dani);
    fila("pierde la sesión con una", "una", "perder", Estado::afuera, {}, false, false, ana);
    fila("pierde la sesión con dos", "dos", "perder", Estado::afuera, dani, true, false, dani);
    // Leaving Dani's account moves on to Ana's and restores it without a new sign-in.
    fila("salir con otras", "dos", "salir", Estado::adentro, {}, false, true, ana);
    fila("salir de la única", "una", "salir", Estado::afuera, {}, false, false, {});
}

void PruebaSesion::tablaDeEstados()
{
    QFETCH(QString, desde);
    QFETCH(QString, evento);
    QFETCH(int, estado);
    QFETCH(QString, vencida);
    QFETCH(bool, agregando);
    QFETCH(bool, conCliente);
    QFETCH(QString, activa);

    Banco banco;
    preparar(banco, desde);
    SesionNas &sesion = *banco.sesion;

    // Every event except "ninguno" begins with a start-up; "entrar" does it in its own branch. The
    // event "arrancar" has no branch because nothing more is needed.
    if (evento != QLatin1String("ninguno") && evento != QLatin1String("entrar"))
        esperarTarea(sesion.arrancar());
    if (evento == QLatin1String("entrar")) {
        esperarTarea(sesion.arrancar());
        banco.entrar(Banco::uno(), ana);
    } else if (evento == QLatin1String("agregar_y_volver")) {
        sesion.agregarCuenta();
        esperarTarea(sesion.volver());
    } else if (evento == QLatin1String("volver")) {
        esperarTarea(sesion.volver());
    } else if (evento == QLatin1String("agregar")) {
        sesion.agregarCuenta();
    } else if (evento == QLatin1String("cambiar_ana")) {
        esperarTarea(sesion.cambiarA(*banco.cuentaDe(ana)));
    } else if (evento == QLatin1String("cambiar_ana_revocada")) {
        // Ana is revoked after the start-up, so only the change of account meets the refusal.
        banco.nases.en(Banco::uno()).revocar(ana);
        esperarTarea(sesion.cambiarA(*banco.cuentaDe(ana)));
    } else if (evento == QLatin1String("perder")) {
        // A copy, because its server and user are needed to revoke exactly the account that is
        // active in this row.
        const CuentaNas cuenta = *sesion.cuentas()->activa();
        banco.nases.en(QUrl(cuenta.servidor())).revocar(cuenta.usuario());
        // The renewal is asked of the client and not of the session. The caller gets the error,
        // and the session must notice the loss through its client, as the checks below require.
        QVERIFY_THROWS_EXCEPTION(ErrorNas, esperarTarea(sesion.cliente()->renovar()));
    } else if (evento == QLatin1String("salir")) {
        esperarTarea(sesion.salir());
    }

    QCOMPARE(int(sesion.estado()), estado);
    QCOMPARE(sesion.cuentaVencida() ? sesion.cuentaVencida()->usuario() : QString(), vencida);
    QCOMPARE(sesion.agregando(), agregando);
    QCOMPARE(sesion.cliente() != nullptr, conCliente);
    const auto cuentaActiva = sesion.cuentas()->activa();
    QCOMPARE(cuentaActiva ? cuentaActiva->usuario() : QString(), activa);
    // The account being changed to is set only while a change runs, so it must be clear after
    // every event, including the ones that failed.
    QVERIFY(!sesion.cambiandoA());
    // When signed in, the person reported by the server must be the active account. In the other
    // states persona() is not checked here.
    if (sesion.estado() == Estado::adentro) {
        QVERIFY(sesion.persona());
        QCOMPARE(sesion.persona()->usuario, activa);
    }
}

void PruebaSesion::primerArranqueSinNada()
{
    Banco banco;
    SesionNas &sesion = *banco.sesion;
    // Connected before the start-up so that its signals are counted. The check below asks for at
    // least one, not for an exact number.
    QSignalSpy cambios(&sesion, &SesionNas::cambio);
    QCOMPARE(sesion.estado(), Estado::arrancando);
    esperarTarea(sesion.arrancar());
    QCOMPARE(sesion.estado(), Estado::afuera);
    QVERIFY(!sesion.servidor());
    QVERIFY(!sesion.puedeVolver());
    QVERIFY(cambios.count() >= 1);
    // Only the device id was written.
    QCOMPARE(banco.almacen->valores().keys(), QStringList{claves::aparato});
    QCOMPARE(banco.almacen->valor(claves::aparato)->size(), 32);
    // With no account stored there is no server to ask, so the start-up sends nothing.
    QCOMPARE(banco.nases.red().pedidos().size(), 0);
}

void PruebaSesion::cuentaSinFichaNoPideNada()
{
    Banco banco;
    preparar(banco, QStringLiteral("una_sin_ficha"));
    // preparar() signs in against the fake server, so its requests are forgotten to count only
    // those of the start-up.
    banco.nases.red().olvidar();
    esperarTarea(banco.sesion->arrancar());
    QCOMPARE(banco.sesion->estado(), Estado::afuera);
    // The address of the remembered account is still offered although its token is gone, so only
    // the password is missing to enter again.
    QCOMPARE(banco.sesion->servidor(), std::optional<QString>(textoDeDireccion(Banco::uno())));
    // A missing token is not a refused one: the account is not reported as lapsed.
    QVERIFY(!banco.sesion->cuentaVencida());
    QVERIFY(!banco.sesion->agregando());
    QVERIFY(!banco.sesion->puedeVolver());
    QCOMPARE(banco.nases.red().pedidos().size(), 0);
}

void PruebaSesion::almacenDeFondoReintentaAlVolver()
{
    Banco banco;
    preparar(banco, QStringLiteral("una_almacen_roto_fondo"));
    SesionNas &sesion = *banco.sesion;
    esperarTarea(sesion.arrancar());
    // A store that cannot be read in the background is not taken for an empty one. The state stays
    // undecided until the application returns to the front.
    QCOMPARE(sesion.estado(), Estado::arrancando);
    QVERIFY(sesion.esperaVolver());
    // A second failed start-up does not add a second listener.
    esperarTarea(sesion.arrancar());
    QVERIFY(sesion.esperaVolver());

    // Reading must work again before the return to the front, because that event starts the retry.
    banco.almacen->negarLectura(false);
    banco.eventos.ponerAlFrente(true);
    // The wait ends as soon as the event is delivered, while the retry itself finishes later,
    // hence the QTRY on the state.
    QVERIFY(!sesion.esperaVolver());
    QTRY_COMPARE(sesion.estado(), Estado::adentro);
    QCOMPARE(sesion.persona()->usuario, ana);
    // Counts the whole test: two failed start-ups followed by one return must give one retry, and
    // a second listener would have asked twice.
    QCOMPARE(banco.nases.pedidosA(QStringLiteral("/api/yo")), 1);
}

void PruebaSesion::dosCuentasVencidaVuelveALaOtra()
{
    Banco banco;
    preparar(banco, QStringLiteral("dos_revocada"));
    SesionNas &sesion = *banco.sesion;
    esperarTarea(sesion.arrancar());
    // Only Dani, the active account, was tried at the start-up. Ana is not entered until volver()
    // asks for it.
    QCOMPARE(sesion.cuentaVencida()->usuario(), dani);
    // The stored refresh token is gone; the other account still has its session.
    QVERIFY(!banco.almacen->valor(CuentasNas::claveRenovacion(*banco.cuentaDe(dani))));
    QVERIFY(banco.almacen->valor(CuentasNas::claveRenovacion(*banco.cuentaDe(ana))));
    QVERIFY(sesion.puedeVolver());
    // There is no live client to return to here, so Ana's session is restored from the stored
    // token checked above.
    esperarTarea(sesion.volver());
    QCOMPARE(sesion.estado(), Estado::adentro);
    QCOMPARE(sesion.persona()->usuario, ana);
    QCOMPARE(sesion.servidor(), std::optional<QString>(textoDeDireccion(Banco::uno())));
}

void PruebaSesion::cambiarDosVecesSeguidas()
{
    Banco banco;
    preparar(banco, QStringLiteral("dos"));
    SesionNas &sesion = *banco.sesion;
    esperarTarea(sesion.arrancar());
    // The sign-ins and the start-up may have renewed already, so the count is compared with this
    // starting value.
    const int renovaciones = banco.nases.pedidosA(QStringLiteral("/api/sesion/renovar"));
    EnCurso<void> primera(sesion.cambiarA(*banco.cuentaDe(ana)));
    // The target is set before the first suspension, so it can be read right after the call. That
    // is what lets a second call notice the change already running.
    QCOMPARE(sesion.cambiandoA()->usuario(), ana);
    EnCurso<void> segunda(sesion.cambiarA(*banco.cuentaDe(ana)));
    // The second call returns at once without waiting for the first, and does not report its
    // result.
    QVERIFY(segunda.terminada());
    QVERIFY(primera.esperar());
    primera.valor();
    QCOMPARE(sesion.persona()->usuario, ana);
    // One renewal for two calls. A second one would use a refresh token that the first had already
    // replaced.
    QCOMPARE(banco.nases.pedidosA(QStringLiteral("/api/sesion/renovar")), renovaciones + 1);
    QVERIFY(!sesion.cambiandoA());
}

void PruebaSesion::cambiarALaActivaNoHaceNada()
{
    Banco banco;
    preparar(banco, QStringLiteral("una"));
    SesionNas &sesion = *banco.sesion;
    esperarTarea(sesion.arrancar());
    // The pointer is kept to compare identity: the same client must remain, not an equivalent new
    // one.
    const auto cliente = sesion.cliente();
    const int pedidos = banco.nases.red().pedidos().size();
    // Connected after the start-up, so a single signal seen here would come from the call to
    // cambiarA().
    QSignalSpy cambios(&sesion, &SesionNas::cambio);
    esperarTarea(sesion.cambiarA(*sesion.cuentas()->activa()));
    QCOMPARE(sesion.cliente(), cliente);
    QCOMPARE(cambios.count(), 0);
    QCOMPARE(banco.nases.red().pedidos().size(), pedidos);
}

void PruebaSesion::agregarYVolverConservaElCliente()
{
    Banco banco;
    preparar(banco, QStringLiteral("una"));
    // Starts the session over the same storage again, this time with a heartbeat of 30 ms so that
    // several fit in the test.
    banco.nueva(30ms);
    SesionNas &sesion = *banco.sesion;
    banco.nases.en(Banco::uno()).venceAcceso = 30; // every heartbeat renews
    esperarTarea(sesion.arrancar());
    const auto cliente = sesion.cliente();
    sesion.agregarCuenta();
    QCOMPARE(sesion.estado(), Estado::afuera);
    QVERIFY(sesion.puedeVolver());
    // While an account is being added no address is suggested, although Ana's client is still
    // alive.
    QCOMPARE(sesion.servidor(), std::nullopt);
    const int renovaciones = banco.nases.pedidosA(QStringLiteral("/api/sesion/renovar"));
    // The kept client goes on renewing behind the sign-in screen. Without that its token would
    // lapse while the user types, and volver() would have nothing to go back to.
    QTRY_VERIFY(banco.nases.pedidosA(QStringLiteral("/api/sesion/renovar")) > renovaciones);
    esperarTarea(sesion.volver());
    QCOMPARE(sesion.estado(), Estado::adentro);
    QCOMPARE(sesion.cliente(), cliente);
    QCOMPARE(sesion.servidor(), std::optional<QString>(textoDeDireccion(Banco::uno())));
}

void PruebaSesion::salirConTresCuentas()
{
    Banco banco;
    // The order matters: Caro signs in last and is the active account, with Ana and Beto left as
    // candidates.
    banco.entrar(Banco::uno(), ana);
    banco.entrar(Banco::uno(), beto);
    banco.entrar(Banco::uno(), caro);
    QCOMPARE(banco.sesion->cuentas()->lista().size(), 3);
    // Ana's session is no longer stored: Beto, who still has one, comes next.
    esperarTarea(banco.almacen->borrar(CuentasNas::claveRenovacion(*banco.cuentaDe(ana))));
    banco.nueva();
    SesionNas &sesion = *banco.sesion;
    esperarTarea(sesion.arrancar());
    QCOMPARE(sesion.persona()->usuario, caro);

    QStringList vistos;
    // The target is clear again once salir() has finished, so it is noted at each change signal
    // while the move is under way.
    connect(&sesion, &SesionNas::cambio, &sesion, [&sesion, &vistos] {
        if (sesion.cambiandoA())
            vistos.append(sesion.cambiandoA()->usuario());
    });
    const int salidas = banco.nases.pedidosA(QStringLiteral("/api/sesion/salir"));
    esperarTarea(sesion.salir());
    QVERIFY(!vistos.isEmpty());
    // Beto is the first account tried. Ana comes earlier in the sign-in order but has no stored
    // token, so no attempt is spent on her.
    QCOMPARE(vistos.first(), beto);
    QCOMPARE(sesion.cuentas()->activa()->usuario(), beto);
    QCOMPARE(sesion.estado(), Estado::adentro);
    QCOMPARE(sesion.persona()->usuario, beto);
    QCOMPARE(sesion.cuentas()->lista().size(), 2);
    QVERIFY(!banco.cuentaDe(caro));
    // The server may be told after salir() has already returned, so the request is waited for and
    // not checked at once.
    QTRY_COMPARE(banco.nases.pedidosA(QStringLiteral("/api/sesion/salir")), salidas + 1);
}

void PruebaSesion::salirConUnaCuenta()
{
    Banco banco;
    banco.entrar(Banco::uno(), ana);
    SesionNas &sesion = *banco.sesion;
    // A copy, because salir() removes the account from the list and its keys are still needed for
    // the checks.
    const CuentaNas cuenta = *sesion.cuentas()->activa();
    esperarTarea(sesion.salir());
    QCOMPARE(sesion.estado(), Estado::afuera);
    QCOMPARE(sesion.servidor(), std::optional<QString>(textoDeDireccion(Banco::uno())));
    QVERIFY(!sesion.puedeVolver());
    // Leaving the last account removes the stored list altogether and does not store an empty one.
    QVERIFY(!banco.almacen->valor(claves::cuentas));
    QVERIFY(!banco.almacen->valor(CuentasNas::claveRenovacion(cuenta)));
    // The account that left is remembered under a key of its own, apart from the list, and its
    // server is kept as well. The token is not.
    QVERIFY(banco.almacen->valor(claves::cuentaAnterior));
    QCOMPARE(banco.almacen->valor(claves::servidor), std::optional<QString>(cuenta.servidor()));
    // The sign-in screen starts from the remembered account's addresses.
    const DireccionesGuardadas guardadas = esperarTarea(sesion.direccionesGuardadas());
    QVERIFY(guardadas.servidor);
    QVERIFY(mismaDireccion(*guardadas.servidor, Banco::uno()));
}

void PruebaSesion::latidoRenuevaYPierdeLaSesion()
{
    Banco banco;
    banco.entrar(Banco::uno(), ana);
    // Set before the new session starts, so the access token obtained at the start-up is already
    // short-lived and the heartbeat has a reason to renew it.
    banco.nases.en(Banco::uno()).venceAcceso = 30;
    banco.nueva(20ms);
    SesionNas &sesion = *banco.sesion;
    esperarTarea(sesion.arrancar());
    QCOMPARE(sesion.estado(), Estado::adentro);
    const CuentaNas cuenta = *sesion.cuentas()->activa();
    // The token is copied as text, to tell later that a renewal has replaced it in the storage.
    const QString antes = *banco.almacen->valor(CuentasNas::claveRenovacion(cuenta));
    // Each renewal stores the new refresh token.
    QTRY_VERIFY(banco.almacen->valor(CuentasNas::claveRenovacion(cuenta)) != antes);

    // Nothing is called on the session after this. The next heartbeat is refused, and that alone
    // must take the state to afuera.
    banco.nases.en(Banco::uno()).revocar(ana);
    QTRY_COMPARE(sesion.estado(), Estado::afuera);
    QVERIFY(!sesion.cliente());
    QVERIFY(!sesion.puedeVolver());
    QVERIFY(!sesion.cuentaVencida());
    // The token is erased from the storage after the state has changed, so this check has to wait.
    QTRY_VERIFY(!banco.almacen->valor(CuentasNas::claveRenovacion(cuenta)));
    // The account itself stays, to sign in again.
    QCOMPARE(sesion.cuentas()->lista().size(), 1);
}

void PruebaSesion::cerrarOtraCuentaNoCambiaLaActiva()
{
    Banco banco;
    banco.entrar(Banco::uno(), ana);
    banco.entrar(Banco::dos(), dani);
    SesionNas &sesion = *banco.sesion;
    const auto cliente = sesion.cliente();
    // Copied before closing, since the keys checked below are built from an account that is no
    // longer in the list.
    const CuentaNas deAna = *banco.cuentaDe(ana);
    const auto activa = esperarTarea(sesion.cerrarCuenta(deAna));
    // Closing gives back the account that is active afterwards, here the same one as before.
    QCOMPARE(activa->usuario(), dani);
    QCOMPARE(sesion.cliente(), cliente);
    QCOMPARE(sesion.estado(), Estado::adentro);
    QVERIFY(!banco.almacen->valor(CuentasNas::claveRenovacion(deAna)));
    QVERIFY(!banco.almacen->valor(CuentasNas::claveDirecciones(deAna)));
    // Ana has no live client in this session, yet her server is still told once that the session
    // ended.
    QTRY_COMPARE(banco.nases.pedidosA(QStringLiteral("/api/sesion/salir")), 1);
}

void PruebaSesion::direccionesGuardadasSegunQuien()
{
    Banco banco;
    banco.entrar(Banco::uno(), ana);
    SesionNas &sesion = *banco.sesion;
    // The addresses are stored some time after the sign-in has finished, so reading them without
    // waiting could find nothing.
    QTRY_VERIFY(banco.almacen->valor(CuentasNas::claveDirecciones(*banco.cuentaDe(ana))));

    DireccionesGuardadas guardadas = esperarTarea(sesion.direccionesGuardadas());
    QVERIFY(guardadas.servidor && mismaDireccion(*guardadas.servidor, Banco::uno()));
    // Adding an account starts from nothing.
    sesion.agregarCuenta();
    guardadas = esperarTarea(sesion.direccionesGuardadas());
    QVERIFY(!guardadas.servidor && !guardadas.ultima && !guardadas.casa && !guardadas.afuera);
    QCOMPARE(guardadas.preferencia, PreferenciaDireccion::automatica);
    esperarTarea(sesion.volver());
    banco.entrar(Banco::dos(), dani);
    QTRY_VERIFY(banco.almacen->valor(CuentasNas::claveDirecciones(*banco.cuentaDe(dani))));
    // Signing in again to a lapsed account starts from its own addresses.
    banco.nases.en(Banco::uno()).revocar(ana);
    // The change fails because of the revocation and leaves Ana as the lapsed account. Dani is
    // still active, so the addresses read next show that the lapsed account goes before the active
    // one.
    esperarTarea(sesion.cambiarA(*banco.cuentaDe(ana)));
    QCOMPARE(sesion.cuentaVencida()->usuario(), ana);
    guardadas = esperarTarea(sesion.direccionesGuardadas());
    QVERIFY(guardadas.servidor && mismaDireccion(*guardadas.servidor, Banco::uno()));
}

void PruebaSesion::bienvenidaPorClienteSuelto()
{
    Banco banco;
    banco.nases.en(Banco::uno()).primeraVez = true;
    banco.nases.en(Banco::uno()).segura = QStringLiteral("https://uno.ejemplo.ts.net");
    SesionNas &sesion = *banco.sesion;
    // Asked before any start-up or sign-in: these two questions work without an account or a
    // session client.
    QCOMPARE(esperarTarea(sesion.primeraVez(Banco::uno())), true);
    QCOMPARE(esperarTarea(sesion.direccionSegura(Banco::uno())),
             std::optional<QString>(QStringLiteral("https://uno.ejemplo.ts.net")));
    // Any failure is a plain no.
    const QUrl nadie(QStringLiteral("http://nadie.local:8091"));
    QCOMPARE(esperarTarea(sesion.primeraVez(nadie)), false);
    QCOMPARE(esperarTarea(sesion.direccionSegura(nadie)), std::nullopt);
    // A server that answers but has no secure address gives the same empty result as one that
    // cannot be reached, so callers cannot tell the two apart.
    banco.nases.en(Banco::uno()).segura.clear();
    QCOMPARE(esperarTarea(sesion.direccionSegura(Banco::uno())), std::nullopt);
}

void PruebaSesion::fallaDelInicioNoCambiaNada()
{
    Banco banco;
    banco.entrar(Banco::uno(), ana);
    SesionNas &sesion = *banco.sesion;
    const auto cliente = sesion.cliente();
    sesion.agregarCuenta();
    // A wrong password is reported to the caller as ErrorNas. The session keeps the screen, the
    // earlier client and the list as they were, so the user can try again or go back.
    QVERIFY_THROWS_EXCEPTION(ErrorNas, esperarTarea(sesion.entrar(Banco::uno(), beto, QStringLiteral("mal"))));
    QCOMPARE(sesion.estado(), Estado::afuera);
    QVERIFY(sesion.agregando());
    QCOMPARE(sesion.cliente(), cliente);
    QCOMPARE(sesion.cuentas()->lista().size(), 1);
}

void PruebaSesion::almacenQueNoEscribeAlEntrar()
{
    Banco banco;
    banco.entrar(Banco::uno(), ana);
    SesionNas &sesion = *banco.sesion;
    const auto cliente = sesion.cliente();
    // The stored text is kept whole, to check that the failed sign-in did not write even part of a
    // new list.
    const auto guardadas = banco.almacen->valor(claves::cuentas);
    sesion.agregarCuenta();
    banco.almacen->negarEscritura(true);
    // The password is right, so the failure comes from the storage and has its own error type. An
    // account that could not be stored must not become the active one.
    QVERIFY_THROWS_EXCEPTION(ErrorAlmacen, banco.entrar(Banco::dos(), dani));
    QCOMPARE(sesion.estado(), Estado::afuera);
    QCOMPARE(sesion.cliente(), cliente);
    // The person is still Ana even though the state is afuera, because the client in use was not
    // replaced.
    QCOMPARE(sesion.persona()->usuario, ana);
    QCOMPARE(banco.almacen->valor(claves::cuentas), guardadas);
    banco.almacen->negarEscritura(false);
    esperarTarea(sesion.volver());
    QCOMPARE(sesion.estado(), Estado::adentro);
    QCOMPARE(sesion.cliente(), cliente);
}

void PruebaSesion::almacenQueNoEscribeAlSalir()
{
    Banco banco;
    banco.entrar(Banco::uno(), ana);
    banco.entrar(Banco::dos(), dani);
    SesionNas &sesion = *banco.sesion;
    const auto cliente = sesion.cliente();
    // Writing is refused before salir() is called, so the account cannot be taken off the list.
    banco.almacen->negarEscritura(true);
    QVERIFY_THROWS_EXCEPTION(ErrorAlmacen, esperarTarea(sesion.salir()));
    QCOMPARE(sesion.estado(), Estado::adentro);
    QCOMPARE(sesion.cliente(), cliente);
    QCOMPARE(sesion.persona()->usuario, dani);
    QVERIFY(!sesion.cambiandoA());
    QCOMPARE(sesion.cuentas()->lista().size(), 2);
    // The server is not told when the storage refuses. Otherwise Dani's account would stay in the
    // list with a session the server had already ended.
    QCOMPARE(banco.nases.pedidosA(QStringLiteral("/api/sesion/salir")), 0);
}

void PruebaSesion::dispositivoEnLosEncabezados()
{
    Banco banco;
    banco.entrar(Banco::uno(), ana);
    const QString id = *banco.almacen->valor(claves::aparato);
    // Looks at the sign-in request itself: the device headers must already be present there,
    // before any session exists.
    const auto pedidos = banco.nases.red().pedidosA(QStringLiteral("/api/sesion/entrar"));
    QCOMPARE(pedidos.size(), 1);
    QCOMPARE(QString::fromLatin1(pedidos.first().encabezado("X-Vantic-Dispositivo")), id);
    QCOMPARE(pedidos.first().encabezado("X-Vantic-Tipo"), QByteArray("windows"));
    // The same id after a restart.
    banco.nueva();
    esperarTarea(banco.sesion->arrancar());
    // The id comes from the storage after a restart and is not made anew, so the server keeps
    // seeing one device.
    QCOMPARE(banco.sesion->este()->id, id);
}
