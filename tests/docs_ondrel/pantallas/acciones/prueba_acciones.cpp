// The file actions against the test server: changes and Undo, the recent files after each change,
// messages only while the screen is shown, uploads, downloads with progress, and files dropped
// from the system.
#include "prueba_acciones.h"

#include "docs_ondrel/pantallas/acciones/acciones.h"
#include "docs_ondrel/pantallas/acciones/acciones_de_recientes.h"
#include "docs_ondrel/pantallas/acciones/estado_elegir_destino.h"
#include "docs_ondrel/pantallas/acciones/soltar_archivos.h"
#include "docs_ondrel/piezas/alcance_docs.h"
#include "docs_ondrel/servicios/carpeta_temporal_privada.h"
#include "docs_ondrel/servicios/preferencias.h"
#include "en_curso.h"
#include "l10n/idiomas.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The account the recent files are stored under. AlcanceDocs gets the same text in init(), so what
// the actions change and what the tests read is one list.
constexpr auto cuenta = "ana@nas-demo";

// Reduces entries to their paths, in order, so comparisons ignore size, date and type.
QStringList rutas(const QList<Entrada> &entradas)
{
    QStringList r;
    for (const Entrada &e : entradas)
        r.append(e.ruta());
    return r;
}

} // namespace

// Runs once, before the first test. English is fixed because the tests compare message texts word
// for word, and the server started here is shared by the tests. If a check fails here, QTest runs
// none of them.
void PruebaAcciones::initTestCase()
{
    QVERIFY(idiomas::instalar(u"en"_s));
    QVERIFY(m_local.isValid());
    QVERIFY(m_entorno.arrancar());
}

// Runs before each test and gives it new settings, fakes and a folder of its own, because the
// server and m_local live on between tests. The counter rises in the settings line and is reused
// below: at 3, the test gets preferencias-3.ini and prueba-3.
void PruebaAcciones::init()
{
    m_preferencias = std::make_unique<Preferencias>(
        std::make_unique<QSettings>(m_local.filePath(u"preferencias-%1.ini"_s.arg(++m_vuelta)), QSettings::IniFormat));
    m_cuadros = std::make_shared<CuadrosFalsos>();
    m_selector = std::make_shared<SelectorFalso>();
    m_dialogo = std::make_shared<DialogoGuardarFalso>();
    PlataformaDocs plataforma{m_dialogo, m_selector,
                              std::make_shared<CarpetaTemporalPrivada>(m_local.filePath(u"temporal"_s)),
                              std::make_shared<CompartidorFalso>(), std::make_shared<LanzadorFalso>()};
    m_alcance = std::make_unique<AlcanceDocs>(m_entorno.nas.get(), m_preferencias.get(), QString::fromLatin1(cuenta),
                                              plataforma);
    m_pantalla = std::make_unique<QQuickItem>();
    m_acciones = std::make_unique<Acciones>();
    m_acciones->setAlcance(m_alcance.get());
    m_acciones->setContexto(m_pantalla.get());
    m_acciones->setCuadros(m_cuadros);
    // A failed creation leaves an empty path. The check below stops the test there, since crear()
    // would take an empty folder to mean m_carpeta.
    m_carpeta = crearCarpeta(u"prueba-%1"_s.arg(m_vuelta)).ruta();
    QVERIFY(!m_carpeta.isEmpty());
}

// Releases users before what they use: the actions were given raw pointers to the screen and the
// scope, and the scope one to the settings. Another order would leave a live object with a
// dangling pointer.
void PruebaAcciones::cleanup()
{
    m_acciones.reset();
    m_pantalla.reset();
    m_alcance.reset();
    m_preferencias.reset();
}

void PruebaAcciones::cleanupTestCase()
{
    m_entorno.parar();
}

// Puts a file on the server by uploading it whole in one call, from offset 0, and builds the entry
// from the path the server answers. An empty carpeta means the test's own folder. Failure returns
// an empty Entrada and does not stop the test by itself. The type is text/plain whatever the name,
// even for photo.jpg.
Entrada PruebaAcciones::crear(const QString &nombre, const QByteArray &bytes, const QString &carpeta)
{
    const QString donde = carpeta.isEmpty() ? m_carpeta : carpeta;
    // A random id for each call keeps uploads apart, even two with the same name.
    const QString id = QString::number(QRandomGenerator::global()->generate64(), 16);
    QFile origen(m_local.filePath(u"origen"_s));
    if (!origen.open(QIODevice::WriteOnly) || origen.write(bytes) != bytes.size())
        return {};
    // Closing flushes the bytes to disk before the upload opens the file by name. The same local
    // file is overwritten on the next call.
    origen.close();
    const AvanceDeSubida avance
        = esperarTarea(m_entorno.docs->subirTramo(donde, nombre, 0, bytes.size(), id, origen.fileName(), bytes.size()));
    if (!avance.ruta)
        return {};
    return Entrada(nombre, *avance.ruta, false, bytes.size(), QDateTime(), u"text/plain"_s);
}

// An empty carpeta means the shared place on the server, which is how init() makes the test's
// folder. If the server gives no path, value(0) yields an empty one instead of failing.
Entrada PruebaAcciones::crearCarpeta(const QString &nombre, const QString &carpeta)
{
    const QString donde = carpeta.isEmpty() ? m_entorno.lugar : carpeta;
    const Hecho hecho = esperarTarea(m_entorno.docs->carpetaNueva(donde, nombre));
    return Entrada(nombre, hecho.rutas().value(0), true);
}

QStringList PruebaAcciones::nombresEn(const QString &carpeta)
{
    QStringList nombres;
    const Contenido contenido = esperarTarea(m_entorno.docs->carpeta(carpeta));
    for (const Entrada &e : contenido.entradas())
        nombres.append(e.nombre());
    // Sorted here so that tests don't depend on the server's order. QString compares by character
    // code, so capitals come first: expected lists need "Viaje" before "suelto.txt".
    nombres.sort();
    return nombres;
}

void PruebaAcciones::eliminarConDeshacer()
{
    const Entrada a = crear(u"a.txt"_s, "a");
    const Entrada b = crear(u"b.txt"_s, "b");
    QSignalSpy cambios(m_acciones.get(), &Acciones::alCambiar);

    esperarTarea(m_acciones->eliminarAhora({a, b}));
    QCOMPARE(m_cuadros->confirmaciones.size(), 1);
    QCOMPARE(rutas(m_cuadros->confirmaciones.constFirst()), (QStringList{a.ruta(), b.ruta()}));
    QCOMPARE(nombresEn(m_carpeta), QStringList());
    // Two files deleted together count as one change, not one for each file.
    QCOMPARE(cambios.size(), 1);
    QCOMPARE(m_cuadros->avisos.size(), 1);
    QCOMPARE(m_cuadros->avisos.constFirst().texto, u"2 items deleted"_s);
    QVERIFY2(m_cuadros->avisos.constFirst().deshacer, "the server gave a movimiento: Undo is offered");

    // Undo is a plain callback with no task to wait for. The second alCambiar marks its end;
    // listing the folder sooner could miss the files.
    m_cuadros->avisos.constFirst().deshacer();
    QTRY_COMPARE(cambios.size(), 2);
    QCOMPARE(nombresEn(m_carpeta), (QStringList{u"a.txt"_s, u"b.txt"_s}));
}

// Answering no must leave all three traces untouched: the file on the server, the change signal
// and the messages.
void PruebaAcciones::eliminarCanceladoNoHaceNada()
{
    const Entrada a = crear(u"a.txt"_s, "a");
    m_cuadros->confirmar = false;
    QSignalSpy cambios(m_acciones.get(), &Acciones::alCambiar);
    esperarTarea(m_acciones->eliminarAhora({a}));
    QCOMPARE(nombresEn(m_carpeta), QStringList{u"a.txt"_s});
    QCOMPARE(cambios.size(), 0);
    QVERIFY(m_cuadros->avisos.isEmpty());
}

// The second file is the control: deleting a.txt may take only its own entry out of the recent
// files.
void PruebaAcciones::eliminarQuitaDeRecientes()
{
    const Entrada a = crear(u"a.txt"_s, "a");
    const Entrada b = crear(u"b.txt"_s, "b");
    m_preferencias->anotarReciente(QString::fromLatin1(cuenta), a);
    m_preferencias->anotarReciente(QString::fromLatin1(cuenta), b);

    esperarTarea(m_acciones->eliminarAhora({a}));
    QCOMPARE(rutas(m_preferencias->recientes(QString::fromLatin1(cuenta))), QStringList{b.ruta()});

    // Undo brings the file back, not the recent file.
    m_cuadros->avisos.constLast().deshacer();
    QTRY_COMPARE(nombresEn(m_carpeta).size(), 2);
    QCOMPARE(rutas(m_preferencias->recientes(QString::fromLatin1(cuenta))), QStringList{b.ruta()});
}

// The false passed to moverOCopiarAhora asks for a move. The recent file must follow it, from
// m_carpeta/a.txt to m_carpeta/destino/a.txt, instead of being dropped or left on the old path.
void PruebaAcciones::moverCambiaRecientes()
{
    const Entrada a = crear(u"a.txt"_s, "a");
    const Entrada destino = crearCarpeta(u"destino"_s, m_carpeta);
    m_preferencias->anotarReciente(QString::fromLatin1(cuenta), a);
    m_cuadros->destino = destino.ruta();

    esperarTarea(m_acciones->moverOCopiarAhora({a}, false));
    QCOMPARE(m_cuadros->origenesDeDestino.constFirst(), QStringList{a.ruta()});
    QCOMPARE(m_cuadros->avisos.constLast().texto, u"1 item moved"_s);
    QCOMPARE(nombresEn(destino.ruta()), QStringList{u"a.txt"_s});
    QCOMPARE(rutas(m_preferencias->recientes(QString::fromLatin1(cuenta))), QStringList{destino.ruta() + u"/a.txt"_s});
}

// Each row changes the folder docs while the recent file is docs/a.txt inside it. Paths are
// written from m_carpeta, and an empty one means that no recent file is left. A deleted folder's
// file stays out of the list even after Undo, so both of its columns are empty.
void PruebaAcciones::recientesSiguenASuCarpeta_data()
{
    QTest::addColumn<QString>("accion");
    QTest::addColumn<QString>("despues"); // the recent file's path after the change, from the test folder
    QTest::addColumn<QString>("deshecho"); // and after Undo

    QTest::newRow("folder moved") << u"mover"_s << u"/destino/docs/a.txt"_s << u"/docs/a.txt"_s;
    QTest::newRow("folder renamed") << u"renombrar"_s << u"/papeles/a.txt"_s << u"/docs/a.txt"_s;
    QTest::newRow("folder deleted") << u"eliminar"_s << QString() << QString();
}

void PruebaAcciones::recientesSiguenASuCarpeta()
{
    QFETCH(QString, accion);
    QFETCH(QString, despues);
    QFETCH(QString, deshecho);
    const Entrada docs = crearCarpeta(u"docs"_s, m_carpeta);
    const Entrada destino = crearCarpeta(u"destino"_s, m_carpeta);
    const Entrada a = crear(u"a.txt"_s, "a", docs.ruta());
    const QString c = QString::fromLatin1(cuenta);
    m_preferencias->anotarReciente(c, a);
    // Both answers are set for every row; each action asks only for the one it needs, and deleting
    // asks for neither.
    m_cuadros->destino = destino.ruta();
    m_cuadros->nombre = u"papeles"_s;

    if (accion == u"mover"_s)
        esperarTarea(m_acciones->moverOCopiarAhora({docs}, false));
    else if (accion == u"renombrar"_s)
        esperarTarea(m_acciones->renombrarAhora(docs));
    else
        esperarTarea(m_acciones->eliminarAhora({docs}));
    // Turns a column into the expected list: "/papeles/a.txt" becomes one full path under
    // m_carpeta, and an empty text becomes an empty list, not a list holding m_carpeta.
    const auto enCarpeta = [this](const QString &ruta) {
        return ruta.isEmpty() ? QStringList() : QStringList{m_carpeta + ruta};
    };
    QCOMPARE(rutas(m_preferencias->recientes(c)), enCarpeta(despues));
    if (!despues.isEmpty())
        QCOMPARE(m_preferencias->recientes(c).constFirst().nombre(), u"a.txt"_s);

    // Created after the first change, so Undo is the only signal it counts and the expected size
    // is 1.
    QSignalSpy cambios(m_acciones.get(), &Acciones::alCambiar);
    QVERIFY(m_cuadros->avisos.constLast().deshacer);
    m_cuadros->avisos.constLast().deshacer();
    QTRY_COMPARE(cambios.size(), 1);
    QCOMPARE(rutas(m_preferencias->recientes(c)), enCarpeta(deshecho));
    // Holds for the deleted row too: the folder comes back although its recent file does not.
    QVERIFY(nombresEn(m_carpeta).contains(u"docs"_s));
}

// With true the same method copies. The original stays in place, so the recent file keeps its path
// and the copy is not added to the list.
void PruebaAcciones::copiarNoTocaRecientes()
{
    const Entrada a = crear(u"a.txt"_s, "a");
    const Entrada destino = crearCarpeta(u"destino"_s, m_carpeta);
    m_preferencias->anotarReciente(QString::fromLatin1(cuenta), a);
    m_cuadros->destino = destino.ruta();

    esperarTarea(m_acciones->moverOCopiarAhora({a}, true));
    QCOMPARE(m_cuadros->avisos.constLast().texto, u"1 item copied"_s);
    QCOMPARE(nombresEn(destino.ruta()), QStringList{u"a.txt"_s});
    QVERIFY(nombresEn(m_carpeta).contains(u"a.txt"_s));
    QCOMPARE(rutas(m_preferencias->recientes(QString::fromLatin1(cuenta))), QStringList{a.ruta()});
}

void PruebaAcciones::renombrarCambiaRecientes()
{
    const Entrada foto = crear(u"photo.jpg"_s, "jpg");
    m_preferencias->anotarReciente(QString::fromLatin1(cuenta), foto);
    m_cuadros->nombre = u"beach.jpg"_s;

    esperarTarea(m_acciones->renombrarAhora(foto));
    // The dialog must open with the current name filled in, ready to be edited.
    QCOMPARE(m_cuadros->inicialesDeNombre, QStringList{u"photo.jpg"_s});
    QCOMPARE(m_cuadros->titulosDeNombre, QStringList{u"Rename"_s});
    QCOMPARE(m_cuadros->avisos.constLast().texto, u"Renamed"_s);
    QCOMPARE(nombresEn(m_carpeta), QStringList{u"beach.jpg"_s});
    QCOMPARE(rutas(m_preferencias->recientes(QString::fromLatin1(cuenta))), QStringList{m_carpeta + u"/beach.jpg"_s});
}

// The name dialog answers with an empty optional here. That ends the rename quietly, with no
// change signal and no message.
void PruebaAcciones::renombrarAlMismoNombreNoSePide()
{
    const Entrada a = crear(u"a.txt"_s, "a");
    m_cuadros->nombre.reset();
    QSignalSpy cambios(m_acciones.get(), &Acciones::alCambiar);
    esperarTarea(m_acciones->renombrarAhora(a));
    QCOMPARE(cambios.size(), 0);
    QVERIFY(m_cuadros->avisos.isEmpty());
}

void PruebaAcciones::carpetaNueva()
{
    m_cuadros->nombre = u"Recibos"_s;
    esperarTarea(m_acciones->carpetaNuevaAhora(m_carpeta));
    QCOMPARE(m_cuadros->titulosDeNombre, QStringList{u"New Folder"_s});
    QCOMPARE(m_cuadros->inicialesDeNombre, QStringList{u"untitled folder"_s});
    QCOMPARE(m_cuadros->avisos.constLast().texto, u"Folder “Recibos” created"_s);
    QCOMPARE(nombresEn(m_carpeta), QStringList{u"Recibos"_s});
}

// A refusal by the server becomes a message without Undo, as there is nothing to take back, and
// alCambiar stays silent because the folder is the same.
void PruebaAcciones::carpetaNuevaQueYaExisteAvisa()
{
    crearCarpeta(u"Recibos"_s, m_carpeta);
    m_cuadros->nombre = u"Recibos"_s;
    QSignalSpy cambios(m_acciones.get(), &Acciones::alCambiar);
    esperarTarea(m_acciones->carpetaNuevaAhora(m_carpeta));
    QCOMPARE(cambios.size(), 0);
    QCOMPARE(m_cuadros->avisos.size(), 1);
    QCOMPARE(m_cuadros->avisos.constFirst().texto, u"Something with that name already exists."_s);
    QVERIFY(!m_cuadros->avisos.constFirst().deshacer);
}

void PruebaAcciones::sinPantallaNoAvisa()
{
    const Entrada a = crear(u"a.txt"_s, "a");
    m_pantalla->setVisible(false);
    esperarTarea(m_acciones->eliminarAhora({a}));
    QVERIFY2(m_cuadros->avisos.isEmpty(), "a screen no longer shown gets no message");
    QCOMPARE(nombresEn(m_carpeta), QStringList{u"a.txt"_s});
}

// The awaited task ends once the files are queued, not once they are sent, so the test then waits
// up to 10 seconds for the queue to go idle before it lists the folder.
void PruebaAcciones::subirArchivosVaALaCola()
{
    QFile local(m_local.filePath(u"subir.txt"_s));
    QVERIFY(local.open(QIODevice::WriteOnly));
    local.write("hola");
    local.close();
    m_selector->archivos = {local.fileName()};
    esperarTarea(m_acciones->subirArchivosAhora(m_carpeta));
    QCOMPARE(m_alcance->subidas()->todas().size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!m_alcance->subidas()->trabajando(), 10000);
    QCOMPARE(nombresEn(m_carpeta), QStringList{u"subir.txt"_s});

    m_selector->archivos.clear();
    esperarTarea(m_acciones->subirArchivosAhora(m_carpeta));
    // Still 1: the finished upload stays in the list, and an empty pick adds nothing to it.
    QCOMPARE(m_alcance->subidas()->todas().size(), 1);
}

void PruebaAcciones::descargarGrandeMuestraAvanceYSePuedeCancelar()
{
    // Just 1024 bytes above the limit for showing progress, so the message appears without a
    // needlessly large file.
    const qint64 largo = Acciones::descargaConAvance + 1024;
    QByteArray bytes(largo, 'x');
    const Entrada grande = crear(u"grande.bin"_s, bytes);
    const QString destino = m_local.filePath(u"grande.bin"_s);
    m_dialogo->respuesta = destino;

    esperarTarea(m_acciones->descargarAhora(grande), std::chrono::seconds(30));
    QCOMPARE(m_cuadros->avances, 1);
    QCOMPARE(QFileInfo(destino).size(), largo);
    QVERIFY(m_cuadros->avisos.isEmpty());

    // A download cancelled from its message leaves nothing at the chosen place and says nothing.
    QFile::remove(destino);
    m_cuadros->cancelarAvances = true;
    esperarTarea(m_acciones->descargarAhora(grande), std::chrono::seconds(30));
    QCOMPARE(m_cuadros->avances, 2);
    QVERIFY(!QFileInfo::exists(destino));
    // The download's temporary files would sit beside the destination under names starting with a
    // dot, which entryList leaves out on Unix unless QDir::Hidden is given.
    QCOMPARE(QDir(m_local.path()).entryList({u".docs-*"_s}, QDir::Files | QDir::Hidden), QStringList());
    QVERIFY2(m_cuadros->avisos.isEmpty(), "cancelling is no failure");
    QVERIFY2(!m_cuadros->avance, "the progress message goes with the download");
}

void PruebaAcciones::menuEjecutaLaOpcionElegida()
{
    const Entrada a = crear(u"a.txt"_s, "a");
    QSignalSpy abiertos(m_acciones.get(), &Acciones::abrir);
    // 0 is the first option of the menu, which must emit abrir once.
    m_cuadros->opcion = 0;
    esperarTarea(m_acciones->mostrarMenuAhora(a, true, std::nullopt, a.nombre()));
    QCOMPARE(m_cuadros->menus.size(), 1);
    QCOMPARE(abiertos.size(), 1);

    // Closing without a pick does nothing.
    m_cuadros->opcion.reset();
    esperarTarea(m_acciones->mostrarMenuAhora(a, true, std::nullopt, a.nombre()));
    QCOMPARE(abiertos.size(), 1);
    QVERIFY(m_cuadros->confirmaciones.isEmpty());
}

// Recents' menu: open, share, download whatever folder the file is in, and its own option drops
// the file from the list and nothing else.
void PruebaAcciones::menuDeRecientes()
{
    // The shared m_acciones is a plain Acciones, so the menu of recent files needs its own object,
    // wired to the same scope, screen and fakes.
    AccionesDeRecientes acciones;
    acciones.setAlcance(m_alcance.get());
    acciones.setContexto(m_pantalla.get());
    acciones.setCuadros(m_cuadros);
    const Entrada a = crear(u"a.txt"_s, "a");
    const Entrada b = crear(u"b.txt"_s, "b");
    const QString cuentaDeAna = QString::fromLatin1(cuenta);
    m_preferencias->anotarReciente(cuentaDeAna, a);
    m_preferencias->anotarReciente(cuentaDeAna, b);

    // The menu must be the same four options, in the same order, whether or not the folder can be
    // written to.
    for (const bool escribible : {true, false}) {
        const QList<OpcionDeArchivo> opciones = acciones.opcionesDe(a, escribible);
        QList<int> vistas;
        QStringList textos;
        for (const OpcionDeArchivo &o : opciones) {
            vistas.append(o.accion);
            textos.append(o.texto);
            QVERIFY(!o.icono.isEmpty());
            QVERIFY(!o.peligro);
        }
        using A = OpcionDeArchivo;
        QCOMPARE(vistas, (QList<int>{A::abrir, A::compartir, A::descargar, A::propia}));
        QCOMPARE(textos, (QStringList{u"Open"_s, u"Share"_s, u"Download"_s, u"Remove from Recents"_s}));
    }

    QSignalSpy abiertos(&acciones, &Acciones::abrir);
    QSignalSpy cambios(&acciones, &Acciones::alCambiar);
    // Counting from 0, 3 is the place of "Remove from Recents" among the four options checked
    // above.
    m_cuadros->opcion = 3;
    esperarTarea(acciones.mostrarMenuAhora(a, false, std::nullopt, a.nombre()));
    QCOMPARE(m_cuadros->menus.size(), 1);
    QCOMPARE(m_cuadros->menus.constFirst().size(), 4);
    QCOMPARE(rutas(m_preferencias->recientes(cuentaDeAna)), QStringList{b.ruta()});
    QCOMPARE(nombresEn(m_carpeta), (QStringList{u"a.txt"_s, u"b.txt"_s}));
    QCOMPARE(abiertos.size(), 0);
    // Only the list of recent files changed. No folder did, so no alCambiar is expected.
    QCOMPARE(cambios.size(), 0);
    QVERIFY(m_cuadros->avisos.isEmpty());

    m_cuadros->opcion = 0;
    esperarTarea(acciones.mostrarMenuAhora(b, false, std::nullopt, b.nombre()));
    QCOMPARE(abiertos.size(), 1);
    QCOMPARE(abiertos.constFirst().at(0).value<Entrada>().ruta(), b.ruta());

    // Download asks where to save it, as from any other menu.
    m_dialogo->respuesta.clear();
    m_cuadros->opcion = 2;
    esperarTarea(acciones.mostrarMenuAhora(b, false, std::nullopt, b.nombre()));
    // One suggestion, with the file's own name, shows that the save dialog was asked exactly once.
    QCOMPARE(m_dialogo->sugeridos, QList<QString>{b.nombre()});
}

// Drops a loose file, a folder tree and a web address together. Expected on the server are the
// visible files and every real folder, even the empty one; the hidden file, the link and the
// address that is not local are left out without a message.
void PruebaAcciones::soltarCreaElArbol()
{
    QDir raiz(m_local.filePath(u"soltar-%1"_s.arg(m_vuelta)));
    QVERIFY(raiz.mkpath(u"Viaje/Fotos/Vacío"_s));
    const auto escribir = [](const QString &ruta, const QByteArray &bytes) {
        QFile f(ruta);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    QVERIFY(escribir(raiz.filePath(u"suelto.txt"_s), "suelto"));
    QVERIFY(escribir(raiz.filePath(u"Viaje/plan.txt"_s), "plan"));
    QVERIFY(escribir(raiz.filePath(u"Viaje/Fotos/a.jpg"_s), "a"));
    QVERIFY(escribir(raiz.filePath(u"Viaje/.oculto"_s), "no"));
    // The link points back to its own ancestor, so following it would go round Viaje/Fotos/vuelta
    // without end.
    QVERIFY(QFile::link(raiz.filePath(u"Viaje"_s), raiz.filePath(u"Viaje/Fotos/vuelta"_s)));
    // A folder of the same name already there takes the tree.
    crearCarpeta(u"Viaje"_s, m_carpeta);

    SoltarArchivos soltar;
    soltar.setAlcance(m_alcance.get());
    soltar.setAcciones(m_acciones.get());
    QSignalSpy cambios(m_acciones.get(), &Acciones::alCambiar);
    esperarTarea(soltar.soltarAhora({QUrl::fromLocalFile(raiz.filePath(u"suelto.txt"_s)),
                                     QUrl::fromLocalFile(raiz.filePath(u"Viaje"_s)),
                                     QUrl(u"http://127.0.0.1/no-local"_s)},
                                    m_carpeta));
    // The whole drop gives one change signal, checked before waiting for the uploads that follow
    // in the queue.
    QCOMPARE(cambios.size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!m_alcance->subidas()->trabajando(), 10000);
    QCOMPARE(nombresEn(m_carpeta), (QStringList{u"Viaje"_s, u"suelto.txt"_s}));
    QCOMPARE(nombresEn(m_carpeta + u"/Viaje"_s), (QStringList{u"Fotos"_s, u"plan.txt"_s}));
    QCOMPARE(nombresEn(m_carpeta + u"/Viaje/Fotos"_s), (QStringList{u"Vacío"_s, u"a.jpg"_s}));
    QVERIFY(m_cuadros->avisos.isEmpty());
}

// Walks the destination picker from the top level into the test folder, then into a subfolder and
// back, checking at each stop whether the place can be confirmed.
void PruebaAcciones::elegirDestinoListaYHabilita()
{
    const Entrada origen = crearCarpeta(u"origen"_s, m_carpeta);
    crearCarpeta(u"b-otra"_s, m_carpeta);
    crearCarpeta(u"A-una"_s, m_carpeta);
    EstadoElegirDestino estado;
    estado.setOrigenes({origen.ruta()});
    estado.setAlcance(m_alcance.get());
    QTRY_COMPARE(estado.estado(), EstadoElegirDestino::Listo);
    QVERIFY(estado.arriba());
    QVERIFY(!estado.confirmable());
    QVERIFY(!estado.filas().isEmpty());

    estado.entrar(m_carpeta, u"prueba"_s);
    // Checked with no event loop in between: entrar() must switch to loading at once and withdraw
    // escribible until the new listing arrives.
    QCOMPARE(estado.estado(), EstadoElegirDestino::Cargando);
    QVERIFY(!estado.escribible());
    QTRY_COMPARE(estado.estado(), EstadoElegirDestino::Listo);
    QVERIFY(estado.escribible());
    QCOMPARE(estado.titulo(), u"prueba"_s);
    QVERIFY2(!estado.confirmable(), "the origin's own parent is not offered");
    QStringList nombres;
    QList<bool> habilitadas;
    for (const QVariant &fila : estado.filas()) {
        nombres.append(fila.toMap().value(u"nombre"_s).toString());
        habilitadas.append(fila.toMap().value(u"habilitada"_s).toBool());
    }
    // The folders were created in the opposite order, so this shows that the rows are sorted by
    // name.
    QCOMPARE(nombres, (QStringList{u"A-una"_s, u"b-otra"_s, u"origen"_s}));
    // The origin is listed but disabled, because a folder cannot go inside itself.
    QCOMPARE(habilitadas, (QList<bool>{true, true, false}));

    estado.entrar(m_carpeta + u"/A-una"_s, u"A-una"_s);
    QTRY_COMPARE(estado.estado(), EstadoElegirDestino::Listo);
    // A sibling of the origin is a real change of place, so it can be confirmed, unlike the
    // parent.
    QVERIFY(estado.confirmable());
    estado.volver();
    // The title is back as soon as volver() returns, without waiting for a listing.
    QCOMPARE(estado.titulo(), u"prueba"_s);
}
