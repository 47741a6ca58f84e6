// The account store and its records against in-memory storage and fake Docs servers.
#include "prueba_cuentas.h"

#include "banco.h"
#include "entrada/claves.h"
#include "entrada/cuentas_nas.h"
#include "entrada/direccion_sola.h"
#include "entrada/error_almacen.h"
#include "entrada/este_dispositivo.h"

#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

// Both users must exist in the fake server's `personas`, because entrarEn takes their password
// from there.
const QString ana = QStringLiteral("ana@casa.test");
const QString beto = QStringLiteral("beto@casa.test");

// Returns an empty string when the file cannot be opened; cargar checks for that first, so a
// missing fixture fails there instead of passing as an empty account list.
QString fixture(const QString &nombre)
{
    QFile archivo(QStringLiteral(DATA_DIR "/entrada/") + nombre);
    if (!archivo.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(archivo.readAll()).trimmed();
}

// The id and the user are parameters because the identity checks vary them; the name and role are
// fixed filler.
PersonaNas persona(qint64 id, const QString &usuario)
{
    PersonaNas p;
    p.id = id;
    p.usuario = usuario;
    p.nombre = QStringLiteral("Nombre");
    p.rol = QStringLiteral("usuario");
    return p;
}

// A store over the bank's storage and network, loaded.
std::unique_ptr<CuentasNas> almacenCargado(Banco &banco)
{
    // The store receives a plain pointer to the bank's events, so the bank must outlive it; the
    // tests declare the bank first. Calling this twice on one bank acts as a restart: the second
    // store knows just what the first one wrote to storage.
    auto cuentas = std::make_unique<CuentasNas>(banco.almacen, banco.fabrica(), nullptr, &banco.eventos);
    esperarTarea(cuentas->cargar());
    return cuentas;
}

// A fresh sign-in of `usuario` on `direccion`, filed in the store.
CuentaNas entrarEn(Banco &banco, CuentasNas &cuentas, const QUrl &direccion, const QString &usuario)
{
    // Signing in does not file anything by itself: the client obtains the session, and adoptar
    // then turns that client and session into a stored, active account. Any storage error from
    // adoptar leaves through esperarTarea, which escrituraNegadaNoPierdeCuentas relies on.
    const auto cliente = cuentas.clienteNuevo(direccion);
    const auto sesion = esperarTarea(
        cliente->entrar(usuario, banco.nases.en(direccion).personas.value(usuario).clave));
    return esperarTarea(cuentas.adoptar(cliente, sesion.first));
}

} // namespace

void PruebaCuentas::cuentaAJsonEnOrden()
{
    const CuentaNas completa(QStringLiteral("0a1b2c3d"), QStringLiteral("http://uno.local:8091"), 7,
                             QStringLiteral("Ana"), ana, QStringLiteral("administrador"), QStringLiteral("Casa"),
                             QStringLiteral("nas-uno"));
    // Compared byte by byte, so the order of the keys is part of the contract and not just their
    // values.
    QCOMPARE(completa.aJson(),
             QByteArray(R"({"id":"0a1b2c3d","servidor":"http://uno.local:8091","persona":7,"nombre":"Ana",)"
                        R"("usuario":"ana@casa.test","rol":"administrador","nombre_nas":"Casa","nas":"nas-uno"})"));
    // The NAS name and identity are left out of the JSON when absent, while an empty name, user or
    // role is still written as an empty string.
    const CuentaNas sinOpcionales(QStringLiteral("principal"), QStringLiteral("http://uno.local:8091"), 0, {}, {}, {});
    QCOMPARE(sinOpcionales.aJson(),
             QByteArray(R"({"id":"principal","servidor":"http://uno.local:8091","persona":0,"nombre":"","usuario":"","rol":""})"));
    QCOMPARE(CuentaNas::desdeJson(QJsonDocument::fromJson(completa.aJson()).object()), std::optional(completa));
}

void PruebaCuentas::cuentaDesdeJson_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<bool>("valida");
    QTest::addColumn<qint64>("persona");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("nombreDelNas");
    QTest::addColumn<QString>("nas");

    QTest::newRow("completa") << R"({"id":"a","servidor":"http://h:1","persona":3,"nombre":"N","nombre_nas":"Mi NAS","nas":"x"})"
                              << true << qint64(3) << "N" << "Mi NAS" << "x";
    QTest::newRow("persona como texto") << R"({"id":"a","servidor":"http://h:1","persona":"3"})" << true << qint64(0) << ""
                                        << "h" << "";
    // A decimal id is not truncated: 2.5 gives 0, not 2, so it cannot be mistaken for person 2.
    QTest::newRow("persona decimal") << R"({"id":"a","servidor":"http://h:1","persona":2.5})" << true << qint64(0) << "" << "h"
                                     << "";
    // An explicit null counts the same as a missing key.
    QTest::newRow("nulos") << R"({"id":"a","servidor":"http://h:1","nombre":null,"nas":null})" << true << qint64(0) << ""
                           << "h" << "";
    // Blank text counts as absent too: three spaces give the host as the name, and a one-space
    // identity gives no identity.
    QTest::newRow("nombre_nas en blanco") << R"({"id":"a","servidor":"http://h:1","nombre_nas":"   ","nas":" "})" << true
                                          << qint64(0) << "" << "h" << "";
    // In the invalid rows the columns after `valida` are placeholders, since the test returns
    // before reading them. An account needs a non-empty id and a server that is text.
    QTest::newRow("sin id") << R"({"servidor":"http://h:1"})" << false << qint64(0) << "" << "" << "";
    QTest::newRow("id vacío") << R"({"id":"","servidor":"http://h:1"})" << false << qint64(0) << "" << "" << "";
    QTest::newRow("servidor no texto") << R"({"id":"a","servidor":5})" << false << qint64(0) << "" << "" << "";
    QTest::newRow("no es objeto") << R"(["a"])" << false << qint64(0) << "" << "" << "";
}

void PruebaCuentas::cuentaDesdeJson()
{
    QFETCH(QString, json);
    QFETCH(bool, valida);
    // desdeJson takes a QJsonValue, so an array document is wrapped as an array value; that way
    // the "no es objeto" row really hands it something other than an object.
    const QJsonDocument documento = QJsonDocument::fromJson(json.toUtf8());
    const auto cuenta = CuentaNas::desdeJson(documento.isObject() ? QJsonValue(documento.object())
                                                                  : QJsonValue(documento.array()));
    QCOMPARE(cuenta.has_value(), valida);
    if (!valida)
        return;
    QTEST(cuenta->persona(), "persona");
    QTEST(cuenta->nombre(), "nombre");
    QTEST(cuenta->nombreDelNas(), "nombreDelNas");
    // An absent identity is compared as an empty string, because the data table holds plain
    // strings.
    QTEST(cuenta->nas().value_or(QString()), "nas");
}

void PruebaCuentas::nombreDelNas()
{
    // The default name is the host alone, without scheme or path. Text that yields no host, such
    // as "sin-esquema", is returned whole, so the name is not left empty.
    QCOMPARE(CuentaNas::nombrePorDefecto(QStringLiteral("https://nas.ejemplo.ts.net/docs")), QStringLiteral("nas.ejemplo.ts.net"));
    QCOMPARE(CuentaNas::nombrePorDefecto(QStringLiteral("sin-esquema")), QStringLiteral("sin-esquema"));
    // The id "principal" has an empty suffix, so its keys are the bare ones that
    // migracionEscribeLaLista starts from. Another id adds "@" and itself, as in
    // docs.direcciones@0a1b2c3d, which keeps the accounts apart in one storage.
    const CuentaNas principal(QStringLiteral("principal"), QStringLiteral("http://uno.local:8091"), 0, {}, {}, {});
    QCOMPARE(principal.sufijo(), QString());
    QCOMPARE(CuentasNas::claveRenovacion(principal), QStringLiteral("docs.renovacion"));
    const CuentaNas otra(QStringLiteral("0a1b2c3d"), QStringLiteral("http://uno.local:8091"), 1, {}, {}, {});
    QCOMPARE(CuentasNas::claveDirecciones(otra), QStringLiteral("docs.direcciones@0a1b2c3d"));
}

void PruebaCuentas::esLaMisma_data()
{
    QTest::addColumn<QString>("servidor");
    QTest::addColumn<QString>("nasGuardado");
    QTest::addColumn<QString>("direccion");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("usuario");
    QTest::addColumn<QString>("identidad");
    QTest::addColumn<bool>("misma");

    const QString casa = QStringLiteral("http://192.168.1.20:8091");
    // The stored account is person 1, so id 2 is rejected even though address, user and identity
    // all match.
    QTest::newRow("otra persona") << casa << "n" << casa << qint64(2) << ana << "n" << false;
    // With equal identities the person id decides: neither a new address nor a different user, as
    // in the next row, makes it another account.
    QTest::newRow("misma identidad, otra dirección") << casa << "n" << "https://nas.x.ts.net" << qint64(1) << "ANA@casa.test"
                                                     << "n" << true;
    QTest::newRow("misma identidad, otro usuario") << casa << "n" << casa << qint64(1) << beto << "n" << true;
    // The identities differ, yet the same https address is enough to match. The next row has the
    // same mismatch on a plain http home address and must not match, since another NAS can answer
    // at the same local address.
    QTest::newRow("otra identidad, dirección segura igual") << "https://nas.x.ts.net" << "n" << "https://nas.x.ts.net"
                                                            << qint64(1) << ana << "m" << true;
    QTest::newRow("otra identidad, dirección de casa") << casa << "n" << casa << qint64(1) << ana << "m" << false;
    // An account stored without an identity falls back to comparing address and user, even if the
    // server now reports one.
    QTest::newRow("sin identidad, misma dirección") << casa << "" << casa << qint64(1) << ana << "n" << true;
    QTest::newRow("sin identidad, mismo host y puerto") << casa << "" << "http://192.168.1.20:8091/docs" << qint64(1) << ana
                                                        << "" << true;
    QTest::newRow("sin identidad, otro puerto") << casa << "" << "http://192.168.1.20:9000" << qint64(1) << ana << "" << false;
    QTest::newRow("sin identidad, otro usuario") << casa << "" << casa << qint64(1) << beto << "" << false;
}

void PruebaCuentas::esLaMisma()
{
    QFETCH(QString, servidor);
    QFETCH(QString, nasGuardado);
    QFETCH(QString, direccion);
    QFETCH(qint64, id);
    QFETCH(QString, usuario);
    QFETCH(QString, identidad);
    // The stored side is fixed at person 1 with user ana, so each row varies the server, the
    // identities and the incoming person. An empty identity column becomes nullopt, which is a
    // different case from a mismatched identity.
    const CuentaNas cuenta(QStringLiteral("a"), servidor, 1, {}, ana, {}, std::nullopt,
                           nasGuardado.isEmpty() ? std::nullopt : std::optional(nasGuardado));
    QTEST(cuenta.esLaMisma(QUrl(direccion), persona(id, usuario),
                           identidad.isEmpty() ? std::nullopt : std::optional(identidad)),
          "misma");
}

void PruebaCuentas::cargar_data()
{
    QTest::addColumn<QString>("cuentas");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("activa");

    // An active id that matches no account falls back to the first account of the list.
    QTest::newRow("activa desconocida") << fixture(QStringLiteral("cuentas_activa_desconocida.json"))
                                        << QStringList{"0a1b2c3d", "11223344"} << "0a1b2c3d";
    QTest::newRow("elementos inválidos") << fixture(QStringLiteral("cuentas_parciales.json"))
                                         << QStringList{"0a1b2c3d", "11223344"} << "11223344";
    // Unreadable or wrongly shaped content gives an empty store without throwing; compare
    // cargarSinPoderLeer, where the storage itself fails and the error must come out.
    QTest::newRow("truncada") << fixture(QStringLiteral("cuentas_truncadas.json")) << QStringList{} << "";
    // The list is an object that contains an id, and it must not be taken for a single account.
    QTest::newRow("lista no es lista") << R"({"activa":"a","lista":{"id":"a"}})" << QStringList{} << "";
    QTest::newRow("no es objeto") << "[1,2]" << QStringList{} << "";
    QTest::newRow("sin lista") << R"({"activa":null})" << QStringList{} << "";
}

void PruebaCuentas::cargar()
{
    QFETCH(QString, cuentas);
    QFETCH(QStringList, ids);
    QFETCH(QString, activa);
    QVERIFY(!cuentas.isEmpty());
    Banco banco;
    banco.almacen->poner(claves::cuentas, cuentas);
    // Just one of the two ids gets a renewal token, so the loop below can tell that tieneSesion
    // looks at each account's own key and does not answer the same for the whole store.
    banco.almacen->poner(QStringLiteral("docs.renovacion@11223344"), QStringLiteral("r"));
    const auto almacen = almacenCargado(banco);
    QStringList leidas;
    for (const CuentaNas &cuenta : almacen->lista())
        leidas.append(cuenta.id());
    QCOMPARE(leidas, ids);
    // No active account is compared as an empty string, matching the empty column in the rows
    // without accounts.
    QCOMPARE(almacen->activa() ? almacen->activa()->id() : QString(), activa);
    for (const CuentaNas &cuenta : almacen->lista())
        QCOMPARE(almacen->tieneSesion(cuenta), cuenta.id() == QLatin1String("11223344"));
    // Loading never rewrites what it could not read.
    QCOMPARE(banco.almacen->valor(claves::cuentas), std::optional(cuentas));
}

void PruebaCuentas::cargarSinPoderLeer()
{
    Banco banco;
    // A storage that refuses reads must not look like one with no accounts, because a later write
    // could then replace a list that is still there.
    banco.almacen->negarLectura(true);
    CuentasNas cuentas(banco.almacen, banco.fabrica(), nullptr, &banco.eventos);
    QVERIFY_THROWS_EXCEPTION(ErrorAlmacen, esperarTarea(cuentas.cargar()));
}

void PruebaCuentas::migracionEscribeLaLista()
{
    {
        // Storage with a server and a token under the bare keys, but no list, becomes one account
        // called "principal". Its person is 0 and its name empty because those keys do not hold
        // them, and the new list is written at once.
        Banco banco;
        banco.almacen->poner(claves::servidor, QStringLiteral("http://uno.local:8091"));
        banco.almacen->poner(claves::renovacion, QStringLiteral("r"));
        const auto almacen = almacenCargado(banco);
        QCOMPARE(almacen->lista().size(), 1);
        const CuentaNas principal = almacen->lista().first();
        QCOMPARE(principal.id(), QStringLiteral("principal"));
        QCOMPARE(principal.servidor(), QStringLiteral("http://uno.local:8091"));
        QCOMPARE(principal.persona(), 0);
        QCOMPARE(almacen->activa(), std::optional(principal));
        QVERIFY(almacen->tieneSesion(principal));
        QCOMPARE(banco.almacen->valor(claves::cuentas),
                 std::optional(QStringLiteral(R"({"activa":"principal","lista":[{"id":"principal",)"
                                              R"("servidor":"http://uno.local:8091","persona":0,"nombre":"","usuario":"","rol":""}]})")));
    }
    {
        // A server address without a token is not an account: nothing is listed and no list is
        // written. quitarLaUnica leaves the storage in this state, so a removed account must not
        // come back through the migration.
        Banco banco;
        banco.almacen->poner(claves::servidor, QStringLiteral("http://uno.local:8091"));
        const auto almacen = almacenCargado(banco);
        QVERIFY(almacen->lista().isEmpty());
        QVERIFY(!almacen->activa());
        QVERIFY(!banco.almacen->valor(claves::cuentas));
    }
}

void PruebaCuentas::adoptarNuevaYGuardar()
{
    Banco banco;
    const auto almacen = almacenCargado(banco);
    // The spy is attached after loading, so the single change it counts comes from the adoption.
    QSignalSpy cambios(almacen.get(), &CuentasNas::cambio);
    const CuentaNas cuenta = entrarEn(banco, *almacen, Banco::uno(), ana);
    QCOMPARE(cambios.count(), 1);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{8}$")).match(cuenta.id()).hasMatch());
    QCOMPARE(cuenta.servidor(), QStringLiteral("http://uno.local:8091"));
    QCOMPARE(cuenta.persona(), 1);
    QCOMPARE(cuenta.usuario(), ana);
    QCOMPARE(cuenta.nas(), std::optional(QStringLiteral("nas-uno")));
    QCOMPARE(almacen->activa(), std::optional(cuenta));
    QVERIFY(almacen->tieneSesion(cuenta));
    QVERIFY(banco.almacen->valor(CuentasNas::claveRenovacion(cuenta)));
    QVERIFY(almacen->clienteAbierto(cuenta));

    // A second store over the same storage proves that the list, the active account and the
    // session were saved, not merely held in memory.
    const auto otro = almacenCargado(banco);
    QCOMPARE(otro->lista(), almacen->lista());
    QCOMPARE(otro->activa(), std::optional(cuenta));
    QVERIFY(otro->tieneSesion(cuenta));
    // The bare server key stays unwritten while there is an account; quitarLaUnica shows when it
    // is filled.
    QVERIFY(!banco.almacen->valor(claves::servidor));
}

void PruebaCuentas::volverAEntrarRecuperaLaAnterior()
{
    Banco banco;
    const auto almacen = almacenCargado(banco);
    const CuentaNas primera = entrarEn(banco, *almacen, Banco::uno(), ana);
    // Addresses are planted by hand so that there is something to survive the removal.
    banco.almacen->poner(CuentasNas::claveDirecciones(primera), QStringLiteral(R"({"servidor":"http://uno.local:8091"})"));
    esperarTarea(almacen->quitar(primera, true));
    QCOMPARE(esperarTarea(almacen->leerAnterior()), std::optional(primera));

    const CuentaNas otraVez = entrarEn(banco, *almacen, Banco::uno(), ana);
    // Getting the old id back matters because the address key is built from it: with a new id, the
    // saved addresses would be orphaned. The record of the previous account is dropped once it has
    // been used.
    QCOMPARE(otraVez.id(), primera.id());
    QVERIFY(!banco.almacen->valor(claves::cuentaAnterior));
    QVERIFY(banco.almacen->valor(CuentasNas::claveDirecciones(otraVez)));
}

void PruebaCuentas::otraPersonaOlvidaLaAnterior()
{
    Banco banco;
    const auto almacen = almacenCargado(banco);
    const CuentaNas primera = entrarEn(banco, *almacen, Banco::uno(), ana);
    banco.almacen->poner(CuentasNas::claveDirecciones(primera), QStringLiteral(R"({"servidor":"http://uno.local:8091"})"));
    esperarTarea(almacen->quitar(primera, true));
    // As if the token had survived somewhere: it must go with the forgotten account.
    banco.almacen->poner(CuentasNas::claveRenovacion(primera), QStringLiteral("vieja"));

    const CuentaNas otra = entrarEn(banco, *almacen, Banco::uno(), beto);
    // A different person must not inherit the old id, or the keys left under it would pass to the
    // new account. A new id of 8 characters is made, and the previous record, token and addresses
    // are erased.
    QVERIFY(otra.id() != primera.id());
    QCOMPARE(otra.id().size(), 8);
    QVERIFY(!banco.almacen->valor(claves::cuentaAnterior));
    QVERIFY(!banco.almacen->valor(CuentasNas::claveRenovacion(primera)));
    QVERIFY(!banco.almacen->valor(CuentasNas::claveDirecciones(primera)));
}

void PruebaCuentas::mismaPersonaPorOtraDireccion()
{
    Banco banco;
    const QUrl afuera(QStringLiteral("https://uno.ejemplo.ts.net"));
    // Copying the fake server makes both addresses report the same identity and the same people,
    // like one NAS reached from home and from outside.
    banco.nases.en(afuera) = banco.nases.en(Banco::uno());
    const auto almacen = almacenCargado(banco);
    const CuentaNas primera = entrarEn(banco, *almacen, Banco::uno(), ana);
    const CuentaNas segunda = entrarEn(banco, *almacen, afuera, ana);
    // The second sign-in updates the existing account instead of adding one: the id stays and the
    // server becomes the address used last.
    QCOMPARE(almacen->lista().size(), 1);
    QCOMPARE(segunda.id(), primera.id());
    QCOMPARE(segunda.servidor(), QStringLiteral("https://uno.ejemplo.ts.net"));
}

void PruebaCuentas::clienteDeCompartido()
{
    Banco banco;
    // The first store is destroyed when the lambda returns, taking its open client with it; the
    // next store has to build one from the saved token.
    const CuentaNas cuenta = [&] {
        const auto almacen = almacenCargado(banco);
        return entrarEn(banco, *almacen, Banco::uno(), ana);
    }();
    const auto almacen = almacenCargado(banco);
    // Clears the requests recorded so far, so the count below covers just the two clienteDe calls.
    banco.nases.red().olvidar();
    // Both calls start before either is awaited. The second must join the build in progress,
    // giving one renewal request and the same client pointer for both callers.
    EnCurso<std::shared_ptr<ClienteNas>> uno(almacen->clienteDe(cuenta));
    QVERIFY(!almacen->clienteAbierto(cuenta));
    EnCurso<std::shared_ptr<ClienteNas>> dos(almacen->clienteDe(cuenta));
    QVERIFY(uno.esperar());
    QVERIFY(dos.esperar());
    QVERIFY(uno.valor());
    QCOMPARE(uno.valor(), dos.valor());
    QCOMPARE(banco.nases.pedidosA(QStringLiteral("/api/sesion/renovar")), 1);
    QCOMPARE(almacen->clienteAbierto(cuenta), uno.valor());
    // The identity saved with the account is handed to the rebuilt client as the one to expect.
    QCOMPARE(uno.valor()->nasEsperado(), std::optional(QStringLiteral("nas-uno")));
    QVERIFY(almacen->direccionesDe(cuenta));
    QVERIFY(almacen->direccionesDe(cuenta)->escuchando());
}

void PruebaCuentas::clienteDeSinFicha()
{
    Banco banco;
    CuentaNas cuenta;
    {
        const auto almacen = almacenCargado(banco);
        cuenta = entrarEn(banco, *almacen, Banco::uno(), ana);
    }
    const auto almacen = almacenCargado(banco);
    QVERIFY(almacen->tieneSesion(cuenta));
    // The token is erased behind the store's back, after loading, so tieneSesion still answers
    // from what it read at load. clienteDe then finds no token, reports an expired session with
    // 401, and corrects that answer.
    esperarTarea(banco.almacen->borrar(CuentasNas::claveRenovacion(cuenta)));
    try {
        esperarTarea(almacen->clienteDe(cuenta));
        QFAIL("no falló");
    } catch (const ErrorNas &error) {
        QCOMPARE(error.codigo(), QStringLiteral("sesion_vencida"));
        QCOMPARE(error.estadoHttp(), 401);
    }
    QVERIFY(!almacen->tieneSesion(cuenta));
    QVERIFY(!almacen->clienteAbierto(cuenta));
}

void PruebaCuentas::clienteDeRenovacionRechazada()
{
    Banco banco;
    CuentaNas cuenta;
    {
        const auto almacen = almacenCargado(banco);
        cuenta = entrarEn(banco, *almacen, Banco::uno(), ana);
    }
    const auto almacen = almacenCargado(banco);
    QList<QString> perdidas;
    // The callback is set before the build so that it can record the loss; comparing the whole
    // list also proves that it fires once and not twice.
    almacen->ponerAlPerderSesion([&perdidas](const CuentaNas &c) { perdidas.append(c.id()); });
    banco.nases.en(Banco::uno()).revocar(ana);
    try {
        esperarTarea(almacen->clienteDe(cuenta));
        QFAIL("no falló");
    } catch (const ErrorNas &error) {
        QCOMPARE(error.estadoHttp(), 401);
    }
    QCOMPARE(perdidas, QList<QString>{cuenta.id()});
    QVERIFY(!almacen->tieneSesion(cuenta));
    // Polled, because the token may be erased from storage after clienteDe has already failed.
    QTRY_VERIFY(!banco.almacen->valor(CuentasNas::claveRenovacion(cuenta)));
    QVERIFY(!almacen->clienteAbierto(cuenta));
    QVERIFY(!almacen->direccionesDe(cuenta));
    // Losing the session does not remove the account: it stays listed without a session, so the
    // person can sign in again.
    QCOMPARE(almacen->lista().size(), 1);
}

void PruebaCuentas::clienteDeSinRed()
{
    Banco banco;
    CuentaNas cuenta;
    {
        const auto almacen = almacenCargado(banco);
        cuenta = entrarEn(banco, *almacen, Banco::uno(), ana);
    }
    const auto almacen = almacenCargado(banco);
    // No connection says nothing about the token, so unlike a rejected renewal it must leave the
    // session and the stored token in place.
    banco.nases.en(Banco::uno()).sinRed = true;
    try {
        esperarTarea(almacen->clienteDe(cuenta));
        QFAIL("no falló");
    } catch (const ErrorNas &error) {
        QCOMPARE(error.codigo(), QStringLiteral("sin_conexion"));
    }
    QVERIFY(almacen->tieneSesion(cuenta));
    QVERIFY(banco.almacen->valor(CuentasNas::claveRenovacion(cuenta)));
    QVERIFY(!almacen->clienteAbierto(cuenta));
    // Once the NAS answers again, a new build succeeds.
    banco.nases.en(Banco::uno()).sinRed = false;
    QVERIFY(esperarTarea(almacen->clienteDe(cuenta)));
}

void PruebaCuentas::quitarLaUnica()
{
    Banco banco;
    const auto almacen = almacenCargado(banco);
    const CuentaNas cuenta = entrarEn(banco, *almacen, Banco::uno(), ana);
    // The content does not matter here; the value just has to be present so its survival can be
    // checked.
    banco.almacen->poner(CuentasNas::claveDirecciones(cuenta), QStringLiteral("{}"));
    QSignalSpy cambios(almacen.get(), &CuentasNas::cambio);
    QSignalSpy quitadas(almacen.get(), &CuentasNas::quitada);
    // quitar gives back the client that was open, although the store no longer holds the account.
    const auto cliente = esperarTarea(almacen->quitar(cuenta, true));
    QVERIFY(cliente);
    QCOMPARE(cambios.count(), 1);
    QCOMPARE(quitadas.count(), 1);
    QCOMPARE(quitadas.first().first().value<CuentaNas>(), cuenta);
    QVERIFY(almacen->lista().isEmpty());
    QVERIFY(!almacen->activa());
    // With no accounts left the list key is erased, not written as an empty list.
    QVERIFY(!banco.almacen->valor(claves::cuentas));
    QVERIFY(!banco.almacen->valor(CuentasNas::claveRenovacion(cuenta)));
    // The addresses outlive the removal, and the server and the whole account are saved beside
    // them. volverAEntrarRecuperaLaAnterior depends on these to restore the same id.
    QVERIFY(banco.almacen->valor(CuentasNas::claveDirecciones(cuenta)));
    QCOMPARE(banco.almacen->valor(claves::servidor), std::optional(cuenta.servidor()));
    QCOMPARE(banco.almacen->valor(claves::cuentaAnterior), std::optional(QString::fromUtf8(cuenta.aJson())));
}

void PruebaCuentas::quitarUnaDeVarias()
{
    Banco banco;
    const auto almacen = almacenCargado(banco);
    const CuentaNas deAna = entrarEn(banco, *almacen, Banco::uno(), ana);
    const CuentaNas deBeto = entrarEn(banco, *almacen, Banco::uno(), beto);
    banco.almacen->poner(CuentasNas::claveDirecciones(deAna), QStringLiteral("{}"));
    // Passing false keeps no trace of the account: its addresses go along with the token, and no
    // previous account is recorded.
    esperarTarea(almacen->quitar(deAna, false));
    QCOMPARE(almacen->lista(), QList<CuentaNas>{deBeto});
    QVERIFY(!banco.almacen->valor(CuentasNas::claveRenovacion(deAna)));
    QVERIFY(!banco.almacen->valor(CuentasNas::claveDirecciones(deAna)));
    QVERIFY(!banco.almacen->valor(claves::cuentaAnterior));
    const auto otro = almacenCargado(banco);
    QCOMPARE(otro->lista(), QList<CuentaNas>{deBeto});
}

void PruebaCuentas::escrituraNegadaNoPierdeCuentas()
{
    Banco banco;
    const auto almacen = almacenCargado(banco);
    entrarEn(banco, *almacen, Banco::uno(), ana);
    const auto guardadas = banco.almacen->valor(claves::cuentas);
    banco.almacen->negarEscritura(true);
    const QList<CuentaNas> antes = almacen->lista();
    const auto activa = almacen->activa();
    // The sign-in itself works against the fake server; it is adoptar that hits the refused write
    // and throws.
    QVERIFY_THROWS_EXCEPTION(ErrorAlmacen, entrarEn(banco, *almacen, Banco::uno(), beto));
    QVERIFY_THROWS_EXCEPTION(ErrorAlmacen, esperarTarea(almacen->quitar(*activa, true)));
    // The person differs from the stored one, so activating has new data to save and cannot
    // succeed by skipping the write.
    QVERIFY_THROWS_EXCEPTION(ErrorAlmacen, esperarTarea(almacen->activar(*activa, persona(9, QStringLiteral("x@y")))));
    // Neither the storage nor the store changed.
    QCOMPARE(banco.almacen->valor(claves::cuentas), guardadas);
    QCOMPARE(almacen->lista(), antes);
    QCOMPARE(almacen->activa(), activa);
    QVERIFY(almacen->tieneSesion(*activa));
    QVERIFY(almacen->clienteAbierto(*activa));
    // Writes are allowed again before checking with a fresh store that ana alone is on disk, with
    // her session.
    banco.almacen->negarEscritura(false);
    const auto otro = almacenCargado(banco);
    QCOMPARE(otro->lista().size(), 1);
    QCOMPARE(otro->lista().first().usuario(), ana);
    QVERIFY(otro->tieneSesion(otro->lista().first()));
}

void PruebaCuentas::quitarFallidoConservaLaSesion_data()
{
    QTest::addColumn<bool>("unica");
    // Names the key whose write is refused, which decides how far the removal gets before it
    // fails.
    QTest::addColumn<QString>("negada"); // "cuentas", "servidor" or "direcciones"
    QTest::newRow("una de varias, la lista no se guarda") << false << "cuentas";
    QTest::newRow("una de varias, sus direcciones no se borran") << false << "direcciones";
    QTest::newRow("la única, la dirección no se guarda") << true << "servidor";
}

// A refused write in the middle of a removal leaves the account with its stored session.
void PruebaCuentas::quitarFallidoConservaLaSesion()
{
    QFETCH(bool, unica);
    QFETCH(QString, negada);
    Banco banco;
    const auto almacen = almacenCargado(banco);
    const CuentaNas deAna = entrarEn(banco, *almacen, Banco::uno(), ana);
    // The second account exists just in the rows where the removed one is not the last, since
    // quitar takes a different path for the last account.
    if (!unica)
        entrarEn(banco, *almacen, Banco::uno(), beto);
    banco.almacen->poner(CuentasNas::claveDirecciones(deAna), QStringLiteral("{}"));
    // Taken after planting the addresses, so it is the exact state the storage must return to.
    const QMap<QString, QString> antes = banco.almacen->valores();
    const QList<CuentaNas> listaAntes = almacen->lista();

    // Refusing a key blocks erasing it as well as writing it, which is what the "direcciones" row
    // needs. The other keys keep working, so steps done before the failure must be undone or
    // ordered to come later.
    banco.almacen->negarEscrituraDe(negada == QLatin1String("cuentas")    ? claves::cuentas
                                    : negada == QLatin1String("servidor") ? claves::servidor
                                                                         : CuentasNas::claveDirecciones(deAna));
    QSignalSpy quitadas(almacen.get(), &CuentasNas::quitada);
    QVERIFY_THROWS_EXCEPTION(ErrorAlmacen, esperarTarea(almacen->quitar(deAna, unica)));
    banco.almacen->negarEscrituraDe({});
    // No removal may be announced when it did not happen, or listeners would drop an account that
    // is still there.
    QCOMPARE(quitadas.count(), 0);

    // Checked first because the next line dereferences the optional, which is undefined when the
    // token is gone.
    QVERIFY(banco.almacen->valor(CuentasNas::claveRenovacion(deAna)));
    QCOMPARE(*banco.almacen->valor(CuentasNas::claveRenovacion(deAna)), antes.value(CuentasNas::claveRenovacion(deAna)));
    QCOMPARE(banco.almacen->valor(CuentasNas::claveDirecciones(deAna)), std::optional(QStringLiteral("{}")));
    QCOMPARE(banco.almacen->valor(claves::cuentas), std::optional(antes.value(claves::cuentas)));
    QVERIFY(!banco.almacen->valor(claves::cuentaAnterior));
    QCOMPARE(almacen->lista(), listaAntes);
    QVERIFY(almacen->tieneSesion(deAna));
    // A reload confirms that the storage and the store in memory still agree after the failure.
    const auto otro = almacenCargado(banco);
    QCOMPARE(otro->lista(), listaAntes);
    QVERIFY(otro->tieneSesion(deAna));
}

void PruebaCuentas::fichasNuevasSeGuardan()
{
    Banco banco;
    CuentaNas cuenta;
    {
        const auto almacen = almacenCargado(banco);
        cuenta = entrarEn(banco, *almacen, Banco::uno(), ana);
    }
    const QString antes = *banco.almacen->valor(CuentasNas::claveRenovacion(cuenta));
    const auto almacen = almacenCargado(banco);
    QSignalSpy cambios(almacen.get(), &CuentasNas::cambio);
    const auto cliente = esperarTarea(almacen->clienteDe(cuenta));
    // Building the client renews the session, which replaces the token saved at sign-in. The save
    // may finish after clienteDe returns, hence the polling.
    QTRY_VERIFY(banco.almacen->valor(CuentasNas::claveRenovacion(cuenta)) != std::optional(antes));
    QCOMPARE(banco.almacen->valor(CuentasNas::claveRenovacion(cuenta)), std::optional(cliente->fichas()->renovacion));
    // A new token alone changes nothing in the account's data, so no change is signalled.
    QCOMPARE(cambios.count(), 0);
    // A renewal that learns a new identity updates the stored account.
    banco.nases.en(Banco::uno()).nas = QStringLiteral("nas-nuevo");
    // The client must expect the new identity before renewing, because the fake server now reports
    // that one and no longer nas-uno.
    cliente->ponerNasEsperado(QStringLiteral("nas-nuevo"));
    esperarTarea(cliente->renovar());
    QTRY_COMPARE(almacen->porId(cuenta.id())->nas(), std::optional(QStringLiteral("nas-nuevo")));
    QTRY_VERIFY(banco.almacen->valor(claves::cuentas)->contains(QStringLiteral("nas-nuevo")));
}

void PruebaCuentas::dispositivo()
{
    auto almacen = std::make_shared<AlmacenEnMemoria>();
    // The first load finds no id, so it creates one of 32 hex digits and saves it; the second load
    // must return that same id, or the device would look new at each start.
    const EsteDispositivo nuevo = esperarTarea(EsteDispositivo::cargar(almacen));
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(nuevo.id).hasMatch());
    QCOMPARE(nuevo.tipo, QStringLiteral("windows"));
    QCOMPARE(almacen->valor(claves::aparato), std::optional(nuevo.id));
    QCOMPARE(esperarTarea(EsteDispositivo::cargar(almacen)).id, nuevo.id);
    // An empty stored id counts as missing: a new one is generated instead of identifying the
    // device with an empty string.
    almacen->poner(claves::aparato, QString());
    const EsteDispositivo otro = esperarTarea(EsteDispositivo::cargar(almacen));
    QVERIFY(otro.id != nuevo.id);
    QCOMPARE(otro.id.size(), 32);
}
