/*
 * Runs docs-cli commands against a local test server with demo data and checks exit codes, text,
 * JSON, files on disk and how many requests the server received. Commands of one test share a
 * storage name and a preferences file, so a login is seen by the commands after it, and by an app
 * session that sesionDeLaApp() opens over the same storage. Each test starts without accounts and
 * signs in by itself when it needs one. The server and its files last for the whole class, so
 * tests that create folders give them random names, and delays or other changes made to the server
 * must be undone by the test.
 */
#include "prueba_ordenes.h"

#include "archivos_de_prueba.h"
#include "corrida_cli.h"
#include "flujos_de_prueba.h"

#include "docs_cli.h"

#include "docs_ondrel/api/cliente_nas_docs.h"
#include "docs_ondrel/servicios/preferencias.h"
#include "entrada/almacen_plataforma.h"
#include "entrada/cuentas_nas.h"
#include "entrada/eventos_de_plataforma.h"
#include "entrada/pantallas/textos_de_entrar.h"
#include "entrada/sesion_nas.h"
#include "servidor_prueba/servidor.h"

#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSettings>
#include <QTest>
#include <QElapsedTimer>
#include <QTimer>
#include <QUuid>
#include <csignal>

using namespace Qt::StringLiterals;

namespace {

// The app as it starts: its session over the same storage.
std::unique_ptr<SesionNas> sesionDeLaApp(const QString &servicio, EventosDePlataforma *eventos)
{
    // The session gets the same kind of client and the same storage name as the commands, which is
    // what lets each side find the account the other one left. The caller keeps ownership of
    // eventos and must declare it before the session, so that it outlives it.
    OpcionesSesion opciones;
    opciones.fabrica = [](OpcionesCliente cliente) -> std::unique_ptr<ClienteNas> {
        return std::make_unique<ClienteNasDocs>(std::move(cliente));
    };
    opciones.almacen = std::make_shared<AlmacenPlataforma>(servicio);
    opciones.eventos = eventos;
    return std::make_unique<SesionNas>(std::move(opciones));
}

} // namespace

PruebaOrdenes::PruebaOrdenes() = default;
PruebaOrdenes::~PruebaOrdenes() = default;

// None of the three streams is a terminal here: a password is read from entrada and no progress
// bar is drawn. Tests that need a terminal build their own and call docsEn().
Corrida PruebaOrdenes::docs(const QStringList &argumentos, const QByteArray &entrada) const
{
    FlujosDePrueba flujos(entrada);
    Terminal terminal(flujos.entrada(), flujos.salida(), flujos.errores());
    return docsEn(terminal, flujos, argumentos);
}

Corrida PruebaOrdenes::docsEn(Terminal &terminal, const FlujosDePrueba &flujos, const QStringList &argumentos) const
{
    // The environment is built anew for each run, so the storage name and preferences.ini are what
    // carries an account from one command to the next.
    return EntornoDePrueba{m_servicio, m_trabajo->filePath(u"preferencias.ini"_s)}.correrEn(terminal, flujos, argumentos);
}

QString PruebaOrdenes::direccion() const
{
    // Includes the port the server is listening on, so it can be given to login as it is.
    return m_servidor->direccion().toString();
}

void PruebaOrdenes::initTestCase()
{
    // A skip here skips the whole class: signing in needs a place to keep the refresh token.
    if (!hayServicioSecreto())
        QSKIP("no Secret Service on the session bus (run inside dbus-run-session with gnome-keyring)");
    prueba::OpcionesServidor opciones;
    opciones.raiz = m_raiz.path();
    opciones.demo = true;
    m_servidor = std::make_unique<prueba::ServidorPrueba>(opciones);
    QVERIFY(m_servidor->arrancar());
}

void PruebaOrdenes::init()
{
    // With a new name for each test, accounts begins empty and nothing from an earlier run can be
    // mistaken for this one's.
    m_servicio = u"Docs pruebas cli "_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_trabajo = std::make_unique<QTemporaryDir>();
}

void PruebaOrdenes::cleanup()
{
    // What this test left in the Secret Service goes with it.
    EntornoDePrueba{m_servicio, {}}.borrarCuentas();
}

void PruebaOrdenes::cleanupTestCase()
{
    // The server ends here, before the object's members are destroyed.
    m_servidor.reset();
}

void PruebaOrdenes::sinCuentaNoHaySesion()
{
    const Corrida listar = docs({u"ls"_s, u"/Familia"_s});
    // Code 3 means that there is no usable session; the message tells how to get one.
    QCOMPARE(listar.codigo, 3);
    QCOMPARE(listar.errores, u"docs-cli: Not signed in. Sign in with: docs-cli login ADDRESS EMAIL\n"_s);

    const Corrida cuentas = docs({u"--json"_s, u"accounts"_s});
    // Listing accounts needs no session, so having none is an empty array and success, unlike ls
    // and logout.
    QCOMPARE(cuentas.codigo, 0);
    QVERIFY(cuentas.json().isArray());
    QVERIFY(cuentas.json().array().isEmpty());

    const Corrida salir = docs({u"--json"_s, u"logout"_s});
    QCOMPARE(salir.codigo, 3);
    QCOMPARE(salir.json().object().value(u"error"_s).toString(), u"sin_sesion"_s);
}

void PruebaOrdenes::entrarConClaveEquivocada()
{
    const Corrida corrida = docs({u"--json"_s, u"login"_s, direccion(), QString::fromLatin1(prueba::demo::usuarioAna)},
                                 "no-es-la-clave\n");
    // Code 5 is for requests that the NAS answered with a refusal, unlike 4, where no answer came.
    QCOMPARE(corrida.codigo, 5);
    const QJsonObject error = corrida.json().object();
    QCOMPARE(error.value(u"error"_s).toString(), u"datos_incorrectos"_s);
    QCOMPARE(error.value(u"mensaje"_s).toString(), u"The email or password doesn’t match."_s);
    QCOMPARE(error.value(u"salida"_s).toInt(), 5);
    // A failed login leaves no half-made account behind.
    QCOMPARE(docs({u"--json"_s, u"accounts"_s}).json().array().size(), 0);

    // With no input at all the command can't ask for a password and ends with 2, the code for a
    // command used wrongly.
    const Corrida sinClave = docs({u"login"_s, direccion(), QString::fromLatin1(prueba::demo::usuarioAna)});
    QCOMPARE(sinClave.codigo, 2);
    QCOMPARE(sinClave.errores, u"docs-cli: No password was given.\n"_s);
}

void PruebaOrdenes::entrarDondeNoContestaNadie()
{
    // A loopback port nobody listens on: bound, then closed.
    quint16 puerto = 0;
    {
        prueba::OpcionesServidor opciones;
        opciones.raiz = m_trabajo->filePath(u"vacio"_s);
        // This server lives only inside the block. Leaving it frees the port, while its number
        // stays in puerto for the login below.
        prueba::ServidorPrueba efimero(opciones);
        QVERIFY(efimero.arrancar());
        puerto = efimero.puerto();
    }
    // The password line is given as usual, so the failure comes from the connection and not from a
    // missing password.
    const Corrida corrida = docs({u"login"_s, u"http://127.0.0.1:%1"_s.arg(puerto), u"ana@casa.test"_s}, "x\n");
    QCOMPARE(corrida.codigo, 4);
    QCOMPARE(corrida.errores, u"docs-cli: The NAS doesn't respond at that address.\n"_s);
}

void PruebaOrdenes::puertoCeroNoEsDireccion_data()
{
    QTest::addColumn<QString>("direccion");
    // The same address with no scheme, with each scheme and with a final slash: port 0 has to be
    // rejected however it is written.
    QTest::newRow("sin esquema") << u"127.0.0.1:0"_s;
    QTest::newRow("http") << u"http://127.0.0.1:0"_s;
    QTest::newRow("https") << u"https://127.0.0.1:0/"_s;
}

void PruebaOrdenes::puertoCeroNoEsDireccion()
{
    QFETCH(QString, direccion);
    const Corrida corrida = docs({u"login"_s, direccion, u"ana@casa.test"_s}, "x\n");
    // Code 2 and not 4: the address itself is invalid, which is different from a NAS that doesn't
    // answer.
    QCOMPARE(corrida.codigo, 2);
    // The expected text comes from the app's own strings, so the command and the app keep saying
    // the same.
    QCOMPARE(corrida.errores, u"docs-cli: "_s + TextosDeEntrar::direccionInvalida() + u'\n');
}

void PruebaOrdenes::entrarLoVeLaApp()
{
    const QString clave = QString::fromLatin1(prueba::demo::claveAna);
    // The spaces around the email are deliberate; the account must come back with them removed.
    const Corrida entrar = docs({u"--json"_s, u"login"_s, direccion(), u"  ana@casa.test "_s},
                                clave.toUtf8() + '\n');
    QCOMPARE(entrar.codigo, 0);
    const QJsonObject cuenta = entrar.json().object();
    const QString id = cuenta.value(u"id"_s).toString();
    QCOMPARE(id.size(), 8);
    QCOMPARE(cuenta.value(u"servidor"_s).toString(), direccion());
    QCOMPARE(cuenta.value(u"usuario"_s).toString(), u"ana@casa.test"_s);
    QCOMPARE(cuenta.value(u"nombre"_s).toString(), QString::fromLatin1(prueba::demo::nombreAna));
    QCOMPARE(cuenta.value(u"rol"_s).toString(), u"administrador"_s);
    QCOMPARE(cuenta.value(u"activa"_s).toBool(), true);
    QCOMPARE(cuenta.value(u"sesion"_s).toBool(), true);

    const Corrida cuentas = docs({u"accounts"_s});
    QCOMPARE(cuentas.codigo, 0);
    // The asterisk marks the active account.
    QVERIFY2(cuentas.salida.contains(u"*  "_s + id + u"  Ana Demo <ana@casa.test>"_s), qPrintable(cuentas.salida));
    QCOMPARE(docs({u"ls"_s, u"/Familia"_s}).codigo, 0);

    // The refresh token is where the app keeps it, under the app's key ...
    AlmacenPlataforma almacen(m_servicio);
    // waitFor() runs the event loop until the read is done, so the test can stay an ordinary
    // function.
    const auto renovacion = QCoro::waitFor(almacen.leer(u"docs.renovacion@"_s + id));
    // The length matters for the search below: an empty or very short token would be found in
    // almost any file.
    QVERIFY(renovacion && renovacion->size() > 16);
    // ... and nowhere in clear: not in the preferences, not in the files of this run.
    QStringList carpetas{m_trabajo->path()};
    // The home folder is searched only when it is under the temporary folder, that is, when the
    // run was given a home of its own. A real home would be slow to read and isn't this run's.
    if (QDir::homePath().startsWith(QDir::tempPath()))
        carpetas.append(QDir::homePath());
    for (const QString &carpeta : carpetas) {
        // Hidden files are included, since settings and caches often live in them.
        for (QDirIterator it(carpeta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
            QFile archivo(it.next());
            if (!archivo.open(QIODevice::ReadOnly))
                continue;
            const QByteArray contenido = archivo.readAll();
            QVERIFY2(!contenido.contains(renovacion->toUtf8()), qPrintable(archivo.fileName()));
            QVERIFY2(!contenido.contains(clave.toUtf8()), qPrintable(archivo.fileName()));
        }
    }

    // The app, started afterwards over the same storage, opens that account signed in.
    EventosDePlataforma eventos;
    // Declared after eventos, so the session is destroyed first and never holds a dangling
    // pointer.
    const auto app = sesionDeLaApp(m_servicio, &eventos);
    QCoro::waitFor(app->arrancar());
    // Only arrancar() was called, with no password, so being signed in proves that the stored
    // token was enough.
    QCOMPARE(app->estado(), SesionNas::Estado::adentro);
    QCOMPARE(app->cuentas()->activa()->id(), id);
    QCOMPARE(app->persona()->usuario, u"ana@casa.test"_s);
}

void PruebaOrdenes::entrarEnLaAppLoVeLaLinea()
{
    {
        // Both objects are destroyed at the end of this block, so the command below depends on
        // what the app stored and not on its memory.
        EventosDePlataforma eventos;
        const auto app = sesionDeLaApp(m_servicio, &eventos);
        QCoro::waitFor(app->arrancar());
        QCoro::waitFor(app->entrar(m_servidor->direccion(), QString::fromLatin1(prueba::demo::usuarioBeto),
                                   QString::fromLatin1(prueba::demo::claveBeto)));
        QCOMPARE(app->estado(), SesionNas::Estado::adentro);
        // The app goes on with its session meanwhile; both keep working.
    }
    const Corrida lugares = docs({u"--json"_s, u"places"_s});
    QCOMPARE(lugares.codigo, 0);
    bool espacio = false;
    // One place of this type is enough; the others may be of any kind.
    for (const QJsonValue &lugar : lugares.json().array())
        espacio = espacio || lugar.toObject().value(u"tipo"_s).toString() == u"espacio"_s;
    QVERIFY2(espacio, qPrintable(lugares.salida));
}

void PruebaOrdenes::claveTecleadaSinEco()
{
    Pty pty;
    FlujosDePrueba flujos;
    // Input and errors are the terminal, where the prompt and the typing happen. The output stays
    // a plain stream, so the result can be read without the prompt mixed in.
    Terminal terminal(pty.terminal(), flujos.salida(), pty.terminal());
    // The typing is arranged before the run, because docsEn() returns only when the command has
    // ended.
    pty.teclearSinEcoTras("Password for ana@casa.test: ", QByteArray(prueba::demo::claveAna) + '\n');
    const Corrida corrida = docsEn(terminal, flujos, {u"login"_s, direccion(), u"ana@casa.test"_s});
    QCOMPARE(corrida.codigo, 0);
    QVERIFY(corrida.salida.startsWith(u"Signed in to 127.0.0.1 as Ana Demo <ana@casa.test>."_s));
    // Gives late terminal output time to arrive; without it the check that the password is absent
    // could pass too early.
    QTest::qWait(50);
    QVERIFY(pty.escrito().contains("Password for ana@casa.test: "));
    QVERIFY2(!pty.escrito().contains(prueba::demo::claveAna), pty.escrito().constData());
    // The command must turn echo back on, or the user's shell would be left typing blind.
    QVERIFY(pty.conEco());
}

void PruebaOrdenes::lugaresYCarpetaEnJson()
{
    QCOMPARE(docs({u"login"_s, direccion(), u"ana@casa.test"_s}, "demo-ana-1\n").codigo, 0);

    const Corrida lugares = docs({u"--json"_s, u"places"_s});
    QCOMPARE(lugares.codigo, 0);
    QVERIFY(!lugares.json().array().isEmpty());
    QStringList rutasDeLugares;
    for (const QJsonValue &valor : lugares.json().array()) {
        const QJsonObject lugar = valor.toObject();
        // keys() returns the names in alphabetical order, so the expected list is written that
        // way. The whole list is compared: a new field in the output has to be added here as well.
        QCOMPARE(lugar.keys(), (QStringList{u"de"_s, u"nombre"_s, u"ruta"_s, u"tipo"_s}));
        QVERIFY(QStringList({u"espacio"_s, u"casa"_s}).contains(lugar.value(u"tipo"_s).toString()));
        rutasDeLugares.append(lugar.value(u"ruta"_s).toString());
    }
    QVERIFY(rutasDeLugares.contains(u"/Familia"_s));

    // The final slash is deliberate: the path in the answer must come back without it.
    const Corrida carpeta = docs({u"--json"_s, u"ls"_s, u"/Familia/"_s});
    QCOMPARE(carpeta.codigo, 0);
    const QJsonObject contenido = carpeta.json().object();
    QCOMPARE(contenido.keys(), (QStringList{u"entradas"_s, u"escribible"_s, u"ruta"_s}));
    QCOMPARE(contenido.value(u"ruta"_s).toString(), u"/Familia"_s);
    QCOMPARE(contenido.value(u"escribible"_s).toBool(), true);
    const QJsonArray entradas = contenido.value(u"entradas"_s).toArray();
    QVERIFY(entradas.size() > 3);
    // Folders first, then by name, as the app sorts.
    QVERIFY(entradas.first().toObject().value(u"carpeta"_s).toBool());
    for (const QJsonValue &valor : entradas) {
        const QJsonObject entrada = valor.toObject();
        QCOMPARE(entrada.keys(), (QStringList{u"carpeta"_s, u"modificado"_s, u"nombre"_s, u"ruta"_s, u"tamano"_s, u"tipo"_s}));
        QVERIFY(entrada.value(u"ruta"_s).toString().startsWith(u"/Familia/"_s));
    }

    const Corrida texto = docs({u"ls"_s, u"/Familia"_s});
    // In plain text a folder is told apart by its final slash.
    QVERIFY2(texto.salida.contains(u"Muchas notas/\n"_s), qPrintable(texto.salida));
    QVERIFY2(texto.salida.contains(u" B  Vacío.txt\n"_s), qPrintable(texto.salida));
}

void PruebaOrdenes::cambiosConSusNumeros()
{
    QCOMPARE(docs({u"login"_s, direccion(), u"ana@casa.test"_s}, "demo-ana-1\n").codigo, 0);
    const QString id = docs({u"--json"_s, u"accounts"_s}).json().array().first().toObject().value(u"id"_s).toString();
    // The random number keeps this folder from meeting one left on the server by another test.
    const QString base = u"/Familia/cambios "_s + QString::number(QRandomGenerator::global()->generate());

    const Corrida crear = docs({u"--json"_s, u"mkdir"_s, base});
    QCOMPARE(crear.codigo, 0);
    QCOMPARE(crear.json().object().keys(), (QStringList{u"movimiento"_s, u"rutas"_s}));
    QCOMPARE(crear.json().object().value(u"rutas"_s).toArray().first().toString(), base);
    QCOMPARE(docs({u"mkdir"_s, base}).codigo, 5); // "ya_existe"

    const QString local = m_trabajo->filePath(u"nota.txt"_s);
    QFile nota(local);
    QVERIFY(nota.open(QIODevice::WriteOnly));
    nota.write("hola\n");
    nota.close();
    QCOMPARE(docs({u"put"_s, local, base}).codigo, 0);

    // The app's Recents know the file; they follow what the commands do to it.
    {
        // The block matters: QSettings writes its changes when destroyed, so the file is complete
        // before the next command opens it.
        Preferencias preferencias(std::make_unique<QSettings>(m_trabajo->filePath(u"preferencias.ini"_s), QSettings::IniFormat));
        preferencias.anotarReciente(id, Entrada(u"nota.txt"_s, base + u"/nota.txt"_s, false, 5));
    }
    // Opens the preferences file again on each call, so it sees what the last command wrote and
    // not a copy in memory.
    const auto recientes = [this, &id] {
        Preferencias preferencias(std::make_unique<QSettings>(m_trabajo->filePath(u"preferencias.ini"_s), QSettings::IniFormat));
        QStringList rutas;
        for (const Entrada &entrada : preferencias.recientes(id))
            rutas.append(entrada.ruta());
        return rutas;
    };

    // The spaces around the new name are removed by the command, as the returned path shows.
    const Corrida renombrar = docs({u"--json"_s, u"rename"_s, base + u"/nota.txt"_s, u" apunte.txt "_s});
    QCOMPARE(renombrar.codigo, 0);
    QCOMPARE(renombrar.json().object().value(u"rutas"_s).toArray().first().toString(), base + u"/apunte.txt"_s);
    QCOMPARE(recientes(), QStringList{base + u"/apunte.txt"_s});

    const Corrida copiar = docs({u"--json"_s, u"cp"_s, base + u"/apunte.txt"_s, u"/Fotos"_s});
    QCOMPARE(copiar.codigo, 0);
    // The exact name of the copy isn't assumed, since /Fotos may already hold one like it. The
    // path that the NAS returned is the one used from here on.
    const QString copia = copiar.json().object().value(u"rutas"_s).toArray().first().toString();
    QVERIFY(copia.startsWith(u"/Fotos/apunte"_s));
    // Copying leaves Recents alone: the original is still where it was and the copy hasn't been
    // opened.
    QCOMPARE(recientes(), QStringList{base + u"/apunte.txt"_s});

    QCOMPARE(docs({u"mkdir"_s, base + u"/adentro"_s}).codigo, 0);
    const Corrida mover = docs({u"mv"_s, base + u"/apunte.txt"_s, base + u"/adentro"_s});
    QCOMPARE(mover.codigo, 0);
    // The text output gives the old path and the new one, so the user sees where the file ended
    // up.
    QVERIFY2(mover.salida.startsWith(base + u"/apunte.txt -> "_s + base + u"/adentro/apunte.txt\n"_s),
             qPrintable(mover.salida));
    QCOMPARE(recientes(), QStringList{base + u"/adentro/apunte.txt"_s});

    // Both paths go in one command and come back under one number, so a single undo covers the
    // two.
    const Corrida eliminar = docs({u"rm"_s, base + u"/adentro/apunte.txt"_s, copia});
    QCOMPARE(eliminar.codigo, 0);
    // Matches the whole output from start to end and captures the number, which the undo below
    // then uses.
    static const QRegularExpression numero(u"^2 items deleted\\. Undo with: docs-cli undo (\\d+)\\n$"_s);
    const auto encontrado = numero.match(eliminar.salida);
    QVERIFY2(encontrado.hasMatch(), qPrintable(eliminar.salida));
    // The deleted file leaves Recents; the copy was never in it.
    QVERIFY(recientes().isEmpty());
    QVERIFY(!docs({u"ls"_s, base + u"/adentro"_s}).salida.contains(u"apunte.txt"_s));

    const Corrida deshacer = docs({u"--json"_s, u"undo"_s, encontrado.captured(1)});
    QCOMPARE(deshacer.codigo, 0);
    // The answer repeats the number that was undone.
    QCOMPARE(deshacer.json().object().value(u"movimiento"_s).toInteger(), encontrado.captured(1).toLongLong());
    QVERIFY(docs({u"ls"_s, base + u"/adentro"_s}).salida.contains(u"apunte.txt"_s));

    const Corrida uno = docs({u"--json"_s, u"rm"_s, base + u"/adentro"_s});
    QCOMPARE(uno.codigo, 0);
    QVERIFY(uno.json().object().value(u"movimiento"_s).isDouble());
    // The first 15 characters are exactly the sentence in the singular; what follows contains a
    // number that changes.
    QCOMPARE(docs({u"rm"_s, base}).salida.left(15), u"1 item deleted."_s);
}

void PruebaOrdenes::idaYVueltaDeVeinteMegas()
{
    QCOMPARE(docs({u"login"_s, direccion(), u"ana@casa.test"_s}, "demo-ana-1\n").codigo, 0);
    const QString carpeta = u"/Familia/veinte "_s + QString::number(QRandomGenerator::global()->generate());
    QCOMPARE(docs({u"mkdir"_s, carpeta}).codigo, 0);
    const QString original = m_trabajo->filePath(u"veinte.bin"_s);
    escribirAlAzar(original, 20 * 1024 * 1024);

    // Up with a terminal watching: the bar shows bytes, rate and time left, and ends at 100 %.
    Pty pty;
    FlujosDePrueba flujos;
    // The error stream is the terminal, so the bar is drawn there while the JSON result goes to a
    // plain stream and stays parseable.
    Terminal terminal(flujos.entrada(), flujos.salida(), pty.terminal());
    const Corrida subir = docsEn(terminal, flujos, {u"--json"_s, u"put"_s, original, carpeta});
    QCOMPARE(subir.codigo, 0);
    const QJsonObject subida = subir.json().object().value(u"subidas"_s).toArray().first().toObject();
    QCOMPARE(subida.value(u"estado"_s).toString(), u"lista"_s);
    QCOMPARE(subida.value(u"total"_s).toInteger(), 20 * 1024 * 1024);
    const QString ruta = subida.value(u"ruta"_s).toString();
    QCOMPARE(ruta, carpeta + u"/veinte.bin"_s);
    // Terminal output can lag behind the end of the command, so this check is retried. Once the
    // final 100 % has arrived, the earlier text checked below has too.
    QTRY_VERIFY(pty.escrito().contains("veinte.bin 100% ["));
    // 20 × 1024 × 1024 is 20 971 520 bytes, shown as 21.0 MB because sizes are in decimal units.
    QVERIFY(pty.escrito().contains(" MB / 21.0 MB"));
    QVERIFY(pty.escrito().contains("/s"));
    QVERIFY(pty.escrito().contains(" left"));

    // Down with nobody watching: no bar at all, only the result.
    const QString copia = m_trabajo->filePath(u"copia.bin"_s);
    const Corrida bajar = docs({u"get"_s, ruta, copia});
    QVERIFY2(bajar.codigo == 0, qPrintable(bajar.errores));
    QCOMPARE(bajar.errores, QString());
    QCOMPARE(bajar.salida, u"Saved "_s + QDir::toNativeSeparators(copia) + u'\n');
    // Comparing hashes covers the whole content, beyond the matching size.
    QCOMPARE(sha256(copia), sha256(original));

    // Into a folder, under its own name.
    const QString adentro = m_trabajo->filePath(u"aca"_s);
    QVERIFY(QDir().mkpath(adentro));
    // The target is a folder that already exists, so the file goes inside it and keeps its name
    // from the NAS.
    const Corrida bajarJson = docs({u"--json"_s, u"get"_s, ruta, adentro});
    QCOMPARE(bajarJson.codigo, 0);
    const QJsonObject archivo = bajarJson.json().object().value(u"archivos"_s).toArray().first().toObject();
    QCOMPARE(archivo.value(u"archivo"_s).toString(), QDir(adentro).filePath(u"veinte.bin"_s));
    QCOMPARE(archivo.value(u"tamano"_s).toInteger(), 20 * 1024 * 1024);
    QCOMPARE(sha256(QDir(adentro).filePath(u"veinte.bin"_s)), sha256(original));
}

void PruebaOrdenes::carpetasEnterasDeIdaYVuelta()
{
    QCOMPARE(docs({u"login"_s, direccion(), u"ana@casa.test"_s}, "demo-ana-1\n").codigo, 0);
    const QString destino = u"/Familia/arbol "_s + QString::number(QRandomGenerator::global()->generate());
    QCOMPARE(docs({u"mkdir"_s, destino}).codigo, 0);

    QDir trabajo(m_trabajo->path());
    QVERIFY(trabajo.mkpath(u"viaje/dia 1"_s));
    // An empty folder has no file to bring it along, so it arrives only if folders are created in
    // their own right.
    QVERIFY(trabajo.mkpath(u"viaje/vacia"_s));
    escribirAlAzar(trabajo.filePath(u"viaje/mapa.bin"_s), 300000);
    escribirAlAzar(trabajo.filePath(u"viaje/dia 1/foto.bin"_s), 9 * 1024 * 1024);
    // A name that starts with a dot is left out with a notice, and the command still ends with 0.
    escribirAlAzar(trabajo.filePath(u"viaje/.oculto"_s), 10);

    const Corrida subir = docs({u"put"_s, trabajo.filePath(u"viaje"_s), destino});
    QCOMPARE(subir.codigo, 0);
    QVERIFY2(subir.errores.contains(u".oculto: a name that starts with a dot can't be stored on the NAS."_s),
             qPrintable(subir.errores));
    // One arrow for each file sent, mapa.bin and foto.bin; the empty folder and the skipped file
    // print none.
    QCOMPARE(subir.salida.count(u" -> "_s), 2);

    // The folder vuelta doesn't exist yet, so it becomes the copy itself and viaje isn't repeated
    // inside it.
    const Corrida bajar = docs({u"get"_s, destino + u"/viaje"_s, m_trabajo->filePath(u"vuelta"_s)});
    QVERIFY2(bajar.codigo == 0, qPrintable(bajar.errores));
    QCOMPARE(sha256(trabajo.filePath(u"vuelta/dia 1/foto.bin"_s)), sha256(trabajo.filePath(u"viaje/dia 1/foto.bin"_s)));
    QCOMPARE(sha256(trabajo.filePath(u"vuelta/mapa.bin"_s)), sha256(trabajo.filePath(u"viaje/mapa.bin"_s)));
    QVERIFY(QFileInfo(trabajo.filePath(u"vuelta/vacia"_s)).isDir());
    QVERIFY(!QFileInfo::exists(trabajo.filePath(u"vuelta/.oculto"_s)));

    // A file is never saved over a folder, nor into a folder that is not there.
    QCOMPARE(docs({u"get"_s, destino + u"/viaje/mapa.bin"_s, trabajo.filePath(u"no/existe/mapa.bin"_s)}).codigo, 1);
    // A folder called mapa.bin takes the very name under which the download would be saved in
    // ocupado.
    QVERIFY(trabajo.mkpath(u"ocupado/mapa.bin"_s));
    const Corrida ocupado = docs({u"--json"_s, u"get"_s, destino + u"/viaje/mapa.bin"_s, trabajo.filePath(u"ocupado"_s)});
    QCOMPARE(ocupado.codigo, 1);
    QCOMPARE(ocupado.json().object().value(u"error"_s).toString(), u"destino_ocupado"_s);

    // A missing local file is a problem of this computer, code 1, and not a refusal by the NAS.
    QCOMPARE(docs({u"put"_s, trabajo.filePath(u"no-existe.txt"_s), destino}).codigo, 1);
}

void PruebaOrdenes::interrumpirNoDejaMedioArchivo_data()
{
    QTest::addColumn<int>("senal");
    // The three signals must end the command in the same way, with the same code and message.
    QTest::newRow("Ctrl+C") << SIGINT;
    QTest::newRow("terminar") << SIGTERM;
    QTest::newRow("terminal cerrada") << SIGHUP;
}

void PruebaOrdenes::interrumpirNoDejaMedioArchivo()
{
    QFETCH(int, senal);
    QCOMPARE(docs({u"login"_s, direccion(), u"ana@casa.test"_s}, "demo-ana-1\n").codigo, 0);
    const QString carpeta = u"/Familia/corte "_s + QString::number(QRandomGenerator::global()->generate());
    QCOMPARE(docs({u"mkdir"_s, carpeta}).codigo, 0);
    const QString original = m_trabajo->filePath(u"grande.bin"_s);
    escribirAlAzar(original, 12 * 1024 * 1024);
    QCOMPARE(docs({u"put"_s, original, carpeta}).codigo, 0);

    // Ctrl+C while the file is on its way down: the command ends with 130 and nothing is left.
    const QString destino = m_trabajo->filePath(u"corte"_s);
    QVERIFY(QDir().mkpath(destino));
    // Five seconds of delay keep the download waiting when the signal arrives at 700 ms, so the
    // interruption falls in the middle of the command and not after it.
    m_servidor->demora(5000, u"/api/docs/archivo"_s);
    // The timer fires from the event loop that runs while docs() is busy. The signal is raised in
    // this same process, so the command has to catch it or the whole test run would die.
    QTimer::singleShot(700, [senal] { ::raise(senal); });
    QElapsedTimer reloj;
    reloj.start();
    const Corrida bajar = docs({u"get"_s, carpeta + u"/grande.bin"_s, destino});
    // Withdrawn before the checks: a failed check returns at once, and the delay would then slow
    // down the following tests.
    m_servidor->limpiarFallas();
    QCOMPARE(bajar.codigo, 130);
    QCOMPARE(bajar.errores, u"docs-cli: Interrupted.\n"_s);
    // Below the 5000 ms of delay, which shows that the command didn't sit out the answer before
    // ending.
    QVERIFY(reloj.elapsed() < 4000);
    // Hidden entries are included because a partial download could be kept under a hidden name.
    QCOMPARE(QDir(destino).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    // The session is intact: the next command works.
    QCOMPARE(docs({u"ls"_s, carpeta}).codigo, 0);
}

void PruebaOrdenes::interrumpirUnaSubidaSoloLoDice()
{
    QCOMPARE(docs({u"login"_s, direccion(), u"ana@casa.test"_s}, "demo-ana-1\n").codigo, 0);
    const QString carpeta = u"/Familia/corte "_s + QString::number(QRandomGenerator::global()->generate());
    QCOMPARE(docs({u"mkdir"_s, carpeta}).codigo, 0);
    const QString original = m_trabajo->filePath(u"grande.bin"_s);
    escribirAlAzar(original, 12 * 1024 * 1024);

    // The delay is on the upload endpoint this time, so the signal at 700 ms finds the upload
    // unfinished.
    m_servidor->demora(5000, u"/api/docs/subida"_s);
    QTimer::singleShot(700, [] { ::raise(SIGINT); });
    const Corrida subir = docs({u"put"_s, original, carpeta});
    m_servidor->limpiarFallas();
    QCOMPARE(subir.codigo, 130);
    QCOMPARE(subir.errores, u"docs-cli: Interrupted.\n"_s);
    // Nothing on the output: an upload that was cut is never reported as made.
    QCOMPARE(subir.salida, QString());
}

void PruebaOrdenes::carpetaConEnlaceHaciaArribaTermina()
{
    QCOMPARE(docs({u"login"_s, direccion(), u"ana@casa.test"_s}, "demo-ana-1\n").codigo, 0);
    const QString nombre = u"enlace "_s + QString::number(QRandomGenerator::global()->generate());
    const QString carpeta = u"/Familia/"_s + nombre;
    QCOMPARE(docs({u"mkdir"_s, carpeta}).codigo, 0);
    QCOMPARE(docs({u"mkdir"_s, carpeta + u"/adentro"_s}).codigo, 0);
    // On the NAS's disk: links back up into the folder, and out of the served tree.
    const QString enDisco = m_raiz.filePath(u"nas/Familia/"_s + nombre + u"/adentro"_s);
    // The target is relative to adentro, so this link leads to the test folder that contains it, a
    // loop for anyone who follows it.
    QVERIFY(QFile::link(u".."_s, enDisco + u"/arriba"_s));
    // Two levels up from adentro is /Familia, from where the test folder can be reached again by
    // its name.
    QVERIFY(QFile::link(u"../.."_s, enDisco + u"/lugar"_s));
    // An absolute target, the server's root folder, which lies above the served nas tree.
    QVERIFY(QFile::link(m_raiz.path(), enDisco + u"/raiz"_s));

    const Corrida listado = docs({u"--json"_s, u"ls"_s, carpeta + u"/adentro"_s});
    QCOMPARE(listado.codigo, 0);
    // The three links are the only entries on disk, so an empty list means that the NAS shows none
    // of them.
    QCOMPARE(listado.json().object().value(u"entradas"_s).toArray().size(), 0);
    // Hiding the links isn't enough: a path written by hand that goes through one must be refused
    // as well.
    QCOMPARE(docs({u"ls"_s, carpeta + u"/adentro/arriba"_s}).codigo, 5);
    QCOMPARE(docs({u"ls"_s, carpeta + u"/adentro/lugar/"_s + nombre}).codigo, 5);

    const QString destino = m_trabajo->filePath(u"copia"_s);
    const Corrida bajar = docs({u"get"_s, carpeta, destino});
    QCOMPARE(bajar.codigo, 0);
    QCOMPARE(QDir(destino).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{u"adentro"_s});
    // The copy of adentro exists but is empty, so the download neither followed the links nor
    // recreated them.
    QCOMPARE(QDir(destino + u"/adentro"_s).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void PruebaOrdenes::lugaresSinPedidosDeMas()
{
    // Signing in learns the NAS's advertised addresses, for every later command.
    const int direccionesAntes = m_servidor->pedidosA(u"/api/direcciones"_s);
    QCOMPARE(docs({u"login"_s, direccion(), u"ana@casa.test"_s}, "demo-ana-1\n").codigo, 0);
    QCOMPARE(m_servidor->pedidosA(u"/api/direcciones"_s), direccionesAntes + 1);
    const QStringList caminos{u"/api/salud"_s, u"/api/bienvenida"_s, u"/api/sesion/renovar"_s, u"/api/direcciones"_s, u"/api/yo"_s,
                              u"/api/sesion"_s, u"/api/docs/lugares"_s};
    // The counts are taken after the login, so its requests don't add to those of the command
    // being measured.
    QMap<QString, int> antes;
    for (const QString &camino : caminos)
        antes.insert(camino, m_servidor->pedidosA(camino));
    QCOMPARE(docs({u"places"_s}).codigo, 0);
    QStringList hechos;
    int todos = 0;
    for (const QString &camino : caminos) {
        // Only the difference counts, since the server keeps adding up requests across commands.
        const int cuantos = m_servidor->pedidosA(camino) - antes.value(camino);
        todos += cuantos;
        // Endpoints without new requests are left out, so one that appears unexpectedly changes
        // the list and is named in the failure.
        if (cuantos)
            hechos.append(u"%1 x%2"_s.arg(camino).arg(cuantos));
    }
    qInfo().noquote() << "places:" << hechos.join(u", "_s);
    // What the protocol asks and nothing more: the identity check before the refresh token goes
    // out, the renewal, and the places. The person and the NAS's addresses were learnt at sign-in.
    QCOMPARE(hechos, QStringList({u"/api/salud x1"_s, u"/api/sesion/renovar x1"_s, u"/api/docs/lugares x1"_s}));
    // One request to each of the three endpoints; none is asked twice.
    QCOMPARE(todos, 3);
}

void PruebaOrdenes::elNasRechaza()
{
    QCOMPARE(docs({u"login"_s, direccion(), QString::fromLatin1(prueba::demo::usuarioCaro)},
                  QByteArray(prueba::demo::claveCaro) + '\n').codigo, 0);

    const Corrida noExiste = docs({u"--json"_s, u"rm"_s, u"/Familia/no hay tal cosa.txt"_s});
    QCOMPARE(noExiste.codigo, 5);
    // Compares the whole object, so an extra or missing field fails as well.
    QCOMPARE(noExiste.json().object(), (QJsonObject{{u"error"_s, u"no_existe"_s},
                                                   {u"mensaje"_s, u"It's no longer there: someone moved or deleted it."_s},
                                                   {u"salida"_s, 5}}));

    // A guest cannot put files into the household folder; nothing is sent.
    const QString local = m_trabajo->filePath(u"carta.txt"_s);
    QFile carta(local);
    QVERIFY(carta.open(QIODevice::WriteOnly));
    carta.write("hola");
    carta.close();
    // Taken before the command, so the check at the end shows that the refusal came without
    // sending any upload request.
    const int antes = m_servidor->pedidosA(u"/api/docs/subida"_s);
    const Corrida subir = docs({u"put"_s, local, u"/Familia"_s});
    QCOMPARE(subir.codigo, 5);
    QCOMPARE(subir.errores, u"docs-cli: You can't change this: it belongs to someone else or to the household.\n"_s);
    QCOMPARE(m_servidor->pedidosA(u"/api/docs/subida"_s), antes);
}

void PruebaOrdenes::sesionRevocadaSaleConTres()
{
    QCOMPARE(docs({u"login"_s, direccion(), QString::fromLatin1(prueba::demo::usuarioBeto)},
                  QByteArray(prueba::demo::claveBeto) + '\n').codigo, 0);
    const QString id = docs({u"--json"_s, u"accounts"_s}).json().array().first().toObject().value(u"id"_s).toString();
    // Revoked on the server only: this computer still holds its token and finds out when the next
    // command tries to use it.
    m_servidor->revocarSesiones(QString::fromLatin1(prueba::demo::usuarioBeto));

    const Corrida listar = docs({u"ls"_s, u"/Familia"_s});
    QCOMPARE(listar.codigo, 3);
    // The message gives the complete login command, with the address and email of that account,
    // ready to be copied.
    QCOMPARE(listar.errores, u"docs-cli: Your session on 127.0.0.1 expired. Sign in again with: docs-cli login "_s
                                 + direccion() + u" beto@casa.test\n"_s);
    // The dead token is gone from the secure storage; the account stays, without a session.
    QCOMPARE(QCoro::waitFor(AlmacenPlataforma(m_servicio).leer(u"docs.renovacion@"_s + id)), std::nullopt);
    const QJsonObject cuenta = docs({u"--json"_s, u"accounts"_s}).json().array().first().toObject();
    // Keeping the account without a session is what lets the user sign in again without adding it
    // anew.
    QCOMPARE(cuenta.value(u"sesion"_s).toBool(), false);
}

void PruebaOrdenes::usarOtraCuentaYSalir()
{
    const QString direccion = this->direccion();
    QCOMPARE(docs({u"login"_s, direccion, u"ana@casa.test"_s}, "demo-ana-1\n").codigo, 0);
    // The second login adds an account next to the first and makes it the active one, as the
    // checks below confirm.
    QCOMPARE(docs({u"login"_s, direccion, u"beto@casa.test"_s}, "demo-beto-1\n").codigo, 0);

    QJsonArray cuentas = docs({u"--json"_s, u"accounts"_s}).json().array();
    QCOMPARE(cuentas.size(), 2);
    QCOMPARE(cuentas.at(1).toObject().value(u"usuario"_s).toString(), u"beto@casa.test"_s);
    QVERIFY(cuentas.at(1).toObject().value(u"activa"_s).toBool());
    const QString ana = cuentas.at(0).toObject().value(u"id"_s).toString();

    // An email that matches no account is a wrong argument, code 2.
    QCOMPARE(docs({u"use"_s, u"nadie@casa.test"_s}).codigo, 2);
    // The email is matched without regard to upper or lower case; below, the same account is
    // chosen by its id.
    const Corrida usar = docs({u"--json"_s, u"use"_s, u"ANA@casa.test"_s});
    QCOMPARE(usar.codigo, 0);
    QCOMPARE(usar.json().object().value(u"id"_s).toString(), ana);
    QCOMPARE(docs({u"--json"_s, u"use"_s, ana}).codigo, 0);
    cuentas = docs({u"--json"_s, u"accounts"_s}).json().array();
    // Changing the active account moves the mark and leaves the order of the list as it was.
    QVERIFY(cuentas.at(0).toObject().value(u"activa"_s).toBool());

    const int salidas = m_servidor->pedidosA(u"/api/sesion/salir"_s);
    const Corrida salir = docs({u"--json"_s, u"logout"_s});
    QCOMPARE(salir.codigo, 0);
    QCOMPARE(salir.json().object().value(u"cuenta"_s).toObject().value(u"id"_s).toString(), ana);
    // When the active account signs out, the remaining one becomes active, and the answer says
    // which it is.
    QCOMPARE(salir.json().object().value(u"activa"_s).toObject().value(u"usuario"_s).toString(), u"beto@casa.test"_s);
    // The session ended on the NAS too, before the process ended.
    QCOMPARE(m_servidor->pedidosA(u"/api/sesion/salir"_s), salidas + 1);
    cuentas = docs({u"--json"_s, u"accounts"_s}).json().array();
    QCOMPARE(cuentas.size(), 1);
    // Signs out of the second account, so that the ls below finds none and ends with 3.
    QCOMPARE(docs({u"logout"_s}).codigo, 0);
    QCOMPARE(docs({u"ls"_s, u"/Familia"_s}).codigo, 3);
}

void PruebaOrdenes::sinConexionSaleConCuatro()
{
    QCOMPARE(docs({u"login"_s, direccion(), u"ana@casa.test"_s}, "demo-ana-1\n").codigo, 0);
    // Stops the server that the whole class shares, and it is started only in initTestCase(), so a
    // test that needs it has to run before this one.
    m_servidor->parar();
    const Corrida corrida = docs({u"--json"_s, u"ls"_s, u"/Familia"_s});
    QCOMPARE(corrida.codigo, 4);
    QCOMPARE(corrida.json().object().value(u"error"_s).toString(), u"sin_conexion"_s);
    // With --json the readable message still goes to the error stream, while the output carries
    // only the JSON.
    QCOMPARE(corrida.errores, u"docs-cli: Can't reach the NAS. Try again in a while.\n"_s);
    // No connection does not end the session: the account keeps its token.
    const QJsonObject cuenta = docs({u"--json"_s, u"accounts"_s}).json().array().first().toObject();
    QCOMPARE(cuenta.value(u"sesion"_s).toBool(), true);
}
