/*
 * Runs docs-cli commands against a test server on which a test replaces the answer for one
 * endpoint and path, then checks the exit code, the printed text and the files left on disk. The
 * server starts once for the class. Before each test, init() makes a new storage name and work
 * folder, lists the hostile folder inside /Familia and signs in, so a test body begins with a
 * session. A test usually registers a listing with tomar(), then the downloads of its entries,
 * runs a command through docs() and inspects the Corrida it returns. cleanup() withdraws the
 * replaced answers and puts back the client's wait, so tests don't depend on each other's answers.
 */
#include "prueba_hostil.h"

#include "flujos_de_prueba.h"
#include "servidor_hostil.h"

#include "docs_ondrel/api/cliente_nas_docs.h"
#include "servidor_prueba/servidor.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <QUuid>

#include <zlib.h>

#include <chrono>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// The tests list or download from this path, and init() makes it appear in the listing of
// /Familia.
const QString carpetaHostil = u"/Familia/Hostil"_s;

using Respuesta = prueba::ServidorHostil::Respuesta;

// The JSON is rendered once, here, and the handler keeps its own copy: it runs later, when the
// request arrives, and by then the arguments may be gone.
Respuesta listar(const QString &ruta, const QJsonArray &entradas)
{
    const std::string cuerpo = prueba::ServidorHostil::listado(ruta, entradas);
    return [cuerpo](const httplib::Request &, httplib::Response &respuesta) {
        respuesta.set_content(cuerpo, "application/json");
    };
}

// `bytes` zeros, gzip-compressed.
std::string bombaGzip(size_t bytes)
{
    // Zeroed fields also leave the allocator pointers null, which makes zlib use its own
    // allocator.
    z_stream flujo{};
    // 15 is the largest window and the added 16 asks for a gzip wrapper instead of a zlib one, to
    // agree with the Content-Encoding header sent with this body.
    deflateInit2(&flujo, 9, Z_DEFLATED, 16 + 15, 9, Z_DEFAULT_STRATEGY);
    const std::string ceros(1 << 20, '\0');
    std::string salida;
    char trozo[1 << 16];
    // Input goes in as whole blocks of 1 MiB, so a size that isn't a multiple is rounded up. For
    // 256 MiB there are 256 rounds; in the last, 255 MiB are done, 255 + 1 reaches 256, and
    // Z_FINISH closes the stream. With zero bytes the loop doesn't run and the result is empty.
    for (size_t hechos = 0; hechos < bytes; hechos += ceros.size()) {
        // The cast is needed because next_in may be declared without const; deflate only reads
        // from it, so the same block of zeros serves for every round.
        flujo.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(ceros.data()));
        flujo.avail_in = uInt(ceros.size());
        const int fin = hechos + ceros.size() >= bytes ? Z_FINISH : Z_NO_FLUSH;
        // A full output buffer means deflate may have more to hand over, so it is called again
        // until it leaves room. Stopping earlier would lose compressed bytes.
        do {
            flujo.next_out = reinterpret_cast<Bytef *>(trozo);
            flujo.avail_out = sizeof trozo;
            deflate(&flujo, fin);
            salida.append(trozo, sizeof trozo - flujo.avail_out);
        } while (flujo.avail_out == 0);
    }
    deflateEnd(&flujo);
    return salida;
}

} // namespace

// Constructor and destructor are defined here, where ServidorHostil is a complete type; the header
// only declares it, and the unique_ptr needs the whole type to delete it.
PruebaHostil::PruebaHostil() = default;
PruebaHostil::~PruebaHostil() = default;

// Runs one command with plain streams instead of a terminal. The bytes in entrada are what the
// command reads as its input, such as the password line that init() gives to login.
Corrida PruebaHostil::docs(const QStringList &argumentos, const QByteArray &entrada) const
{
    FlujosDePrueba flujos(entrada);
    Terminal terminal(flujos.entrada(), flujos.salida(), flujos.errores());
    return docsEn(terminal, flujos, argumentos);
}

// Every run of a test gets the same storage name and the same preferences file. That is how the
// login made in init() is still there for the commands that follow.
Corrida PruebaHostil::docsEn(Terminal &terminal, const FlujosDePrueba &flujos, const QStringList &argumentos) const
{
    return EntornoDePrueba{m_servicio, m_trabajo->filePath(u"preferencias.ini"_s)}.correrEn(terminal, flujos, argumentos);
}

// Walks every level and includes hidden and system entries, so a leftover partial file would show
// up. Folders count as entries too, and the sorted result can be compared with a literal list.
QStringList PruebaHostil::contenido(const QString &carpeta)
{
    QStringList rutas;
    for (QDirIterator it(carpeta, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        rutas.append(QDir(carpeta).relativeFilePath(it.next()));
    rutas.sort();
    return rutas;
}

void PruebaHostil::initTestCase()
{
    // A skip in initTestCase() skips every test of the class, since without a secret store no
    // login could be kept.
    if (!hayServicioSecreto())
        QSKIP("no Secret Service on the session bus (run inside dbus-run-session with gnome-keyring)");
    prueba::OpcionesServidor opciones;
    opciones.raiz = m_raiz.path();
    opciones.demo = true;
    m_servidor = std::make_unique<prueba::ServidorHostil>(opciones);
    QVERIFY(m_servidor->arrancar());
}

void PruebaHostil::init()
{
    // A new UUID for each test keeps its accounts apart from those of other tests and of earlier
    // runs.
    m_servicio = u"Docs pruebas hostiles "_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Assigning the new folder deletes the one of the previous test with all its content.
    m_trabajo = std::make_unique<QTemporaryDir>();
    // The hostile folder, as the household folder lists it.
    m_servidor->tomar(u"/api/docs/carpeta"_s, u"/Familia"_s,
                      listar(u"/Familia"_s, {prueba::ServidorHostil::entrada(u"Hostil"_s, carpetaHostil, true)}));
    // The password goes in as a line of input, ended by a line break, and not as an argument.
    const Corrida entrar = docs({u"login"_s, m_servidor->direccion().toString(), QString::fromLatin1(prueba::demo::usuarioAna)},
                                QByteArray(prueba::demo::claveAna) + '\n');
    // When this check fails inside init(), Qt Test doesn't run the test body, so no test goes on
    // without a session.
    QVERIFY2(entrar.codigo == 0, qPrintable(entrar.errores));
}

void PruebaHostil::cleanup()
{
    m_servidor->soltarTodo();
    // The wait is static and so shared by the whole process. It is put back here and not at the
    // end of bajadaQueMiente(), because a failed check returns from the test at once.
    ClienteNasDocs::esperaSinDatos = std::chrono::milliseconds(30000);
    EntornoDePrueba{m_servicio, {}}.borrarCuentas();
}

void PruebaHostil::cleanupTestCase()
{
    // m_servidor is declared before m_raiz and would be destroyed after it. Resetting it here ends
    // the server while its root folder still exists.
    m_servidor.reset();
}

void PruebaHostil::nombresConSecuenciasSeVenEscapados()
{
    // The names try, in order, to set the window title, to clear the screen and turn the text red,
    // to forge a second listing line with a line break, and to start a sequence with U+009B, the
    // one-character form of ESC [.
    const QStringList nombres{u"\x1b]0;pwned\x07titulo.txt"_s, u"\x1b[2J\x1b[31mrojo.txt"_s,
                              u"real.txt\n2 mar  1 GB  falso.txt"_s, u"\u009b31mc1.txt"_s};
    QJsonArray entradas;
    for (const QString &nombre : nombres)
        entradas.append(prueba::ServidorHostil::entrada(nombre, carpetaHostil + u'/' + nombre, false, 10));
    m_servidor->tomar(u"/api/docs/carpeta"_s, carpetaHostil, listar(carpetaHostil, entradas));

    const Corrida listado = docs({u"ls"_s, carpetaHostil});
    QCOMPARE(listado.codigo, 0);
    // Only the line break and printable characters may come out: the check rejects the rest below
    // 0x20, 0x7f, and the range 0x80 to 0x9f where U+009B falls.
    for (const QChar c : listado.salida)
        QVERIFY2(c == u'\n' || (c.unicode() >= 0x20 && c.unicode() != 0x7f && !(c.unicode() >= 0x80 && c.unicode() <= 0x9f)),
                 qPrintable(listado.salida));
    // One line per entry: no line forged by a name.
    QCOMPARE(listado.salida.count(u'\n'), nombres.size());
    // Control characters are shown as a backslash and three octal digits: ESC is 27, octal 033,
    // and BEL is 7, octal 007.
    QVERIFY2(listado.salida.contains(u"\\033]0;pwned\\007titulo.txt\n"_s), qPrintable(listado.salida));
    // The line break is 10, octal 012, and the 2 after it belongs to the name, hence \0122.
    QVERIFY2(listado.salida.contains(u"real.txt\\0122 mar  1 GB  falso.txt\n"_s), qPrintable(listado.salida));

    // A program reading --json gets the names exactly as the NAS has them.
    const Corrida json = docs({u"--json"_s, u"ls"_s, carpetaHostil});
    QCOMPARE(json.codigo, 0);
    QStringList enJson;
    for (const QJsonValue &entrada : json.json().object().value(u"entradas"_s).toArray())
        enJson.append(entrada.toObject().value(u"nombre"_s).toString());
    QStringList esperados = nombres;
    // Both lists are sorted the same way because only the names matter here, not the order in
    // which the command gives them.
    esperados.sort(Qt::CaseInsensitive);
    enJson.sort(Qt::CaseInsensitive);
    QCOMPARE(enJson, esperados);
}

void PruebaHostil::carpetaQueSeContieneTermina()
{
    // The folder lists itself, and a folder that lists the one above it.
    const QString abajo = carpetaHostil + u"/abajo"_s;
    m_servidor->tomar(u"/api/docs/carpeta"_s, carpetaHostil,
                      listar(carpetaHostil, {prueba::ServidorHostil::entrada(u"Hostil"_s, carpetaHostil, true),
                                             prueba::ServidorHostil::entrada(u"abajo"_s, abajo, true),
                                             prueba::ServidorHostil::entrada(u"a.txt"_s, carpetaHostil + u"/a.txt"_s, false, 4)}));
    m_servidor->tomar(u"/api/docs/carpeta"_s, abajo,
                      listar(abajo, {prueba::ServidorHostil::entrada(u"arriba"_s, carpetaHostil, true),
                                     prueba::ServidorHostil::entrada(u"otra"_s, u"/Familia"_s, true)}));
    m_servidor->tomar(u"/api/docs/archivo"_s, carpetaHostil + u"/a.txt"_s,
                      [](const httplib::Request &, httplib::Response &respuesta) {
                          respuesta.set_content("hola", "text/plain");
                      });

    const QString destino = m_trabajo->filePath(u"copia"_s);
    const Corrida bajar = docs({u"get"_s, carpetaHostil, destino});
    QCOMPARE(bajar.codigo, 0);
    // The file and the folder that is truly below are copied; abajo stays empty because both of
    // its entries point to folders above it.
    QCOMPARE(contenido(destino), (QStringList{u"a.txt"_s, u"abajo"_s}));
    // Three entries are left out: Hostil inside itself, arriba, which leads back to Hostil, and
    // otra, which leads to /Familia above it.
    QCOMPARE(bajar.errores.count(u"which would never end"_s), 3);
    QVERIFY2(bajar.errores.contains(u"Left out /Familia/Hostil: the NAS lists it inside /Familia/Hostil,"_s),
             qPrintable(bajar.errores));
    // A single download shows that the walk didn't pass through the folder again.
    QCOMPARE(m_servidor->pedidosA(u"/api/docs/archivo"_s), 1);
}

void PruebaHostil::nombresQueChocanNoSePisan()
{
    // These names can't be used as they are, or meet another once changed: a/b.txt becomes
    // a_b.txt, which the next entry already has as its real name, so that one is saved as a_b
    // (2).txt.
    const QStringList nombres{u"."_s, u".."_s, QString(), u"a/b.txt"_s, u"a_b.txt"_s, u"../../fuera.txt"_s};
    QJsonArray entradas;
    for (qsizetype i = 0; i < nombres.size(); ++i) {
        // The NAS path is a plain n0 to n5, independent of the name, so each entry can be
        // downloaded and only its local name is in dispute.
        const QString ruta = carpetaHostil + u"/n"_s + QString::number(i);
        entradas.append(prueba::ServidorHostil::entrada(nombres.at(i), ruta, false, 2));
        // Each body is the entry's own number and a line break, 2 bytes as listed. Two entries
        // saved over each other would leave fewer distinct contents.
        const std::string cuerpo = QString::number(i).toStdString() + "\n";
        m_servidor->tomar(u"/api/docs/archivo"_s, ruta, [cuerpo](const httplib::Request &, httplib::Response &respuesta) {
            respuesta.set_content(cuerpo, "text/plain");
        });
    }
    m_servidor->tomar(u"/api/docs/carpeta"_s, carpetaHostil, listar(carpetaHostil, entradas));

    const QString afuera = m_trabajo->filePath(u"afuera"_s);
    // The target sits one level below afuera, so that a file escaping through .. lands where
    // contenido(afuera) can see it.
    const QString destino = afuera + u"/copia"_s;
    QVERIFY(QDir().mkpath(afuera));
    const Corrida bajar = docs({u"--json"_s, u"get"_s, carpetaHostil, destino});
    QCOMPARE(bajar.codigo, 0);
    // Every entry has a file of its own, each with its own bytes, all inside the target.
    const QJsonArray archivos = bajar.json().object().value(u"archivos"_s).toArray();
    QCOMPARE(archivos.size(), nombres.size());
    QSet<QString> locales;
    QSet<QByteArray> contenidos;
    for (const QJsonValue &archivo : archivos) {
        const QString local = archivo.toObject().value(u"archivo"_s).toString();
        // The parent must be the target itself, not merely some folder below it.
        QCOMPARE(QFileInfo(local).absolutePath(), destino);
        locales.insert(local);
        QFile leido(local);
        QVERIFY(leido.open(QIODevice::ReadOnly));
        contenidos.insert(leido.readAll());
    }
    QCOMPARE(locales.size(), nombres.size());
    QCOMPARE(contenidos.size(), nombres.size());
    // Six files plus the folder copia itself make 7 entries.
    QCOMPARE(contenido(afuera).size(), nombres.size() + 1);
    // What was renamed is said.
    QVERIFY2(bajar.errores.contains(u"/Familia/Hostil/n4 is saved as "_s + destino + u"/a_b (2).txt"_s), qPrintable(bajar.errores));
}

// sync leaves out, and names, every entry whose name cannot be a file of the target folder as it
// is, the same name twice, and folders listed where they are not; nothing lands outside the target.
void PruebaHostil::sincronizarSoloLoQueCabe()
{
    // Of these nine names only bien.txt can be synced. The 300-character one is too long for a
    // file name, and neither of the two doble.txt is taken, since nothing tells which one should
    // win.
    const QStringList nombres{u".."_s, QString(), u"a/b.txt"_s, u"../../fuera.txt"_s, u"\x1b[2Jrojo.txt"_s,
                              QString(300, u'x'), u"doble.txt"_s, u"doble.txt"_s, u"bien.txt"_s};
    QJsonArray entradas{prueba::ServidorHostil::entrada(u"Hostil"_s, carpetaHostil, true),
                        prueba::ServidorHostil::entrada(u"otra"_s, u"/Familia"_s, true)};
    for (qsizetype i = 0; i < nombres.size(); ++i) {
        const QString ruta = carpetaHostil + u"/n"_s + QString::number(i);
        entradas.append(prueba::ServidorHostil::entrada(nombres.at(i), ruta, false, 2));
        const std::string cuerpo = QString::number(i).toStdString() + "\n";
        m_servidor->tomar(u"/api/docs/archivo"_s, ruta, [cuerpo](const httplib::Request &, httplib::Response &respuesta) {
            respuesta.set_content(cuerpo, "text/plain");
        });
    }
    m_servidor->tomar(u"/api/docs/carpeta"_s, carpetaHostil, listar(carpetaHostil, entradas));

    const QString afuera = m_trabajo->filePath(u"afuera"_s);
    const QString destino = afuera + u"/copia"_s;
    QVERIFY(QDir().mkpath(afuera));
    // The count before the run is subtracted later, so requests made by earlier tests don't
    // matter.
    const int bajadas = m_servidor->pedidosA(u"/api/docs/archivo"_s);
    const Corrida sincronia = docs({u"sync"_s, carpetaHostil, destino});
    // The exit code is 1 although one file was synced: a sync that leaves anything out isn't a
    // full success.
    QCOMPARE(sincronia.codigo, 1);
    QCOMPARE(contenido(afuera), (QStringList{u"copia"_s, u"copia/bien.txt"_s}));
    QCOMPARE(m_servidor->pedidosA(u"/api/docs/archivo"_s) - bajadas, 1);
    // Eleven entries are listed, two folders and nine files; without bien.txt that leaves 10.
    QVERIFY2(sincronia.errores.contains(u"Not synced (10):"_s), qPrintable(sincronia.errores));
    QVERIFY2(sincronia.errores.contains(u"Left out \\033[2Jrojo.txt: its name can't be used on this computer."_s),
             qPrintable(sincronia.errores));
    QVERIFY2(sincronia.errores.contains(u"Left out Hostil: the NAS lists /Familia/Hostil inside /Familia/Hostil, where it is not."_s),
             qPrintable(sincronia.errores));
    QVERIFY2(!sincronia.errores.contains(u'\x1b'), qPrintable(sincronia.errores));
}

void PruebaHostil::nombreLargoNoDetieneLaCarpeta()
{
    // 10004 bytes with the extension, far more than a file name can hold.
    const QString largo = QString(10000, u'x') + u".pdf"_s;
    const QString medio = QString(290, u'y') + u".txt"_s; // 294 bytes: over the limit of one name
    QJsonArray entradas;
    int i = 0;
    for (const QString &nombre : {largo, medio, u"corto.txt"_s}) {
        // The path stays short, e0 to e2, so the length is tested in the name alone and not in the
        // request.
        const QString ruta = carpetaHostil + u"/e"_s + QString::number(i++);
        entradas.append(prueba::ServidorHostil::entrada(nombre, ruta, false, 3));
        m_servidor->tomar(u"/api/docs/archivo"_s, ruta, [](const httplib::Request &, httplib::Response &respuesta) {
            respuesta.set_content("abc", "text/plain");
        });
    }
    m_servidor->tomar(u"/api/docs/carpeta"_s, carpetaHostil, listar(carpetaHostil, entradas));

    const QString destino = m_trabajo->filePath(u"copia"_s);
    const Corrida bajar = docs({u"get"_s, carpetaHostil, destino});
    QCOMPARE(bajar.codigo, 0);
    const QStringList guardados = contenido(destino);
    QCOMPARE(guardados.size(), 3);
    QVERIFY(guardados.contains(u"corto.txt"_s));
    // The limit is counted in bytes of UTF-8 and not in characters.
    for (const QString &nombre : guardados)
        QVERIFY(nombre.toUtf8().size() <= 255);
    // The name is cut before its extension, so the file still ends in .pdf and opens as what it
    // is.
    QCOMPARE(guardados.filter(QRegularExpression(u"^x+\\.pdf$"_s)).size(), 1);
    QCOMPARE(guardados.filter(QRegularExpression(u"^y+\\.txt$"_s)).size(), 1);

    // Listed, the whole name shows.
    const Corrida listado = docs({u"ls"_s, carpetaHostil});
    QCOMPARE(listado.codigo, 0);
    QVERIFY(listado.salida.contains(largo));
}

void PruebaHostil::bajadaQueMiente_data()
{
    QTest::addColumn<QString>("caso");
    // A double, as JSON numbers are, which lets a row list a negative size or one close to the top
    // of a 64-bit integer.
    QTest::addColumn<double>("tamano");
    QTest::addColumn<int>("codigo");
    // Whatever the listing says of the size, the answer decides.
    QTest::newRow("largo que miente") << u"corta"_s << 1000.0 << 4;
    QTest::newRow("cuerpo sin fin") << u"sin fin"_s << 10.0 << 4;
    QTest::newRow("bomba gzip") << u"bomba"_s << 1000.0 << 1; // a body that cannot be read
    QTest::newRow("redirección") << u"redirige"_s << 10.0 << 5;
    // The last two rows reuse the short body with sizes no file can have; the code must still come
    // from the broken transfer, 4.
    QTest::newRow("tamaño negativo") << u"corta"_s << -5.0 << 4;
    QTest::newRow("tamaño enorme") << u"corta"_s << 9.0e18 << 4;
}

void PruebaHostil::bajadaQueMiente()
{
    QFETCH(QString, caso);
    QFETCH(double, tamano);
    // One second instead of the usual wait, so the endless body is given up before its handler
    // wakes after five.
    ClienteNasDocs::esperaSinDatos = std::chrono::milliseconds(1000);
    const QString ruta = carpetaHostil + u"/dato.bin"_s;
    m_servidor->tomar(u"/api/docs/carpeta"_s, carpetaHostil,
                      listar(carpetaHostil, {prueba::ServidorHostil::entrada(u"dato.bin"_s, ruta, false, tamano)}));
    Respuesta respuesta;
    if (caso == u"corta"_s) {
        respuesta = [](const httplib::Request &, httplib::Response &r) {
            // The answer announces 1000 bytes, the same as the first row's listing, yet only 10
            // are sent before the provider gives up.
            r.set_content_provider(1000, "application/octet-stream", [](size_t, size_t, httplib::DataSink &sink) {
                sink.write("0123456789", 10);
                return false; // the connection closes 990 bytes short
            });
        };
    } else if (caso == u"sin fin"_s) {
        respuesta = [](const httplib::Request &, httplib::Response &r) {
            // A first piece, then nothing more and no end, for longer than the client waits.
            r.set_chunked_content_provider("application/octet-stream", [](size_t desde, httplib::DataSink &sink) {
                // The offset is 0 only on the first call, so the 16 bytes are sent once and the
                // next call stalls.
                if (desde == 0)
                    return sink.write("0123456789abcdef", 16);
                std::this_thread::sleep_for(std::chrono::seconds(5));
                return false;
            });
        };
    } else if (caso == u"bomba"_s) {
        // 256 MiB of zeros before compression. The shared pointer lets copies of the handler share
        // one compressed string.
        const auto bomba = std::make_shared<std::string>(bombaGzip(size_t(256) << 20));
        respuesta = [bomba](const httplib::Request &, httplib::Response &r) {
            r.set_header("Content-Encoding", "gzip");
            r.set_content(*bomba, "application/octet-stream");
        };
    } else {
        // The redirect leads to a path on the real server behind this one. Code 5 in this row
        // shows that the command reports the redirect as a refusal instead of saving what it leads
        // to.
        const QString otro = m_servidor->real().direccion().toString() + u"/api/docs/archivo?ruta=%2FFamilia%2FVac%C3%ADo.txt"_s;
        respuesta = [otro](const httplib::Request &, httplib::Response &r) {
            r.status = 302;
            r.set_header("Location", otro.toStdString());
        };
    }
    m_servidor->tomar(u"/api/docs/archivo"_s, ruta, respuesta);

    const QString afuera = m_trabajo->filePath(u"afuera"_s);
    const QString destino = afuera + u"/copia"_s;
    QVERIFY(QDir().mkpath(afuera));
    const Corrida bajar = docs({u"--json"_s, u"get"_s, carpetaHostil, destino});
    QFETCH(int, codigo);
    QVERIFY2(bajar.codigo == codigo, qPrintable(QString::number(bajar.codigo) + u' ' + bajar.errores));
    const QJsonObject error = bajar.json().object();
    QVERIFY2(!error.value(u"error"_s).toString().isEmpty(), qPrintable(bajar.salida));
    // One line break means one message: the failure is told once and not repeated for the folder.
    QVERIFY2(!bajar.errores.isEmpty() && bajar.errores.count(u'\n') == 1, qPrintable(bajar.errores));
    // No file, whole or half, and nothing beside the target.
    QCOMPARE(contenido(afuera), (QStringList{u"copia"_s}));
}

void PruebaHostil::barraDeUnArchivoQueCrecio()
{
    const QString ruta = carpetaHostil + u"/crece.log"_s;
    // The listing says 100 bytes and the download brings 733, which taken against the listed size
    // would be 733 %.
    m_servidor->tomar(u"/api/docs/carpeta"_s, carpetaHostil,
                      listar(carpetaHostil, {prueba::ServidorHostil::entrada(u"crece.log"_s, ruta, false, 100)}));
    m_servidor->tomar(u"/api/docs/archivo"_s, ruta, [](const httplib::Request &, httplib::Response &r) {
        r.set_content(std::string(733, 'x'), "text/plain");
    });
    Pty pty;
    FlujosDePrueba flujos;
    // Only the error stream is a terminal, since that is where the progress bar is drawn.
    Terminal terminal(flujos.entrada(), flujos.salida(), pty.terminal());
    const Corrida bajar = docsEn(terminal, flujos, {u"get"_s, ruta, m_trabajo->filePath(u"crece.log"_s)});
    QCOMPARE(bajar.codigo, 0);
    QCOMPARE(QFileInfo(m_trabajo->filePath(u"crece.log"_s)).size(), 733);
    // What is written to the terminal may arrive a little after the command returns, so this check
    // is retried.
    QTRY_VERIFY(pty.escrito().contains("crece.log 100% ["));
    QVERIFY2(!pty.escrito().contains("733%"), pty.escrito().constData());
}

void PruebaHostil::rechazoConCuerpoSaleConTres()
{
    // Refused even after the renewal, with a code of the server's own in the body.
    m_servidor->tomar(u"/api/docs/carpeta"_s, carpetaHostil, [](const httplib::Request &, httplib::Response &r) {
        // The override stays in place for every request, so the attempt after renewing the session
        // is refused as well.
        r.status = 401;
        r.set_content(R"({"error":"token_invalido"})", "application/json");
    });
    const Corrida listar = docs({u"--json"_s, u"ls"_s, carpetaHostil});
    QCOMPARE(listar.codigo, 3);
    // The JSON error repeats the exit code of the process, and both must agree.
    QCOMPARE(listar.json().object().value(u"salida"_s).toInt(), 3);
}
