/*
 * Tests one-way sync between a local tree and a NAS, in two layers. Table-driven tests feed
 * decidir, porQueNoCabe and chocan directly. The others plant files in a fresh work folder, run
 * the sync command against one server started for the whole class, and compare exit codes, output,
 * server counters and both trees on disk. Since the server and its storage outlive each test,
 * every run-based test takes a new NAS folder, counters are read before and after, and cleanup
 * withdraws injected faults. Runs go through docs() in this process, except the killed upload,
 * which needs a real child process.
 */
#include "prueba_sincronia.h"

#include "archivos_de_prueba.h"
#include "flujos_de_prueba.h"

#include "decision_de_sincronia.h"
#include "docs_cli.h"
#include "servidor_prueba/servidor.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUuid>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace sincronia;

// QTest columns and QFETCH carry values inside QVariant, so these types need a metatype. The macro
// specialises a template and must stay at global scope, outside the namespace below.
Q_DECLARE_METATYPE(sincronia::Lado)
Q_DECLARE_METATYPE(sincronia::Accion)
Q_DECLARE_METATYPE(sincronia::Sentido)

namespace {

// A qint64, so that products such as 30 * MiB have the same type as the file sizes they are
// compared with.
constexpr qint64 MiB = 1024 * 1024;

// Replaces the file if it exists, since WriteOnly truncates. A failed QVERIFY here marks the test
// as failed but returns from this helper only: the calling test goes on.
void escribir(const QString &ruta, const QByteArray &contenido)
{
    // QFile creates no folders, so missing parents are made first.
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile archivo(ruta);
    QVERIFY(archivo.open(QIODevice::WriteOnly));
    archivo.write(contenido);
}


// Every folder and file under `raiz`, relative, with each file's sha256: two trees are the same
// when their pictures are.
QMap<QString, QByteArray> retrato(const QString &raiz)
{
    QMap<QString, QByteArray> cosas;
    // Hidden entries are included so that a partial download left behind, whose name starts with a
    // dot, would show up as a difference.
    QDirIterator recorrido(raiz, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (recorrido.hasNext()) {
        const QString ruta = recorrido.next();
        const QFileInfo info(ruta);
        // Folders get a fixed word instead of a hash, so an empty folder still counts and a folder
        // never matches a file of the same name.
        cosas.insert(QDir(raiz).relativeFilePath(ruta), info.isDir() ? QByteArray("carpeta") : sha256(ruta));
    }
    return cosas;
}

// The same with each entry's time, to see that nothing was touched.
QMap<QString, qint64> tiempos(const QString &raiz)
{
    QMap<QString, qint64> cosas;
    QDirIterator recorrido(raiz, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (recorrido.hasNext()) {
        const QString ruta = recorrido.next();
        // Milliseconds, not seconds, so that a rewrite shortly after the snapshot still shows.
        // Entries added or removed change the map's keys.
        cosas.insert(QDir(raiz).relativeFilePath(ruta), QFileInfo(ruta).lastModified().toMSecsSinceEpoch());
    }
    return cosas;
}

QList<QJsonObject> renglones(const QString &salida)
{
    // With --json each output line is an object of its own. A line that does not parse becomes an
    // empty object here, so its absence shows only in what the caller looks up.
    QList<QJsonObject> lista;
    for (const QString &linea : salida.split(u'\n', Qt::SkipEmptyParts))
        lista.append(QJsonDocument::fromJson(linea.toUtf8()).object());
    return lista;
}

QJsonObject resumen(const QString &salida)
{
    const QList<QJsonObject> lista = renglones(salida);
    // The summary is the last line. With no output the object is empty, and a missing key then
    // reads as 0 or false.
    return lista.isEmpty() ? QJsonObject() : lista.constLast();
}

QStringList rutasDe(const QString &salida, const QString &accion)
{
    QStringList rutas;
    for (const QJsonObject &objeto : renglones(salida))
        if (objeto.value(u"accion"_s).toString() == accion)
            rutas.append(objeto.value(u"ruta"_s).toString());
    // Sorted by code unit, so the order of the run doesn't matter. Expected lists must follow the
    // same order: capitals, then small letters, then accented ones, as in "Películas" before "a"
    // and "mi carpeta" before "mío.txt".
    rutas.sort();
    return rutas;
}

// A household's tree: nested folders, an empty one, an empty file, names with spaces and accents.
void plantarArbol(const QString &raiz, qint64 grande)
{
    escribir(raiz + u"/léeme.txt"_s, "hola\n");
    escribir(raiz + u"/cero.bin"_s, {});
    escribir(raiz + u"/Fotos de año/2024/ñandú en el río.jpg"_s, QByteArray(70000, 'f'));
    escribir(raiz + u"/Fotos de año/2024/junio/día 1.txt"_s, "uno");
    escribir(raiz + u"/a/b/c/d e.txt"_s, "hondo");
    // No file lives in this folder, so it has to be made by itself.
    QVERIFY(QDir().mkpath(raiz + u"/vacía"_s));
    // The counts in the tests depend on this: with a large file the tree holds 6 files and 8
    // folders, and with 0 it holds 5 files and 7 folders, without Películas.
    if (grande > 0)
        escribirAlAzar(raiz + u"/Películas/grande.bin"_s, grande);
}

// A run of the docs-cli program itself, with a home of its own (its upload journal lives there)
// and the session's Secret Service, where its sign-in is kept.
class Programa
{
public:
    explicit Programa(const QString &casa)
    {
        // Starts from the whole environment because the child needs the session bus address to
        // reach the Secret Service. The XDG variables are replaced along with HOME, as values
        // inherited from the session would take precedence over it.
        m_entorno = QProcessEnvironment::systemEnvironment();
        m_entorno.insert(u"HOME"_s, casa);
        m_entorno.insert(u"XDG_DATA_HOME"_s, casa + u"/.local/share"_s);
        m_entorno.insert(u"XDG_CONFIG_HOME"_s, casa + u"/.config"_s);
    }

    // Returns without waiting. The caller owns the process and can kill it halfway.
    void empezar(QProcess &proceso, const QStringList &argumentos) const
    {
        proceso.setProcessEnvironment(m_entorno);
        proceso.start(QStringLiteral(DOCS_CLI), argumentos);
    }

    // Waits up to 120 seconds and returns the exit code, or -1 if the program did not start, did
    // not finish in time or crashed, so -1 never matches an expected code. `salida` receives
    // standard output only.
    int correr(const QStringList &argumentos, const QByteArray &entrada = {}, QString *salida = nullptr) const
    {
        QProcess proceso;
        empezar(proceso, argumentos);
        proceso.write(entrada);
        // Ends the input, so a program that reads until the end does not wait forever.
        proceso.closeWriteChannel();
        if (!proceso.waitForFinished(120000))
            return -1;
        if (salida)
            *salida = QString::fromUtf8(proceso.readAllStandardOutput());
        return proceso.exitStatus() == QProcess::NormalExit ? proceso.exitCode() : -1;
    }

private:
    QProcessEnvironment m_entorno;
};

} // namespace

PruebaSincronia::PruebaSincronia() = default;
// Defined where ServidorPrueba is a complete type, which a smart pointer needs in order to destroy
// it.
PruebaSincronia::~PruebaSincronia() = default;

void PruebaSincronia::decisiones_data()
{
    QTest::addColumn<Lado>("origen");
    QTest::addColumn<Lado>("destino");
    QTest::addColumn<Sentido>("sentido");
    QTest::addColumn<bool>("borrar");
    QTest::addColumn<Accion>("esperada");

    // A whole, even second: the 400 ms row stays inside the same second, and the rows with offsets
    // start from a time that a disk with two-second steps can hold.
    const qint64 t = 1'700'000'000'000;
    const auto archivo = [](qint64 tamano, std::optional<qint64> ms) { return Lado::archivo(tamano, ms); };
    const Lado nada = Lado::ninguno();
    const Lado carpeta = Lado::carpetaDe();
    for (const Sentido sentido : {Sentido::subir, Sentido::bajar}) {
        const char *que = sentido == Sentido::subir ? "subir" : "bajar";
        // Prefixes each case with its direction, as in "subir: igual", so the rows of both passes
        // have distinct names.
        const auto fila = [&](const char *caso) -> QTestData & { return QTest::addRow("%s: %s", que, caso); };
        fila("falta el archivo") << archivo(10, t) << nada << sentido << false << Accion::enviar;
        fila("falta la carpeta") << carpeta << nada << sentido << false << Accion::crearCarpeta;
        fila("igual") << archivo(10, t) << archivo(10, t) << sentido << false << Accion::igual;
        fila("igual dentro del segundo") << archivo(10, t + 400) << archivo(10, t) << sentido << false << Accion::igual;
        // Either a newer time or another size is enough to send. The row without a date leaves
        // only the size to compare, and equal sizes then count as equal.
        fila("origen más nuevo") << archivo(10, t + 60000) << archivo(10, t) << sentido << false << Accion::enviar;
        fila("tamaño distinto") << archivo(11, t) << archivo(10, t) << sentido << false << Accion::enviar;
        fila("sin fecha, mismo tamaño") << archivo(10, std::nullopt) << archivo(10, t) << sentido << false << Accion::igual;
        // A file facing a folder can only be settled by removing what the target holds, so it is a
        // conflict unless --delete allows that.
        fila("archivo contra carpeta") << archivo(10, t) << carpeta << sentido << false << Accion::conflicto;
        fila("archivo contra carpeta, --delete") << archivo(10, t) << carpeta << sentido << true << Accion::reemplazar;
        fila("carpeta contra archivo") << carpeta << archivo(10, t) << sentido << false << Accion::conflicto;
        fila("carpeta contra archivo, --delete") << carpeta << archivo(10, t) << sentido << true << Accion::reemplazar;
        fila("carpeta en los dos") << carpeta << carpeta << sentido << false << Accion::recorrer;
        fila("sobra en el destino") << nada << archivo(10, t) << sentido << false << Accion::sobra;
        fila("sobra en el destino, --delete") << nada << carpeta << sentido << true << Accion::eliminar;
        // Absent on both sides means nothing to do, even with --delete.
        fila("en ninguno") << nada << nada << sentido << true << Accion::igual;
    }
    // The NAS stamps a copy with the moment it arrived: an older local file is already there.
    // A copy saved here took the NAS's time: another time means one of the two changed.
    QTest::newRow("subir: origen más viejo") << archivo(10, t - 60000) << archivo(10, t) << Sentido::subir << false << Accion::igual;
    // The same 60 seconds that upload ignores make a download send again.
    QTest::newRow("bajar: origen más viejo") << archivo(10, t - 60000) << archivo(10, t) << Sentido::bajar << false << Accion::enviar;
    // A difference of 1000 ms still counts as equal, while the 60000 ms above does not. The table
    // leaves the exact limit between them open.
    QTest::newRow("bajar: un segundo, disco de dos") << archivo(10, t + 1000) << archivo(10, t) << Sentido::bajar << false << Accion::igual;
}

void PruebaSincronia::decisiones()
{
    QFETCH(Lado, origen);
    QFETCH(Lado, destino);
    QFETCH(Sentido, sentido);
    QFETCH(bool, borrar);
    QTEST(decidir(origen, destino, sentido, borrar), "esperada");
}

void PruebaSincronia::nombres_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<Sentido>("sentido");
    QTest::addColumn<QString>("esperado");

    // The limit is 255 bytes of UTF-8, not characters: 256 "x" and 128 "ñ" both come to 256 bytes
    // and are refused, while 255 "x" pass. An empty expected value means the name is accepted.
    const QString largo = QString(256, u'x');
    const QString largoEnBytes = QString(128, u'ñ'); // 256 bytes in UTF-8
    for (const Sentido sentido : {Sentido::subir, Sentido::bajar}) {
        const char *que = sentido == Sentido::subir ? "subir" : "bajar";
        QTest::addRow("%s: acentos y espacios", que) << u"ñandú en el río 😀.jpg"_s << sentido << QString();
        QTest::addRow("%s: largo", que) << largo << sentido << u"nombre_largo"_s;
        QTest::addRow("%s: largo en bytes", que) << largoEnBytes << sentido << u"nombre_largo"_s;
        QTest::addRow("%s: justo 255", que) << QString(255, u'x') << sentido << QString();
        QTest::addRow("%s: con tabulador", que) << u"a\tb"_s << sentido << u"nombre_imposible"_s;
        QTest::addRow("%s: con barra invertida", que) << u"a\\b"_s << sentido << u"nombre_imposible"_s;
    }
    // The name is judged by the side that receives it: the NAS takes no names with a leading dot,
    // but a local disk does.
    QTest::newRow("subir: empieza con punto") << u".oculto"_s << Sentido::subir << u"nombre_con_punto"_s;
    QTest::newRow("bajar: empieza con punto") << u".oculto"_s << Sentido::bajar << QString();
    // Windows keeps these names for devices and refuses these characters; other systems take them.
#ifdef Q_OS_WIN
    const QString enWindows = u"nombre_imposible"_s;
#else
    const QString enWindows;
#endif
    QTest::newRow("bajar: CON") << u"CON"_s << Sentido::bajar << enWindows;
    QTest::newRow("bajar: lpt1.txt") << u"lpt1.txt"_s << Sentido::bajar << enWindows;
    QTest::newRow("bajar: dos puntos") << u"10:30.txt"_s << Sentido::bajar << enWindows;
    QTest::newRow("bajar: termina en punto") << u"fin."_s << Sentido::bajar << enWindows;
    QTest::newRow("bajar: pregunta") << u"¿qué?.txt"_s << Sentido::bajar << enWindows;
    // Accepted on every system, because in an upload the local system's reserved names don't
    // matter.
    QTest::newRow("subir: CON") << u"CON"_s << Sentido::subir << QString();
}

void PruebaSincronia::nombres()
{
    QFETCH(QString, nombre);
    QFETCH(Sentido, sentido);
    // No reason comes back as an empty optional, turned here into the empty string the table uses
    // for "accepted".
    QTEST(porQueNoCabe(nombre, sentido).value_or(QString()), "esperado");
}

void PruebaSincronia::mayusculas_data()
{
    QTest::addColumn<QStringList>("nombres");
    QTest::addColumn<bool>("distingue");
    QTest::addColumn<QStringList>("esperadas");

    // Two pairs differ only in case, one of them accented. On a disk that ignores case both names
    // of each pair are expected, not just the later one; "otra.jpg" and "Straße" clash with
    // nothing.
    const QStringList fotos{u"Foto.JPG"_s, u"otra.jpg"_s, u"foto.jpg"_s, u"ÁRBOL"_s, u"árbol"_s, u"Straße"_s};
    QTest::newRow("disco que distingue") << fotos << true << QStringList();
    QTest::newRow("disco que no distingue") << fotos << false
                                            << QStringList{u"Foto.JPG"_s, u"foto.jpg"_s, u"ÁRBOL"_s, u"árbol"_s};
    QTest::newRow("sin choques") << QStringList{u"a"_s, u"b"_s} << false << QStringList();
    // The NAS listing the same name twice is a clash even where case matters, and it is reported
    // once.
    QTest::newRow("el mismo nombre dos veces") << QStringList{u"a"_s, u"b"_s, u"a"_s} << true << QStringList{u"a"_s};
}

void PruebaSincronia::mayusculas()
{
    QFETCH(QStringList, nombres);
    QFETCH(bool, distingue);
    QFETCH(QStringList, esperadas);
    QStringList halladas = chocan(nombres, distingue).values();
    // The names found come in no fixed order, so both lists are sorted before comparing.
    halladas.sort();
    esperadas.sort();
    QCOMPARE(halladas, esperadas);
}

void PruebaSincronia::initTestCase()
{
    // A skip here skips the whole class, including the table tests that need no service.
    if (!hayServicioSecreto())
        QSKIP("no Secret Service on the session bus (run inside dbus-run-session with gnome-keyring)");
    prueba::OpcionesServidor opciones;
    // The server keeps its storage under this root, which lets the tests look straight into its
    // nas, papelera and subidas folders.
    opciones.raiz = m_raiz.path();
    opciones.demo = true;
    m_servidor = std::make_unique<prueba::ServidorPrueba>(opciones);
    QVERIFY(m_servidor->arrancar());
}

void PruebaSincronia::init()
{
    // Accounts are stored under this name, so a fresh one keeps each test's sign-in apart. It and
    // the work folder must be set before the login below, because docs() uses both. QTest calls
    // init for every data row too.
    m_servicio = u"Docs pruebas sync "_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_trabajo = std::make_unique<QTemporaryDir>();
    if (m_servidor)
        QCOMPARE(docs({u"login"_s, m_servidor->direccion().toString(), u"ana@casa.test"_s}).codigo, 0);
}

void PruebaSincronia::cleanup()
{
    // Done here as well as inside the tests, since a failed check returns early and would leave
    // its delay or cut active for the next test.
    if (m_servidor)
        m_servidor->limpiarFallas();
    EntornoDePrueba{m_servicio, {}}.borrarCuentas();
}

void PruebaSincronia::cleanupTestCase()
{
    m_servidor.reset();
}

Corrida PruebaSincronia::docs(const QStringList &argumentos) const
{
    // Every run gets new streams, so its output holds nothing from earlier runs. The input is the
    // password that login reads.
    FlujosDePrueba flujos("demo-ana-1\n");
    Terminal terminal(flujos.entrada(), flujos.salida(), flujos.errores());
    return EntornoDePrueba{m_servicio, m_trabajo->filePath(u"preferencias.ini"_s)}.correrEn(terminal, flujos, argumentos);
}

QString PruebaSincronia::nuevaCarpetaEnElNas()
{
    // Only a path: nothing is created. The random number keeps tests from finding each other's
    // files on the shared server.
    return u"/Familia/sinc "_s + QString::number(QRandomGenerator::global()->generate());
}

QString PruebaSincronia::enDisco(const QString &rutaNas) const
{
    // Plain joining, so `rutaNas` must start with a slash: "/Familia/x" becomes "nas/Familia/x"
    // under the server's root.
    return m_raiz.filePath(u"nas"_s + rutaNas);
}

void PruebaSincronia::idaYVuelta()
{
    const QString origen = m_trabajo->filePath(u"origen"_s);
    plantarArbol(origen, 50 * MiB);
    // Two levels that don't exist yet, so the sync must also create the parent of its target.
    const QString carpeta = nuevaCarpetaEnElNas() + u"/copia de ida"_s;

    // Up: the NAS folder and every folder inside are created; every file arrives whole.
    const Corrida ida = docs({u"--json"_s, u"sync"_s, origen, carpeta});
    QCOMPARE(ida.codigo, 0);
    QCOMPARE(retrato(enDisco(carpeta)), retrato(origen));
    QCOMPARE(resumen(ida.salida).value(u"enviados"_s).toInt(), 6);
    QCOMPARE(rutasDe(ida.salida, u"crear_carpeta"_s),
             (QStringList{u"Fotos de año"_s, u"Fotos de año/2024"_s, u"Fotos de año/2024/junio"_s, u"Películas"_s,
                          u"a"_s, u"a/b"_s, u"a/b/c"_s, u"vacía"_s}));

    // Down into a folder that is not there yet.
    const QString vuelta = m_trabajo->filePath(u"vuelta/de aquí"_s);
    const Corrida bajada = docs({u"sync"_s, carpeta, vuelta});
    QCOMPARE(bajada.codigo, 0);
    QCOMPARE(retrato(vuelta), retrato(origen));
    QVERIFY2(bajada.salida.contains(u"downloaded Películas/grande.bin\n"_s), qPrintable(bajada.salida));
    // Each copy took the NAS's time.
    const QFileInfo enElNas(enDisco(carpeta + u"/léeme.txt"_s));
    // Without this the next download would see another time and fetch everything again, as the
    // "bajar: origen más viejo" row requires.
    QCOMPARE(QFileInfo(vuelta + u"/léeme.txt"_s).lastModified().toSecsSinceEpoch(), enElNas.lastModified().toSecsSinceEpoch());

    // Nothing changed: nothing moves either way.
    const int subidas = m_servidor->pedidosA(u"/api/docs/subida"_s);
    // The counters keep adding up while the server lives, so only the difference around the two
    // runs means anything.
    const int archivos = m_servidor->pedidosA(u"/api/docs/archivo"_s);
    const Corrida otraIda = docs({u"--json"_s, u"sync"_s, origen, carpeta});
    const Corrida otraVuelta = docs({u"--json"_s, u"sync"_s, carpeta, vuelta});
    QCOMPARE(otraIda.codigo, 0);
    QCOMPARE(otraVuelta.codigo, 0);
    QCOMPARE(m_servidor->pedidosA(u"/api/docs/subida"_s), subidas);
    QCOMPARE(m_servidor->pedidosA(u"/api/docs/archivo"_s), archivos);
    QCOMPARE(resumen(otraIda.salida).value(u"iguales"_s).toInt(), 6);
    QCOMPARE(resumen(otraVuelta.salida).value(u"enviados"_s).toInt(), 0);

    // A file changed here goes up again, in the place of the old copy (which goes to the recycle bin).
    QThread::sleep(1);
    // Grows from 5 to 10 bytes, so the size alone marks it as changed, besides the newer time.
    escribir(origen + u"/a/b/c/d e.txt"_s, "más hondo");
    const Corrida cambio = docs({u"--json"_s, u"sync"_s, origen, carpeta});
    QCOMPARE(cambio.codigo, 0);
    QCOMPARE(rutasDe(cambio.salida, u"enviar"_s), QStringList{u"a/b/c/d e.txt"_s});
    QCOMPARE(retrato(enDisco(carpeta)), retrato(origen));
}

void PruebaSincronia::ensayoNoCambiaNada()
{
    const QString origen = m_trabajo->filePath(u"origen"_s);
    plantarArbol(origen, 0);
    const QString carpeta = nuevaCarpetaEnElNas();
    QCOMPARE(docs({u"mkdir"_s, carpeta}).codigo, 0);
    // Written straight to the server's disk, so it adds nothing to the request counters read
    // below.
    escribir(enDisco(carpeta) + u"/solo en el nas.txt"_s, "sobra");

    const auto nasAntes = tiempos(enDisco(carpeta));
    const auto localAntes = tiempos(origen);
    const int cambiosAntes = m_servidor->pedidosA(u"/api/docs/carpeta-nueva"_s) + m_servidor->pedidosA(u"/api/docs/subida"_s)
                             + m_servidor->pedidosA(u"/api/docs/eliminar"_s);
    // --delete is given as well, so the rehearsal has deletions to announce and the checks below
    // prove that they are not carried out.
    const Corrida ida = docs({u"--json"_s, u"sync"_s, u"--dry-run"_s, u"--delete"_s, origen, carpeta});
    QCOMPARE(ida.codigo, 0);
    QCOMPARE(rutasDe(ida.salida, u"enviar"_s),
             (QStringList{u"Fotos de año/2024/junio/día 1.txt"_s, u"Fotos de año/2024/ñandú en el río.jpg"_s,
                          u"a/b/c/d e.txt"_s, u"cero.bin"_s, u"léeme.txt"_s}));
    QCOMPARE(rutasDe(ida.salida, u"eliminar"_s), QStringList{u"solo en el nas.txt"_s});
    QVERIFY(resumen(ida.salida).value(u"ensayo"_s).toBool());

    const QString vuelta = m_trabajo->filePath(u"vuelta"_s);
    escribir(vuelta + u"/solo aquí.txt"_s, "mío");
    const auto vueltaAntes = tiempos(vuelta);
    const Corrida bajada = docs({u"sync"_s, u"--dry-run"_s, u"--delete"_s, carpeta, vuelta});
    QCOMPARE(bajada.codigo, 0);
    QVERIFY2(bajada.salida.contains(u"would download solo en el nas.txt\n"_s), qPrintable(bajada.salida));
    QVERIFY2(bajada.salida.contains(u"would delete solo aquí.txt\n"_s), qPrintable(bajada.salida));
    // A target folder that is not there is not made either.
    QCOMPARE(docs({u"sync"_s, u"--dry-run"_s, carpeta, m_trabajo->filePath(u"nueva"_s)}).codigo, 0);
    QVERIFY(!QFileInfo::exists(m_trabajo->filePath(u"nueva"_s)));

    QCOMPARE(tiempos(enDisco(carpeta)), nasAntes);
    QCOMPARE(tiempos(origen), localAntes);
    QCOMPARE(tiempos(vuelta), vueltaAntes);
    // Equal times show that nothing changed on disk; equal counters show that the runs did not
    // even ask the server to change anything.
    QCOMPARE(m_servidor->pedidosA(u"/api/docs/carpeta-nueva"_s) + m_servidor->pedidosA(u"/api/docs/subida"_s)
                 + m_servidor->pedidosA(u"/api/docs/eliminar"_s),
             cambiosAntes);
}

void PruebaSincronia::borrarEnLosDosSentidos()
{
    const QString origen = m_trabajo->filePath(u"origen"_s);
    plantarArbol(origen, 0);
    const QString carpeta = nuevaCarpetaEnElNas();
    QCOMPARE(docs({u"sync"_s, origen, carpeta}).codigo, 0);

    // Gone here: without --delete the NAS keeps it; with it, it goes to the NAS recycle bin.
    QVERIFY(QDir(origen + u"/a"_s).removeRecursively());
    QVERIFY(QFile::remove(origen + u"/léeme.txt"_s));
    QCOMPARE(docs({u"sync"_s, origen, carpeta}).codigo, 0);
    QVERIFY(QFileInfo::exists(enDisco(carpeta + u"/léeme.txt"_s)));
    const Corrida borrando = docs({u"--json"_s, u"sync"_s, u"--delete"_s, origen, carpeta});
    QCOMPARE(borrando.codigo, 0);
    // A folder that goes is one action: "a" is listed, but not the "a/b/c/d e.txt" inside it.
    QCOMPARE(rutasDe(borrando.salida, u"eliminar"_s), (QStringList{u"a"_s, u"léeme.txt"_s}));
    QCOMPARE(retrato(enDisco(carpeta)), retrato(origen));
    // The recycle bin keeps what it holds under numbers: the two are found by their contents.
    QSet<QByteArray> enLaPapelera;
    QDirIterator papelera(m_raiz.filePath(u"papelera"_s), QDir::Files, QDirIterator::Subdirectories);
    while (papelera.hasNext())
        enLaPapelera.insert(sha256(papelera.next()));
    // The local originals are gone, so the hashes come from the planted texts. Finding "hondo"
    // shows that the deleted folder's contents were kept too.
    QCryptographicHash leeme(QCryptographicHash::Sha256), hondo(QCryptographicHash::Sha256);
    leeme.addData("hola\n");
    hondo.addData("hondo");
    QVERIFY(enLaPapelera.contains(leeme.result().toHex()));
    QVERIFY(enLaPapelera.contains(hondo.result().toHex()));

    // Down: what the NAS lacks goes to this computer's trash, never straight away.
    const QString vuelta = m_trabajo->filePath(u"vuelta"_s);
    QCOMPARE(docs({u"sync"_s, carpeta, vuelta}).codigo, 0);
    escribir(vuelta + u"/mío.txt"_s, "no está en el nas");
    QVERIFY(QDir().mkpath(vuelta + u"/mi carpeta"_s));
    QCOMPARE(docs({u"sync"_s, carpeta, vuelta}).codigo, 0);
    QVERIFY(QFileInfo::exists(vuelta + u"/mío.txt"_s));
    const Corrida aca = docs({u"--json"_s, u"sync"_s, u"--delete"_s, carpeta, vuelta});
    QCOMPARE(aca.codigo, 0);
    QCOMPARE(rutasDe(aca.salida, u"eliminar"_s), (QStringList{u"mi carpeta"_s, u"mío.txt"_s}));
    QCOMPARE(retrato(vuelta), retrato(origen));
    // The freedesktop trash: the home's, or the one at the top of the disk that held the file.
    QStringList papeleras{QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/Trash/files"_s,
                          QStorageInfo(vuelta).rootPath() + u"/.Trash-"_s + QString::number(::getuid()) + u"/files"_s};
    // Only one of the two places will hold the file. It is matched by the start of its name, as
    // the trash may rename it, and by size: 17 letters with one two-byte "á" make 18 bytes.
    bool hallado = false;
    for (const QString &lugar : papeleras)
        for (const QString &nombre : QDir(lugar).entryList(QDir::Files))
            hallado = hallado || (nombre.startsWith(u"mío"_s) && QFile(lugar + u'/' + nombre).size() == 18);
    QVERIFY(hallado);
}

void PruebaSincronia::nombresImposiblesSeNombran()
{
    const QString origen = m_trabajo->filePath(u"origen"_s);
    escribir(origen + u"/bien.txt"_s, "bien");
    escribir(origen + u"/.oculto"_s, "no cabe");
    escribir(origen + u"/barra\\invertida.txt"_s, "no cabe");
    const QString carpeta = nuevaCarpetaEnElNas();
    const Corrida ida = docs({u"sync"_s, origen, carpeta});
    // One file left out is enough for exit code 1, yet the valid file still goes up.
    QCOMPARE(ida.codigo, 1);
    QVERIFY2(ida.errores.contains(u"docs-cli: Left out .oculto: the NAS stores no names that start with a dot.\n"_s),
             qPrintable(ida.errores));
    QVERIFY2(ida.errores.contains(u"Not synced (2):"_s), qPrintable(ida.errores));
    QCOMPARE(QDir(enDisco(carpeta)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{u"bien.txt"_s});

    // A file on one side and a folder on the other is left alone without --delete.
    const QString vuelta = m_trabajo->filePath(u"vuelta"_s);
    // A folder carrying the name of the NAS's file, to force the conflict.
    QVERIFY(QDir().mkpath(vuelta + u"/bien.txt"_s));
    const Corrida bajada = docs({u"--json"_s, u"sync"_s, carpeta, vuelta});
    QCOMPARE(bajada.codigo, 1);
    QCOMPARE(rutasDe(bajada.salida, u"conflicto"_s), QStringList{u"bien.txt"_s});
    QVERIFY(QFileInfo(vuelta + u"/bien.txt"_s).isDir());
}

void PruebaSincronia::cambiadoMientrasSubeNoCuenta()
{
    const QString origen = m_trabajo->filePath(u"origen"_s);
    escribirAlAzar(origen + u"/informe.pdf"_s, 4 * MiB);
    const QString carpeta = nuevaCarpetaEnElNas();
    QCOMPARE(docs({u"mkdir"_s, carpeta}).codigo, 0);

    // Rewritten while its one chunk waits on its way: what arrived is no version of it.
    m_servidor->demora(1500, u"/api/docs/subida"_s);
    // Fires at 800 ms, inside the 1500 ms delay, because the run processes events on this thread.
    // The new content has the same size, so size alone cannot reveal the change.
    QTimer::singleShot(800, [&] { escribirAlAzar(origen + u"/informe.pdf"_s, 4 * MiB); });
    const Corrida ida = docs({u"--json"_s, u"sync"_s, origen, carpeta});
    m_servidor->limpiarFallas();
    QCOMPARE(ida.codigo, 1);
    QCOMPARE(renglones(ida.salida).first().value(u"error"_s).toString(), u"archivo_cambiado"_s);
    // Nothing may appear under the final name, neither the old nor the new content.
    QCOMPARE(QDir(enDisco(carpeta)).entryList(QDir::Files), QStringList());

    const Corrida otra = docs({u"sync"_s, origen, carpeta});
    QCOMPARE(otra.codigo, 0);
    QCOMPARE(sha256(enDisco(carpeta + u"/informe.pdf"_s)), sha256(origen + u"/informe.pdf"_s));
}

void PruebaSincronia::subidaMatadaSigueDondeQuedo()
{
    // Both runs share this home, since the second one needs the journal the first left there.
    const Programa programa(m_trabajo->filePath(u"casa"_s));
    QCOMPARE(programa.correr({u"login"_s, m_servidor->direccion().toString(), u"ana@casa.test"_s}, "demo-ana-1\n"), 0);
    const QString origen = m_trabajo->filePath(u"origen"_s);
    escribirAlAzar(origen + u"/grande.bin"_s, 50 * MiB);
    const QString carpeta = nuevaCarpetaEnElNas();

    // Killed once the NAS holds two chunks: nothing runs at its end.
    m_servidor->demora(300, u"/api/docs/subida"_s);
    QProcess primera;
    programa.empezar(primera, {u"sync"_s, origen, u"nas:"_s + carpeta});
    const QDir subidas(m_raiz.filePath(u"subidas"_s));
    qint64 tenia = 0;
    // Looks every 50 ms, up to 600 times, so it gives up after about 30 seconds. The largest part
    // counts, as the folder is shared with other tests.
    for (int i = 0; i < 600 && tenia < 16 * MiB; ++i) {
        QThread::msleep(50);
        for (const QFileInfo &parte : subidas.entryInfoList({u"*.parte"_s}, QDir::Files))
            tenia = std::max(tenia, parte.size());
    }
    primera.kill();
    QVERIFY(primera.waitForFinished(10000));
    m_servidor->limpiarFallas();
    // The kill must land midway: with all 50 MiB there, nothing would be left to resume.
    QVERIFY(tenia >= 16 * MiB && tenia < 50 * MiB);
    // Measured again after the process has ended, because another chunk may have landed since the
    // last look, and the exact remainder depends on it.
    tenia = 0;
    for (const QFileInfo &parte : subidas.entryInfoList({u"*.parte"_s}, QDir::Files))
        tenia = std::max(tenia, parte.size());

    // The next run sends only the rest.
    const qint64 bytesAntes = m_servidor->bytesA(u"/api/docs/subida"_s);
    QString salida;
    QCOMPARE(programa.correr({u"--json"_s, u"sync"_s, origen, u"nas:"_s + carpeta}, {}, &salida), 0);
    // Exact to the byte: with 16 MiB already there, the second run must send 34 MiB.
    QCOMPARE(m_servidor->bytesA(u"/api/docs/subida"_s) - bytesAntes, 50 * MiB - tenia);
    QCOMPARE(resumen(salida).value(u"enviados"_s).toInt(), 1);
    QCOMPARE(sha256(enDisco(carpeta + u"/grande.bin"_s)), sha256(origen + u"/grande.bin"_s));
    // This sign-in was not made under m_servicio, which is all that cleanup clears, so the test
    // removes it itself.
    QCOMPARE(programa.correr({u"logout"_s}), 0);
}

void PruebaSincronia::bajadaCortadaSigueDondeQuedo()
{
    const QString origen = m_trabajo->filePath(u"origen"_s);
    escribirAlAzar(origen + u"/grande.bin"_s, 50 * MiB);
    const QString carpeta = nuevaCarpetaEnElNas();
    QCOMPARE(docs({u"sync"_s, origen, carpeta}).codigo, 0);

    // The network goes three times, 10 MiB into each answer: the run gives up and keeps its part.
    const QString vuelta = m_trabajo->filePath(u"vuelta"_s);
    m_servidor->cortarArchivo(10 * MiB, 3);
    const Corrida cortada = docs({u"sync"_s, carpeta, vuelta});
    QCOMPARE(cortada.codigo, 4);
    QVERIFY2(cortada.errores.contains(u"grande.bin didn't sync"_s), qPrintable(cortada.errores));
    const QFileInfoList partes = QDir(vuelta).entryInfoList({u".docs-sinc-*.parte"_s}, QDir::Files | QDir::Hidden);
    QCOMPARE(partes.size(), 1);
    // Three answers of 10 MiB each add up to 30 MiB, which shows that every retry within the run
    // continued the part instead of starting over.
    QCOMPARE(partes.first().size(), 30 * MiB);
    // The final name must not exist until the file is whole.
    QVERIFY(!QFileInfo::exists(vuelta + u"/grande.bin"_s));
    m_servidor->limpiarFallas();

    // The next run asks only for the rest.
    const Corrida sigue = docs({u"sync"_s, carpeta, vuelta});
    QCOMPARE(sigue.codigo, 0);
    QVERIFY2(sigue.salida.contains(u"grande.bin: resuming at 30 MiB\n"_s), qPrintable(sigue.salida));
    // 30 * 1048576 is 31457280, the first byte still lacking; the open end asks for everything
    // after it.
    QCOMPARE(m_servidor->ultimosEncabezados(u"/api/docs/archivo"_s).value(u"range"_s), u"bytes=31457280-"_s);
    QCOMPARE(sha256(vuelta + u"/grande.bin"_s), sha256(origen + u"/grande.bin"_s));
    // Hidden entries are listed too, so this also proves that the part file is gone.
    QCOMPARE(QDir(vuelta).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{u"grande.bin"_s});
}
