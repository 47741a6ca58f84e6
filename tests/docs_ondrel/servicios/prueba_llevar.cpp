// Taking files out: streamed downloads with their checks, the temporary copies and their names,
// and the platform services of a Linux desktop.
#include "prueba_llevar.h"

#include "docs_ondrel/api/error_de_forma.h"
#include "docs_ondrel/api/error_docs.h"
#include "docs_ondrel/servicios/carpeta_temporal_privada.h"
#include "docs_ondrel/plataforma/compartidor_gestor_de_archivos.h"
#include "docs_ondrel/servicios/llevar.h"
#include "en_curso.h"
#include "red/error_nas.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 MiB = 1024 * 1024;

// The pattern begins with a dot, so QDir::Hidden is needed: without it the list would come back
// empty on Unix, and every check for leftovers would pass without looking at anything.
QStringList restosParciales(const QString &carpeta)
{
    return QDir(carpeta).entryList({u".docs-*.parte"_s}, QDir::Files | QDir::Hidden);
}

// Stands in for the desktop's file manager on the session bus.
class GestorFalso : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    // Holds the URIs of the latest ShowItems call only, since each call replaces the list.
    QStringList mostrados;

public Q_SLOTS:
    // The slot's name and argument types become the D-Bus method once the object is registered
    // with ExportAllSlots, under the interface named in Q_CLASSINFO. Renaming it or changing a
    // type would leave the caller without a matching method.
    void ShowItems(const QStringList &uris, const QString &startupId)
    {
        Q_UNUSED(startupId)
        mostrados = uris;
    }
};

} // namespace

void PruebaLlevar::initTestCase()
{
    QVERIFY(m_local.isValid());
    QVERIFY(m_entorno.arrancar());
}

// Runs before each test. The fakes are made anew, so what they recorded starts empty, and server
// faults are cleared in case a failed check left a test before its own cleanup. The server itself
// lives on, which is why the tests compare request counters with a value taken at their start.
void PruebaLlevar::init()
{
    m_entorno.servidor->limpiarFallas();
    m_dialogo = std::make_shared<DialogoGuardarFalso>();
    m_compartidor = std::make_shared<CompartidorFalso>();
    m_lanzador = std::make_shared<LanzadorFalso>();
}

void PruebaLlevar::cleanupTestCase()
{
    m_entorno.parar();
}

// The fakes are shared, not copied: a test can still change their answers or read their records
// after Llevar has been built with them. The temporary folder is the same path in each call, so
// copies from one test may still be there in the next.
PlataformaDocs PruebaLlevar::plataforma()
{
    return PlataformaDocs{m_dialogo, nullptr,
                          std::make_shared<CarpetaTemporalPrivada>(m_local.filePath(u"temporal"_s)),
                          m_compartidor, m_lanzador};
}

// Puts a real file on the test server and returns an entry for it, built by hand from the path the
// server reported, with no date. When sha is given it receives the digest of the local original,
// to compare with a later download.
Entrada PruebaLlevar::subir(const QString &nombre, qint64 largo, QByteArray *sha)
{
    const QString origen = m_local.filePath(u"origen-"_s + nombre);
    const QByteArray resumen = crearArchivo(origen, largo);
    if (sha)
        *sha = resumen;
    // The same id goes with each piece of this upload, and a random one keeps it apart from other
    // uploads.
    const QString id = QString::number(QRandomGenerator::global()->generate64(), 16);
    AvanceDeSubida avance;
    // Sends pieces of at most 8 MiB until the server reports a final path. The next offset is what
    // the server says it has received, not what was sent. For 9 MiB + 123 bytes the first call
    // sends 8 MiB, and the second sends the remaining 1 MiB + 123 and gets the path.
    for (qint64 desde = 0; !avance.ruta;) {
        avance = esperarTarea(m_entorno.docs->subirTramo(m_entorno.lugar, nombre, desde, largo, id, origen,
                                                         qMin(8 * MiB, largo - desde)));
        desde = avance.recibido;
    }
    return Entrada(nombre, *avance.ruta, false, largo, QDateTime(), u"application/octet-stream"_s);
}

void PruebaLlevar::nombreTemporal_data()
{
    QTest::addColumn<QString>("nombre");
    // Only the end of the name is expected here, because the number before it depends on the
    // entry.
    QTest::addColumn<QString>("final");

    QTest::newRow("común") << "informe.pdf" << "-informe.pdf";
    // Each slash turns into an underscore and the dots stay, so "../../.bashrc" ends as
    // ".._.._.bashrc", a single path component.
    QTest::newRow("sube con barras") << "../../.bashrc" << "-.._.._.bashrc";
    QTest::newRow("sube con barras invertidas") << "..\\..\\x" << "-.._.._x";
    // A name made of nothing but dots is replaced whole by an underscore, and so is the empty name
    // in the last row.
    QTest::newRow("solo puntos") << ".." << "-_";
    QTest::newRow("control") << "a\nb" << "-a_b";
    QTest::newRow("vacío") << "" << "-_";
}

void PruebaLlevar::nombreTemporal()
{
    QFETCH(QString, nombre);
    QFETCH(QString, final);
    const QString temporal = Llevar::nombreTemporal(Entrada(nombre, u"/casa/"_s + nombre, false));
    QVERIFY2(QRegularExpression(u"^docs-[0-9]+-"_s).match(temporal).hasMatch(), qPrintable(temporal));
    QVERIFY(temporal.endsWith(final));
    QVERIFY(!temporal.contains(u'/') && !temporal.contains(u'\\'));
    // Joins the name to a folder and drops the last component again. Getting the same folder back
    // shows that the name added no level of its own.
    QCOMPARE(QDir(u"/tmp/x"_s).filePath(temporal).section(u'/', 0, -2), u"/tmp/x"_s);
}

void PruebaLlevar::nombreTemporalEstable()
{
    // Both entries have the same name and differ only in their path, so the number in the
    // temporary name has to come from the path. Were it not so, the second copy would land on top
    // of the first.
    const Entrada uno(u"a.txt"_s, u"/casa/uno/a.txt"_s, false);
    const Entrada otro(u"a.txt"_s, u"/casa/otro/a.txt"_s, false);
    QCOMPARE(Llevar::nombreTemporal(uno), Llevar::nombreTemporal(uno));
    QVERIFY(Llevar::nombreTemporal(uno) != Llevar::nombreTemporal(otro));

    // The limit counts bytes, not characters: 300 "ñ" take 600 bytes in UTF-8, and Linux file
    // systems commonly allow 255 for a name. The cut must fall between whole characters and before
    // the extension, so the result still ends in "ñ.pdf".
    const QString largo = QString(300, u'ñ') + ".pdf"_L1;
    const QString temporal = Llevar::nombreTemporal(Entrada(largo, "/casa/"_L1 + largo, false));
    QVERIFY(temporal.toUtf8().size() <= 255);
    QVERIFY(temporal.endsWith(u"ñ.pdf"_s));
}

void PruebaLlevar::guardarCancelado()
{
    // The dialog is left without an answer, which stands for the user cancelling. The download
    // counter must not move, as the question comes before any request for the file.
    const int antes = m_entorno.servidor->pedidosA(u"/api/docs/archivo"_s);
    Llevar llevar(m_entorno.docs.get(), plataforma());
    QVERIFY(!esperarTarea(llevar.guardar(Entrada(u"a.txt"_s, m_entorno.lugar + "/a.txt"_L1, false))));
    QCOMPARE(m_dialogo->sugeridos, QList<QString>{u"a.txt"_s});
    QCOMPARE(m_entorno.servidor->pedidosA(u"/api/docs/archivo"_s), antes);
}

void PruebaLlevar::guardarMayorQueUnTramo()
{
    QByteArray sha;
    // Larger than the 8 MiB pieces of subir(), so the upload itself already takes two calls.
    const Entrada entrada = subir(u"grande.bin"_s, 9 * MiB + 123, &sha);
    const QString destino = m_local.filePath(u"descargas/grande.bin"_s);
    QDir().mkpath(m_local.filePath(u"descargas"_s));
    // The destination already holds another, shorter file. Saving must replace it whole, and the
    // size and digest below would show any mix of the two.
    QFile viejo(destino);
    QVERIFY(viejo.open(QIODevice::WriteOnly));
    viejo.write("una versión anterior");
    viejo.close();

    m_dialogo->respuesta = destino;
    Llevar llevar(m_entorno.docs.get(), plataforma());
    QVERIFY(esperarTarea(llevar.guardar(entrada), std::chrono::seconds(60)));
    QCOMPARE(QFileInfo(destino).size(), 9 * MiB + 123);
    QCOMPARE(sha256DeArchivo(destino), sha);
    QVERIFY(restosParciales(m_local.filePath(u"descargas"_s)).isEmpty());
}

void PruebaLlevar::guardarFallidoNoTocaNada()
{
    const QString carpeta = m_local.filePath(u"fallida"_s);
    QDir().mkpath(carpeta);
    // The dialog picks a file that exists, while the entry points to a path the server does not
    // have. The download therefore fails with a destination at stake.
    const QString destino = carpeta + "/nota.txt"_L1;
    QFile viejo(destino);
    QVERIFY(viejo.open(QIODevice::WriteOnly));
    viejo.write("lo que había");
    viejo.close();

    m_dialogo->respuesta = destino;
    Llevar llevar(m_entorno.docs.get(), plataforma());
    try {
        esperarTarea(llevar.guardar(Entrada(u"nota.txt"_s, m_entorno.lugar + "/no-hay.txt"_L1, false)));
        QFAIL("bajó un archivo que no existe");
    } catch (const ErrorDocs &e) {
        QCOMPARE(e.error(), u"no_existe"_s);
    }
    // The old text must be intact, which rules out opening the destination for writing before the
    // download has succeeded.
    QFile leido(destino);
    QVERIFY(leido.open(QIODevice::ReadOnly));
    QCOMPARE(leido.readAll(), QByteArray("lo que había"));
    QVERIFY(restosParciales(carpeta).isEmpty());
}

void PruebaLlevar::guardarCortadoNoDejaNada()
{
    const Entrada entrada = subir(u"colgado.bin"_s, 1000);
    const QString carpeta = m_local.filePath(u"cortada"_s);
    QDir().mkpath(carpeta);
    m_dialogo->respuesta = carpeta + "/colgado.bin"_L1;
    // The server holds the answer back, so only the client's own limit on silence can end this
    // download.
    m_entorno.servidor->colgarEn(u"/api/docs/archivo"_s);
    // The limit is static and shared with the tests that follow, so its value is kept here and put
    // back after the download. At 300 ms the wait ends quickly.
    const auto antes = ClienteNasDocs::esperaSinDatos;
    ClienteNasDocs::esperaSinDatos = std::chrono::milliseconds(300);
    Llevar llevar(m_entorno.docs.get(), plataforma());
    try {
        esperarTarea(llevar.guardar(entrada));
        QFAIL("una descarga colgada terminó");
    } catch (const ErrorNas &e) {
        // Silence is reported as a lost connection through ErrorNas, unlike the missing file of
        // guardarFallidoNoTocaNada(), where the server did answer and the error is an ErrorDocs.
        QCOMPARE(e.codigo(), u"sin_conexion"_s);
    }
    ClienteNasDocs::esperaSinDatos = antes;
    m_entorno.servidor->limpiarFallas();
    QVERIFY(!QFile::exists(carpeta + "/colgado.bin"_L1));
    QVERIFY(restosParciales(carpeta).isEmpty());
}

void PruebaLlevar::guardarComprimidoNoDejaNada()
{
    // A proxy that compresses anyway: the file is not what arrives, and nothing is saved.
    const Entrada entrada = subir(u"comprimido.txt"_s, 100000);
    const QString carpeta = m_local.filePath(u"comprimida"_s);
    QDir().mkpath(carpeta);
    m_dialogo->respuesta = carpeta + "/comprimido.txt"_L1;
    m_entorno.servidor->comprimirArchivo(true);
    Llevar llevar(m_entorno.docs.get(), plataforma());
    QVERIFY_THROWS_EXCEPTION(ErrorDeForma, esperarTarea(llevar.guardar(entrada)));
    // Shows that the client did ask for the bytes as they are, so the compressed answer came
    // against its request and had to be refused by looking at the answer.
    QCOMPARE(m_entorno.servidor->ultimosEncabezados(u"/api/docs/archivo"_s).value(u"accept-encoding"_s),
             u"identity"_s);
    QVERIFY(!QFile::exists(carpeta + "/comprimido.txt"_L1));
    QVERIFY(restosParciales(carpeta).isEmpty());
}

void PruebaLlevar::guardarCortadoSigueDondeQuedo()
{
    const qint64 largo = 5 * MiB + 17;
    QByteArray sha;
    const Entrada entrada = subir(u"cortado.bin"_s, largo, &sha);
    const QString destino = m_local.filePath(u"cortado.copia"_s);
    m_dialogo->respuesta = destino;
    // Two answers cut after 1 MiB each: the third try brings the rest.
    m_entorno.servidor->cortarArchivo(MiB, 2);
    const int antes = m_entorno.servidor->pedidosA(u"/api/docs/archivo"_s);
    Llevar llevar(m_entorno.docs.get(), plataforma());
    QVERIFY(esperarTarea(llevar.guardar(entrada), std::chrono::seconds(30)));
    QCOMPARE(QFileInfo(destino).size(), largo);
    QCOMPARE(sha256DeArchivo(destino), sha);
    // At least three requests, two cut and one complete. The count is not exact, so an extra try
    // does not fail the test.
    QVERIFY(m_entorno.servidor->pedidosA(u"/api/docs/archivo"_s) - antes >= 3);
    // Two cuts of 1 MiB leave 2 MiB on disk, so the last request must start at byte 2097152 and
    // bring the other 3 MiB + 17. The digest above would reveal bytes repeated or lost at the
    // joins.
    QCOMPARE(m_entorno.servidor->ultimosEncabezados(u"/api/docs/archivo"_s).value(u"range"_s),
             u"bytes=%1-"_s.arg(2 * MiB));
}

void PruebaLlevar::guardarSiempreCortadoNoDejaNada()
{
    // With 1 MiB in each answer this file would need sixteen of them, so the tries must run out
    // before the pieces add up to the whole.
    const Entrada entrada = subir(u"tres-cortes.bin"_s, 16 * MiB);
    const QString carpeta = m_local.filePath(u"tres-cortes"_s);
    QDir().mkpath(carpeta);
    m_dialogo->respuesta = carpeta + "/tres-cortes.bin"_L1;
    // Every answer is cut: the tries run out.
    m_entorno.servidor->cortarArchivo(MiB, 100);
    const int antes = m_entorno.servidor->pedidosA(u"/api/docs/archivo"_s);
    Llevar llevar(m_entorno.docs.get(), plataforma());
    try {
        esperarTarea(llevar.guardar(entrada), std::chrono::seconds(30));
        QFAIL("una descarga que siempre se corta terminó");
    } catch (const ErrorNas &e) {
        QCOMPARE(e.codigo(), u"sin_conexion"_s);
    }
    // Giving up sooner than the client's own number of tries would also be an error, hence the
    // lower bound.
    QVERIFY(m_entorno.servidor->pedidosA(u"/api/docs/archivo"_s) - antes >= ClienteDocs::intentosDeBajada);
    QVERIFY(!QFile::exists(carpeta + "/tres-cortes.bin"_L1));
    QVERIFY(restosParciales(carpeta).isEmpty());
}

void PruebaLlevar::guardarEnCarpetaInexistente()
{
    const Entrada entrada = subir(u"sin-lugar.txt"_s, 10);
    m_dialogo->respuesta = m_local.filePath(u"no-existe/sin-lugar.txt"_s);
    // The folder chosen in the dialog does not exist. The counter shows that this is found out
    // before the file is requested, not after downloading it.
    const int antes = m_entorno.servidor->pedidosA(u"/api/docs/archivo"_s);
    Llevar llevar(m_entorno.docs.get(), plataforma());
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, esperarTarea(llevar.guardar(entrada)));
    QCOMPARE(m_entorno.servidor->pedidosA(u"/api/docs/archivo"_s), antes);
}

void PruebaLlevar::compartirSoloArchivos()
{
    const Entrada a = subir(u"compartir-a.txt"_s, 10);
    const Entrada b = subir(u"compartir-b.txt"_s, 20);
    const Entrada carpeta(u"Fotos"_s, m_entorno.lugar + "/Fotos"_L1, true);
    Llevar llevar(m_entorno.docs.get(), plataforma());
    // The folder sits between the two files, so the checks below show both that it is left out and
    // that the files keep their order.
    esperarTarea(llevar.compartir({a, carpeta, b}, QRectF(1, 2, 3, 4)));
    QCOMPARE(m_compartidor->compartidos.size(), 1);
    const QList<ArchivoCompartido> copias = m_compartidor->compartidos.first();
    QCOMPARE(copias.size(), 2);
    QCOMPARE(copias.at(0).nombre, Llevar::nombreTemporal(a));
    QCOMPARE(copias.at(1).nombre, Llevar::nombreTemporal(b));
    QCOMPARE(QFileInfo(copias.at(0).ruta).size(), 10);
    QCOMPARE(QFileInfo(copias.at(1).ruta).size(), 20);
    // The shared files are copies in the private temporary folder that plataforma() sets up, under
    // the names nombreTemporal() gives them.
    QCOMPARE(QFileInfo(copias.at(0).ruta).absolutePath(), m_local.filePath(u"temporal"_s));

    // With only folders selected there is nothing to hand over, and the share service is not
    // called: the count stays at the one from before.
    esperarTarea(llevar.compartir({carpeta}));
    QCOMPARE(m_compartidor->compartidos.size(), 1);
}

void PruebaLlevar::compartirConUnaFallaNoComparte()
{
    const Entrada a = subir(u"uno-bueno.txt"_s, 10);
    const Entrada perdido(u"perdido.txt"_s, m_entorno.lugar + "/perdido.txt"_L1, false);
    Llevar llevar(m_entorno.docs.get(), plataforma());
    // One missing file makes the whole action fail. The copy of the good one is not shared alone,
    // so the receiver does not get half a selection.
    QVERIFY_THROWS_EXCEPTION(ErrorDocs, esperarTarea(llevar.compartir({a, perdido})));
    QVERIFY(m_compartidor->compartidos.isEmpty());
}

void PruebaLlevar::abrirDosVecesMismaCopia()
{
    const Entrada a = subir(u"abrir.txt"_s, 30);
    Llevar llevar(m_entorno.docs.get(), plataforma());
    QVERIFY(esperarTarea(llevar.abrirConOtraApp(a)));
    // The launcher's refusal comes back as false, not as an exception. The fake records the
    // address in both cases, which lets the two be compared.
    m_lanzador->acepta = false;
    QVERIFY(!esperarTarea(llevar.abrirConOtraApp(a)));
    QCOMPARE(m_lanzador->abiertos.size(), 2);
    // Equal addresses follow from the stable name: opening a file again reuses its place instead
    // of piling up copies.
    QCOMPARE(m_lanzador->abiertos.at(0), m_lanzador->abiertos.at(1));
    QVERIFY(m_lanzador->abiertos.at(0).isLocalFile());
    QCOMPARE(QFileInfo(m_lanzador->abiertos.at(0).toLocalFile()).fileName(), Llevar::nombreTemporal(a));
}

void PruebaLlevar::carpetaTemporalPrivada()
{
#ifndef Q_OS_UNIX
    QSKIP("The folder's rights are checked here as POSIX modes; Windows gives it an ACL.");
#else
    const QString ruta = m_local.filePath(u"privada"_s);
    CarpetaTemporalPrivada temporal(ruta);
    QCOMPARE(temporal.ruta(), ruta);
    struct stat datos {};
    QCOMPARE(::stat(QFile::encodeName(ruta).constData(), &datos), 0);
    // The mask takes in the setuid, setgid and sticky bits too, so the mode must be exactly read,
    // write and enter for the owner and nothing else.
    QCOMPARE(datos.st_mode & 07777, 0700u);

    ::chmod(QFile::encodeName(ruta).constData(), 0755);
    // The rights were widened after the folder was made. Asking for the path again must narrow
    // them, so the check cannot happen only at creation.
    temporal.ruta();
    ::stat(QFile::encodeName(ruta).constData(), &datos);
    QCOMPARE(datos.st_mode & 07777, 0700u);

    // Someone else's link in its place is refused, never followed.
    const QString enlace = m_local.filePath(u"enlace"_s);
    // The link leads to the folder that has just passed, with the right owner and mode. Being a
    // link is the only thing left to refuse it for.
    QVERIFY(QFile::link(m_local.filePath(u"privada"_s), enlace));
    CarpetaTemporalPrivada trampa(enlace);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, trampa.ruta());
#endif
}

void PruebaLlevar::compartidorAbreLaCarpetaSinGestor()
{
    // A real file manager on the bus would take the request, and the fallback under test would not
    // run.
    if (QDBusConnection::sessionBus().isConnected()
        && QDBusConnection::sessionBus().interface()->isServiceRegistered(u"org.freedesktop.FileManager1"_s))
        QSKIP("hay un gestor de archivos en el bus de esta sesión");
    auto lanzador = std::make_shared<LanzadorFalso>();
    CompartidorGestorDeArchivos compartidor(lanzador);
    // This test does not create the copy: what the launcher must receive is the address of the
    // folder that would hold it.
    const QString copia = m_local.filePath(u"temporal/docs-1-a.txt"_s);
    esperarTarea(compartidor.compartir({{copia, u"docs-1-a.txt"_s, u"text/plain"_s}}, {}));
    QCOMPARE(lanzador->abiertos, QList<QUrl>{QUrl::fromLocalFile(m_local.filePath(u"temporal"_s))});

    // Once the launcher refuses too there is no other way to show the copies, so the failure has
    // to reach the caller as an exception.
    lanzador->acepta = false;
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             esperarTarea(compartidor.compartir({{copia, u"docs-1-a.txt"_s, {}}}, {})));
}

void PruebaLlevar::compartidorMuestraEnElGestor()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        QSKIP("sin bus de sesión");
    GestorFalso gestor;
    if (!bus.registerService(u"org.freedesktop.FileManager1"_s))
        QSKIP("el nombre del gestor de archivos ya está tomado");
    QVERIFY(bus.registerObject(u"/org/freedesktop/FileManager1"_s, &gestor, QDBusConnection::ExportAllSlots));
    auto lanzador = std::make_shared<LanzadorFalso>();
    CompartidorGestorDeArchivos compartidor(lanzador);
    // The space in this name matters: the URI sent over the bus must carry it as %20, which is why
    // the expected list uses FullyEncoded.
    const QString uno = m_local.filePath(u"temporal/docs-1-a b.txt"_s);
    const QString dos = m_local.filePath(u"temporal/docs-2-c.txt"_s);
    esperarTarea(compartidor.compartir({{uno, {}, {}}, {dos, {}, {}}}, {}));
    // Taken off the bus before the checks, because a failed QCOMPARE leaves the function at once
    // and would keep the name taken for the rest of the process.
    bus.unregisterObject(u"/org/freedesktop/FileManager1"_s);
    bus.unregisterService(u"org.freedesktop.FileManager1"_s);
    QCOMPARE(gestor.mostrados, QStringList({QUrl::fromLocalFile(uno).toString(QUrl::FullyEncoded),
                                             QUrl::fromLocalFile(dos).toString(QUrl::FullyEncoded)}));
    // The file manager took the request, so the fallback through the launcher must not run as
    // well.
    QVERIFY(lanzador->abiertos.isEmpty());
}

#include "prueba_llevar.moc"
