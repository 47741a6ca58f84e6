/*
 * Exercises accounts and sessions against a running server: the first account, sign-in, renewal,
 * sign-out, and what survives a restart. Signing in yields a short pair of an access token, sent
 * with requests, and a renewal token, which is spent to get the next pair. Other tests cover how
 * an address is classified as home, Tailscale or outside, which starts must be refused, and TLS.
 * Most go through Banco and HTTP; the classification calls Nucleo directly, and the refused starts
 * build ServidorPrueba themselves.
 */
#include "prueba_sesion.h"

#include "banco.h"
#include "servidor_prueba/fallas.h"
#include "servidor_prueba/nucleo.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace prueba;

namespace {
QJsonObject cuerpo(const QString &nombre, const QString &usuario, const QString &clave)
{
    return {{"nombre", nombre}, {"usuario", usuario}, {"clave", clave}};
}

// A failed QVERIFY returns only from this helper. The test is marked as failed, but the caller
// carries on with its next line.
void esSesion(const QJsonObject &o)
{
    QVERIFY(!o.value("acceso").toString().isEmpty());
    QVERIFY(!o.value("renovacion").toString().isEmpty());
    QVERIFY(o.value("vence_acceso").isDouble());
    QVERIFY(o.value("persona").isObject());
}
} // namespace

// A server without accounts reports primera_vez as true until the first account is made, and a
// demo server, which already has accounts, reports false. The secure address is left out
// altogether when none is configured, so clients must test for the member.
void PruebaSesion::bienvenida()
{
    Banco vacio(false, [](OpcionesServidor &o) { o.direccionSegura = QStringLiteral("https://nas.casa.test:8443"); });
    Respuesta r = vacio.pedir("GET", "/api/bienvenida");
    QCOMPARE(r.estado, 200);
    QCOMPARE(r.objeto().value("primera_vez"), QJsonValue(true));
    QCOMPARE(r.objeto().value("direccion_segura").toString(), QStringLiteral("https://nas.casa.test:8443"));

    QCOMPARE(vacio.json("POST", "/api/sesion/primera", cuerpo("Ana", "ana@x.test", "12345678")).estado, 200);
    QCOMPARE(vacio.pedir("GET", "/api/bienvenida").objeto().value("primera_vez"), QJsonValue(false));

    Banco demo;
    r = demo.pedir("GET", "/api/bienvenida");
    QCOMPARE(r.objeto().value("primera_vez"), QJsonValue(false));
    QVERIFY(!r.objeto().contains("direccion_segura"));
}

// The passwords sit on either side of the limit: "12345678" has 8 characters and passes, "1234567"
// has 7 and fails. Surrounding spaces in the address are trimmed before it is judged, so one made
// only of spaces counts as empty and not as invalid.
void PruebaSesion::primeraCuenta_data()
{
    QTest::addColumn<QJsonObject>("enviado");
    QTest::addColumn<QString>("llegada");
    QTest::addColumn<int>("estado");
    QTest::addColumn<QString>("error");
    QTest::newRow("bien") << cuerpo("Ana", " ana@x.test ", "12345678") << "" << 200 << "";
    QTest::newRow("clave corta") << cuerpo("Ana", "ana@x.test", "1234567") << "" << 400 << "clave_corta";
    QTest::newRow("correo vacío") << cuerpo("Ana", "  ", "12345678") << "" << 400 << "usuario_vacio";
    QTest::newRow("correo malo") << cuerpo("Ana", "ana-sin-arroba", "12345678") << "" << 400 << "usuario_invalido";
    QTest::newRow("sin nombre") << QJsonObject{{"usuario", "a@x.test"}, {"clave", "12345678"}} << "" << 400 << "falta_dato";
    // The same kind of body as the accepted row, so only the arrival from outside can cause the
    // 403.
    QTest::newRow("desde afuera") << cuerpo("Ana", "ana@x.test", "12345678") << "afuera" << 403 << "solo_desde_la_casa";
}

void PruebaSesion::primeraCuenta()
{
    QFETCH(QJsonObject, enviado);
    QFETCH(QString, llegada);
    QFETCH(int, estado);
    QFETCH(QString, error);
    Banco banco(false);
    // Test requests come over loopback, which counts as home, so arriving from outside has to be
    // forced.
    banco.servidor().forzarLlegada(llegada);
    const Respuesta r = banco.json("POST", "/api/sesion/primera", enviado);
    QCOMPARE(r.estado, estado);
    QCOMPARE(r.error(), error);
    if (estado != 200)
        return;
    esSesion(r.objeto());
    const QJsonObject persona = r.objeto().value("persona").toObject();
    QCOMPARE(persona.value("rol").toString(), QStringLiteral("administrador"));
    // The address was sent with a space on each side and comes back without them.
    QCOMPARE(persona.value("usuario").toString(), QStringLiteral("ana@x.test"));
    QCOMPARE(r.objeto().value("nas").toString(), QStringLiteral("nas-demo"));
    // Only while there is none.
    const Respuesta otra = banco.json("POST", "/api/sesion/primera", cuerpo("Beto", "beto@x.test", "12345678"));
    QCOMPARE(otra.estado, 409);
    QCOMPARE(otra.error(), QStringLiteral("ya_hay_cuenta"));
}

// A wrong password and an unknown address must give the same status and code, or the answer would
// reveal which accounts exist. Letter case in the address does not matter, and a password sent as
// a number is refused, not converted to text.
void PruebaSesion::entrar_data()
{
    QTest::addColumn<QJsonObject>("enviado");
    QTest::addColumn<int>("estado");
    QTest::addColumn<QString>("error");
    QTest::newRow("bien") << QJsonObject{{"usuario", demo::usuarioAna}, {"clave", demo::claveAna}} << 200 << "";
    QTest::newRow("mayúsculas en el correo") << QJsonObject{{"usuario", "ANA@Casa.Test"}, {"clave", demo::claveAna}} << 200 << "";
    QTest::newRow("clave mala") << QJsonObject{{"usuario", demo::usuarioAna}, {"clave", "otra-clave"}} << 401 << "datos_incorrectos";
    QTest::newRow("nadie") << QJsonObject{{"usuario", "nadie@casa.test"}, {"clave", demo::claveAna}} << 401 << "datos_incorrectos";
    QTest::newRow("sin clave") << QJsonObject{{"usuario", demo::usuarioAna}} << 400 << "falta_dato";
    QTest::newRow("clave no texto") << QJsonObject{{"usuario", demo::usuarioAna}, {"clave", 12345678}} << 400 << "falta_dato";
}

void PruebaSesion::entrar()
{
    QFETCH(QJsonObject, enviado);
    QFETCH(int, estado);
    QFETCH(QString, error);
    Banco banco;
    const Respuesta r = banco.json("POST", "/api/sesion/entrar", enviado);
    QCOMPARE(r.estado, estado);
    QCOMPARE(r.error(), error);
    if (estado == 200) {
        esSesion(r.objeto());
        const QJsonObject persona = r.objeto().value("persona").toObject();
        QCOMPARE(persona.value("nombre").toString(), QString::fromUtf8(demo::nombreAna));
        QVERIFY(persona.value("id").toInt() > 0);
        QVERIFY(persona.contains("espacio"));
    }
}

// Five wrong passwords are answered with 401. The sixth attempt has the right password and still
// gets 429, so the limit is checked before the password. Ana signs in from the same machine, which
// shows that the block does not cover everyone at that address.
void PruebaSesion::demasiadosIntentos()
{
    Banco banco;
    for (int i = 0; i < 5; ++i)
        QCOMPARE(banco.json("POST", "/api/sesion/entrar", {{"usuario", demo::usuarioBeto}, {"clave", "mala"}}).estado, 401);
    const Respuesta r = banco.json("POST", "/api/sesion/entrar", {{"usuario", demo::usuarioBeto}, {"clave", demo::claveBeto}});
    QCOMPARE(r.estado, 429);
    QCOMPARE(r.error(), QStringLiteral("demasiados_intentos"));
    QVERIFY(!banco.entrar(demo::usuarioAna, demo::claveAna).isEmpty()); // others still sign in
}

// Each renewal returns a new pair and spends the token it was given. Presenting the spent token
// again fails.
void PruebaSesion::renovacionQueRota()
{
    Banco banco;
    const QJsonObject primera = banco.sesion(demo::usuarioBeto, demo::claveBeto);
    const QString vieja = primera.value("renovacion").toString();
    const Respuesta r = banco.json("POST", "/api/sesion/renovar", {{"renovacion", vieja}});
    QCOMPARE(r.estado, 200);
    esSesion(r.objeto());
    const QString nueva = r.objeto().value("renovacion").toString();
    QVERIFY(nueva != vieja);
    QVERIFY(r.objeto().value("acceso").toString() != primera.value("acceso").toString());
    QCOMPARE(banco.pedir("GET", "/api/yo", {}, r.objeto().value("acceso").toString()).estado, 200);

    const Respuesta usada = banco.json("POST", "/api/sesion/renovar", {{"renovacion", vieja}});
    QCOMPARE(usada.estado, 401);
    QCOMPARE(usada.error(), QStringLiteral("sesion_vencida"));
    QCOMPARE(banco.json("POST", "/api/sesion/renovar", {{"renovacion", "desconocida"}}).estado, 401);
    // Runs after the old token was presented a second time: that misuse must not cancel the
    // session that grew out of it.
    QCOMPARE(banco.json("POST", "/api/sesion/renovar", {{"renovacion", nueva}}).estado, 200);
}

// Signing out names only the renewal token, yet the access token of that session stops working at
// once instead of lasting until it expires. An unknown token also gets 200, so a client can sign
// out without handling a failure.
void PruebaSesion::salir()
{
    Banco banco;
    const QJsonObject s = banco.sesion(demo::usuarioBeto, demo::claveBeto);
    const QString acceso = s.value("acceso").toString();
    QCOMPARE(banco.json("POST", "/api/sesion/salir", {{"renovacion", s.value("renovacion")}}).estado, 200);
    QCOMPARE(banco.json("POST", "/api/sesion/renovar", {{"renovacion", s.value("renovacion")}}).estado, 401);
    QCOMPARE(banco.pedir("GET", "/api/yo", {}, acceso).estado, 401);
    QCOMPARE(banco.json("POST", "/api/sesion/salir", {{"renovacion", "nada"}}).estado, 200); // never fails
}

void PruebaSesion::yoYDirecciones()
{
    Banco banco(true, [](OpcionesServidor &o) {
        o.direcciones = {QStringLiteral("https://casa.ejemplo.ts.net"), QStringLiteral("http://192.168.1.20:8091")};
    });
    const QString acceso = banco.entrar(demo::usuarioBeto, demo::claveBeto);
    Respuesta r = banco.pedir("GET", "/api/yo", {}, acceso);
    QCOMPARE(r.estado, 200);
    QCOMPARE(r.objeto().value("usuario").toString(), QString::fromUtf8(demo::usuarioBeto));
    QCOMPARE(r.objeto().value("rol").toString(), QStringLiteral("usuario"));
    QCOMPARE(r.objeto().value("espacio").toString(), QStringLiteral("/homes/beto"));
    r = banco.pedir("GET", "/api/direcciones", {}, acceso);
    QCOMPARE(r.objeto().value("direcciones").toArray().size(), 2);
    // The addresses keep the order in which they were configured.
    QCOMPARE(r.objeto().value("direcciones").toArray().at(0).toString(), QStringLiteral("https://casa.ejemplo.ts.net"));

    // An empty token and an invented one get the same code, so a client needs a single reaction to
    // both: renew or sign in again.
    for (const QString &malo : {QString(), QStringLiteral("inventado")}) {
        r = banco.pedir("GET", "/api/yo", {}, malo);
        QCOMPARE(r.estado, 401);
        QCOMPARE(r.error(), QStringLiteral("sesion_vencida"));
    }
}

// The arrival and the NAS name can be changed while the server runs. Without a name, the nas
// member disappears from both the health answer and new sessions, instead of being sent empty.
void PruebaSesion::salud()
{
    Banco banco;
    Respuesta r = banco.pedir("GET", "/api/salud");
    QCOMPARE(r.estado, 200);
    QCOMPARE(r.objeto().value("estado").toString(), QStringLiteral("ok"));
    QCOMPARE(r.objeto().value("llegada").toString(), QStringLiteral("casa"));
    QCOMPARE(r.objeto().value("nas").toString(), QStringLiteral("nas-demo"));

    banco.servidor().forzarLlegada(QStringLiteral("tailscale"));
    banco.servidor().cambiarNas(QString());
    r = banco.pedir("GET", "/api/salud");
    QCOMPARE(r.objeto().value("llegada").toString(), QStringLiteral("tailscale"));
    QVERIFY(!r.objeto().contains("nas"));
    QVERIFY(!banco.sesion(demo::usuarioAna, demo::claveAna).contains("nas"));

    banco.servidor().cambiarNas(QStringLiteral("otro-nas"));
    QCOMPARE(banco.sesion(demo::usuarioAna, demo::claveAna).value("nas").toString(), QStringLiteral("otro-nas"));
    // Both changes count as faults, so one call restores the name and the arrival together.
    banco.servidor().limpiarFallas();
    r = banco.pedir("GET", "/api/salud");
    QCOMPARE(r.objeto().value("nas").toString(), QStringLiteral("nas-demo"));
    QCOMPARE(r.objeto().value("llegada").toString(), QStringLiteral("casa"));
}

void PruebaSesion::llegadaPorDireccion_data()
{
    QTest::addColumn<QString>("direccion");
    QTest::addColumn<QString>("llegada");
    QTest::newRow("loopback") << "127.0.0.1" << "casa";
    QTest::newRow("loopback v6") << "::1" << "casa";
    QTest::newRow("10/8") << "10.1.2.3" << "casa";
    QTest::newRow("172.16/12") << "172.31.255.1" << "casa";
    QTest::newRow("fuera de 172.16/12") << "172.32.0.1" << "afuera";
    QTest::newRow("192.168/16") << "192.168.1.20" << "casa";
    QTest::newRow("v4 en v6") << "::ffff:192.168.1.20" << "casa";
    QTest::newRow("tailscale") << "100.101.102.103" << "tailscale";
    QTest::newRow("borde de 100.64/10") << "100.128.0.1" << "afuera";
    // This address also lies in fd00::/8, the private range of the next row. The narrower
    // Tailscale prefix has to win, or it would be reported as home.
    QTest::newRow("tailscale v6") << "fd7a:115c:a1e0::1" << "tailscale";
    QTest::newRow("ula v6") << "fd00::1" << "casa";
    QTest::newRow("pública") << "8.8.8.8" << "afuera";
}

void PruebaSesion::llegadaPorDireccion()
{
    QFETCH(QString, direccion);
    QFETCH(QString, llegada);
    // The classification alone: no traffic leaves loopback.
    Fallas fallas(QStringLiteral("nas"));
    const Nucleo nucleo(OpcionesServidor{}, fallas);
    QCOMPARE(nucleo.llegadaDe(direccion), llegada);
}

void PruebaSesion::clavesGuardadasSinTexto()
{
    // Puts the default iteration count back in place of the one Banco uses, so that the saved file
    // shows what a server with default options writes.
    Banco banco(true, [](OpcionesServidor &o) { o.iteracionesClave = OpcionesServidor{}.iteracionesClave; });
    // Signing in first means that a session exists by the time the file is read; otherwise the
    // search for its tokens would prove nothing.
    const QJsonObject s = banco.sesion(demo::usuarioAna, demo::claveAna);
    QFile estado(banco.raiz() + QStringLiteral("/estado.json"));
    QVERIFY(estado.open(QIODevice::ReadOnly));
    const QByteArray texto = estado.readAll();
    // The space after the colon belongs to Qt's indented JSON; saving in compact form would break
    // this match.
    QVERIFY(texto.contains("\"iteraciones\": 210000"));
    for (const QByteArray &secreto : {QByteArray(demo::claveAna), QByteArray(demo::llaveAna),
                                     s.value("renovacion").toString().toUtf8(), s.value("acceso").toString().toUtf8()})
        QVERIFY2(!texto.contains(secreto), secreto.constData());
}

// Accounts and renewal tokens survive a restart, while access tokens do not. A client therefore
// sees one 401, renews, and goes on without asking for the password.
void PruebaSesion::reinicioConservaEstado()
{
    Banco banco;
    const QString ana = banco.entrar(demo::usuarioAna, demo::claveAna);
    QCOMPARE(banco.json("POST", "/api/personas", {{"nombre", "Dora"}, {"usuario", "dora@casa.test"}, {"clave", "clave-dora"},
                                                   {"rol", "usuario"}}, ana).estado, 200);
    const QString renovacion = banco.sesion(demo::usuarioBeto, demo::claveBeto).value("renovacion").toString();
    // The account and both sessions must exist before this point, as everything below checks what
    // was carried across.
    banco.reiniciar();
    QCOMPARE(banco.pedir("GET", "/api/yo", {}, ana).estado, 401); // access tokens live in memory only
    const Respuesta r = banco.json("POST", "/api/sesion/renovar", {{"renovacion", renovacion}});
    QCOMPARE(r.estado, 200);
    QVERIFY(!banco.entrar("dora@casa.test", "clave-dora").isEmpty());
    QCOMPARE(banco.pedir("GET", "/api/bienvenida").objeto().value("primera_vez"), QJsonValue(false));
}

// Four starts that must fail: a port in use, no root folder, a damaged state file, and demo data
// over existing files. In the last two the file is read back as well, because a refusal that had
// already overwritten it would be no protection.
void PruebaSesion::arranqueQueNoPuede()
{
    Banco banco;
    QTemporaryDir otra;
    OpcionesServidor mismoPuerto;
    // A usable root of its own, so the occupied port is the only thing left to fail on.
    mismoPuerto.raiz = otra.path();
    mismoPuerto.puerto = banco.servidor().puerto();
    ServidorPrueba segundo(mismoPuerto);
    QVERIFY(!segundo.arrancar());

    // The braces matter: with OpcionesServidor() in their place this line would declare a function
    // instead of a server.
    ServidorPrueba sinRaiz(OpcionesServidor{});
    QVERIFY(!sinRaiz.arrancar());

    OpcionesServidor estadoRoto;
    estadoRoto.raiz = otra.path();
    QFile estado(otra.path() + QStringLiteral("/estado.json"));
    QVERIFY(estado.open(QIODevice::WriteOnly));
    estado.write("{ no es json");
    // Closing flushes the text to disk before the server reads it, and lets the same QFile be
    // opened again for reading.
    estado.close();
    ServidorPrueba roto(estadoRoto);
    QVERIFY(!roto.arrancar()); // a damaged state is never overwritten with an empty one
    QVERIFY(estado.open(QIODevice::ReadOnly));
    QCOMPARE(estado.readAll(), QByteArray("{ no es json"));

    QTemporaryDir conArchivos;
    QVERIFY(QDir().mkpath(conArchivos.path() + QStringLiteral("/nas/Familia")));
    QFile propio(conArchivos.path() + QStringLiteral("/nas/Familia/Gastos.csv"));
    QVERIFY(propio.open(QIODevice::WriteOnly));
    propio.write("mío");
    propio.close();
    OpcionesServidor demoEncima;
    demoEncima.raiz = conArchivos.path();
    demoEncima.demo = true;
    // Unlike the damaged case there is no state file here; a file under nas/ is enough to stop the
    // demo.
    ServidorPrueba encima(demoEncima);
    QVERIFY(!encima.arrancar()); // the demo never writes over somebody's files
    QVERIFY(propio.open(QIODevice::ReadOnly));
    QCOMPARE(propio.readAll(), QByteArray("mío"));
}

void PruebaSesion::conTls()
{
    const QString datos = QStringLiteral(DATA_DIR "/servidor/");
    Banco banco(true, [&](OpcionesServidor &o) {
        // Here clave is the private key that belongs to the certificate, not a password.
        o.certificado = datos + QStringLiteral("certificado-localhost.pem");
        o.clave = datos + QStringLiteral("clave-localhost.pem");
    });
    QCOMPARE(banco.servidor().direccion().scheme(), QStringLiteral("https"));
    httplib::SSLClient cliente("127.0.0.1", banco.servidor().puerto());
    // The server's own certificate serves as the authority, so the client accepts it without any
    // change to the system's trusted list.
    cliente.set_ca_cert_path(qPrintable(datos + QStringLiteral("certificado-localhost.pem")));
    cliente.enable_server_certificate_verification(true);
    const auto r = cliente.Get("/api/salud");
    // With verification on, a rejected certificate gives no result at all. This check therefore
    // covers the handshake, and it must come before r is dereferenced.
    QVERIFY(r);
    QCOMPARE(r->status, 200);
    // Answers are compact JSON, with no space after the colon, unlike the saved state file.
    QVERIFY(QByteArray::fromStdString(r->body).contains("\"nas\":\"nas-demo\""));
}
