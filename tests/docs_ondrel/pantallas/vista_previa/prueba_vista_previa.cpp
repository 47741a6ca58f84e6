/*
 * Runs the preview's rules and pages against a local test server. The setup starts the server,
 * builds one scope over fake platform pieces, keeps the entries of the "Familia" folder in
 * m_familia and opens one window shared by the page tests. The tests of pure rules build their own
 * objects and feed them made-up entries. The page tests take entries through deFamilia(), load a
 * QML page through crear() and read the page back by property name, waiting with QTRY because
 * answers arrive through the event loop. The teardown undoes the setup in reverse order.
 */
#include "prueba_vista_previa.h"

#include "docs_ondrel/pantallas/vista_previa/direccion_de_archivo.h"
#include "docs_ondrel/pantallas/vista_previa/estado_vista_previa.h"
#include "docs_ondrel/pantallas/vista_previa/formato_de_tiempo.h"
#include "docs_ondrel/pantallas/vista_previa/texto_de_vista.h"
#include "docs_ondrel/piezas/alcance_docs.h"
#include "docs_ondrel/servicios/carpeta_temporal_privada.h"
#include "docs_ondrel/servicios/preferencias.h"
#include "en_curso.h"
#include "plataforma_falsa.h"
#include "tema/movimiento.h"
#include "l10n/idiomas.h"
#include "red/plazos.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QMimeDatabase>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

// The type is worked out from the extension alone (MatchExtension), so the file need not exist:
// "foto.jpg" gives a JPEG entry at /c/foto.jpg. Its size is 0 and its date is null.
Entrada archivo(const QString &nombre)
{
    const QString tipo = QMimeDatabase().mimeTypeForFile(nombre, QMimeDatabase::MatchExtension).name();
    return Entrada(nombre, u"/c/"_s + nombre, false, 0, QDateTime(), tipo);
}

// Keeps the order of the names, so a position in nombres is also the index the tests expect from
// the state.
QList<Entrada> archivos(const QStringList &nombres)
{
    QList<Entrada> lista;
    for (const QString &n : nombres)
        lista.append(archivo(n));
    return lista;
}

// Pages need a real window to get focus, keys and clicks. Its 1280 by 800 is also the size crear()
// gives to a page.
const QByteArray ventanaQml = R"(
import QtQuick
import QtQuick.Controls
ApplicationWindow { width: 1280; height: 800; visible: true }
)";

} // namespace

// The order matters: the scope takes raw pointers to the server's client and to the preferences,
// so both must exist first. A check that fails here makes Qt Test skip the test functions, so they
// can count on these members being set.
void PruebaVistaPrevia::initTestCase()
{
    QVERIFY(m_local.isValid());
    QVERIFY(m_entorno.arrancar());
    // Settings go to an INI file in the temporary folder, so a run neither reads nor changes those
    // of the person at the machine.
    m_preferencias = std::make_unique<Preferencias>(
        std::make_unique<QSettings>(m_local.filePath(u"preferencias.ini"_s), QSettings::IniFormat));
    PlataformaDocs plataforma{std::make_shared<DialogoGuardarFalso>(), nullptr,
                              std::make_shared<CarpetaTemporalPrivada>(m_local.filePath(u"temporal"_s)),
                              std::make_shared<CompartidorFalso>(), std::make_shared<LanzadorFalso>()};
    m_alcance = std::make_unique<AlcanceDocs>(m_entorno.nas.get(), m_preferencias.get(), u"ana"_s, plataforma);
    // Looks for the place by its shown name and lists its folder once. Later tests search this
    // copy instead of asking the server again.
    for (const Lugar &l : esperarTarea(m_entorno.docs->lugares()))
        if (l.nombre() == "Familia"_L1)
            m_familia = esperarTarea(m_entorno.docs->carpeta(l.ruta())).entradas();
    // Without sample files deFamilia() would hand out empty entries, and the page tests would fail
    // far from the cause.
    QVERIFY(!m_familia.isEmpty());

    m_motor = std::make_unique<QQmlEngine>();
    // Must come before the first component is built, since the imports of a QML document are
    // resolved through the engine's paths when it loads.
    m_motor->addImportPath(u"qrc:/qt/qml"_s);
    QQmlComponent componente(m_motor.get());
    componente.setData(ventanaQml, QUrl(u"qrc:/prueba/Ventana.qml"_s));
    m_ventana.reset(componente.create());
    QVERIFY2(m_ventana, qPrintable(componente.errorString()));
}

// QML objects must go before their engine, so the window is dropped first. The scope outlives both
// because pages were given a pointer to it, and the server stops last because the scope points to
// its client.
void PruebaVistaPrevia::cleanupTestCase()
{
    m_ventana.reset();
    m_motor.reset();
    m_alcance.reset();
    m_entorno.parar();
}

// Exact match on the name, capitals included. An unknown name gives a default Entrada rather than
// a failure, which is why texto() checks the path before going on.
Entrada PruebaVistaPrevia::deFamilia(const QString &nombre) const
{
    for (const Entrada &e : m_familia)
        if (e.nombre() == nombre)
            return e;
    return {};
}

// Builds a page by file name inside the shared window. The caller owns the result, so the page
// disappears when its test ends. A page that does not load gives null after its errors are
// printed, so callers check the pointer first.
std::unique_ptr<QObject> PruebaVistaPrevia::crear(const QString &archivo, const QVariantMap &propiedades)
{
    QQmlComponent componente(m_motor.get(), QUrl(u"qrc:/qt/qml/DocsOndrel/VistaPrevia/"_s + archivo));
    auto *ventana = qobject_cast<QQuickWindow *>(m_ventana.get());
    QVariantMap todas = propiedades;
    // The visual parent goes in with the initial properties, so the page is already in the
    // window's scene while it is being created. A "parent" given by the caller would be replaced.
    todas.insert(u"parent"_s, QVariant::fromValue(ventana->contentItem()));
    std::unique_ptr<QObject> objeto(componente.createWithInitialProperties(todas));
    if (!objeto)
        qWarning() << componente.errorString();
    // The size is set by hand because nothing anchors the page to the window. Left alone, a page
    // could stay at zero size, and checks on positions, clicks and widths would mean nothing.
    if (auto *item = qobject_cast<QQuickItem *>(objeto.get())) {
        item->setWidth(ventana->width());
        item->setHeight(ventana->height());
    }
    return objeto;
}

// Plain text and the three office kinds share the text page. A known type without a page (zip) and
// an unknown extension both end in SinVista.
void PruebaVistaPrevia::paginaDe_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<int>("pagina");

    QTest::newRow("image") << "foto.jpg" << int(EstadoVistaPrevia::Imagen);
    QTest::newRow("pdf") << "plan.pdf" << int(EstadoVistaPrevia::Pdf);
    QTest::newRow("video") << "paseo.mp4" << int(EstadoVistaPrevia::Video);
    QTest::newRow("audio") << "nota.mp3" << int(EstadoVistaPrevia::Audio);
    QTest::newRow("text") << "lista.txt" << int(EstadoVistaPrevia::Texto);
    QTest::newRow("document") << "carta.docx" << int(EstadoVistaPrevia::Texto);
    QTest::newRow("spreadsheet") << "cuentas.xlsx" << int(EstadoVistaPrevia::Texto);
    QTest::newRow("presentation") << "charla.pptx" << int(EstadoVistaPrevia::Texto);
    QTest::newRow("compressed") << "viejo.zip" << int(EstadoVistaPrevia::SinVista);
    QTest::newRow("unknown") << "datos.xyz" << int(EstadoVistaPrevia::SinVista);
}

// The second check turns the same name into a folder. A folder called "foto.jpg" must get
// SinVista, so being a folder wins over what the extension says.
void PruebaVistaPrevia::paginaDe()
{
    QFETCH(QString, nombre);
    QFETCH(int, pagina);
    QCOMPARE(int(EstadoVistaPrevia::paginaDe(archivo(nombre))), pagina);
    QCOMPARE(int(EstadoVistaPrevia::paginaDe(Entrada(nombre, u"/c/"_s + nombre, true))),
             int(EstadoVistaPrevia::SinVista));
}

// Covers where the preview opens: "c" among a, b, c starts at index 2 of 3, a file missing from
// the list starts at 0, and an empty list still counts one page.
void PruebaVistaPrevia::inicio_data()
{
    QTest::addColumn<QStringList>("nombres");
    QTest::addColumn<QString>("inicial");
    QTest::addColumn<int>("indice");
    QTest::addColumn<int>("cuantas");

    QTest::newRow("found") << QStringList{u"a"_s, u"b"_s, u"c"_s} << "c" << 2 << 3;
    QTest::newRow("not among them") << QStringList{u"a"_s, u"b"_s} << "z" << 0 << 2;
    QTest::newRow("no files: the opened one alone") << QStringList{} << "z" << 0 << 1;
}

// The opened file is set before the list here, while pasos() does it the other way round. Both
// orders have to work, because QML gives no fixed order for setting properties.
void PruebaVistaPrevia::inicio()
{
    QFETCH(QStringList, nombres);
    QFETCH(QString, inicial);
    QFETCH(int, indice);
    QFETCH(int, cuantas);

    EstadoVistaPrevia estado;
    estado.setInicial(archivo(inicial));
    estado.setEntradas(archivos(nombres));
    QCOMPARE(estado.indice(), indice);
    QCOMPARE(estado.cuantas(), cuantas);
}

// destino() answers with the index a step would reach, or -1 when there is none, and does not move
// by itself. With three files, index 0 gives -1 backwards and 1 forwards, and index 2 gives 1
// backwards and -1 forwards: the list does not wrap round.
void PruebaVistaPrevia::pasos()
{
    EstadoVistaPrevia estado;
    estado.setEntradas(archivos({u"a"_s, u"b"_s, u"c"_s}));
    estado.setInicial(archivo(u"a"_s));
    QCOMPARE(estado.destino(-1), -1);
    QCOMPARE(estado.destino(+1), 1);
    estado.setIndice(2);
    QCOMPARE(estado.actual().nombre(), u"c"_s);
    QCOMPARE(estado.destino(+1), -1);
    QCOMPARE(estado.destino(-1), 1);

    // A single file is both the first and the last, so neither direction has a target.
    EstadoVistaPrevia una;
    una.setEntradas(archivos({u"a"_s}));
    QCOMPARE(una.destino(+1), -1);
    QCOMPARE(una.destino(-1), -1);
}

// A step lasts 220 ms, or 0 when movement is reduced. The spy exists before both changes and
// expects one signal, so the setting must already be off when the test starts and setting it off
// again must stay silent.
void PruebaVistaPrevia::pasoSinMovimiento()
{
    EstadoVistaPrevia estado;
    QSignalSpy cambio(&estado, &EstadoVistaPrevia::duracionDePasoChanged);
    Movimiento::instancia()->setReducido(false);
    QCOMPARE(estado.duracionDePaso(), 220);
    Movimiento::instancia()->setReducido(true);
    QCOMPARE(estado.duracionDePaso(), 0);
    QCOMPARE(cambio.size(), 1);
    // The instance is shared by the whole process, so it is put back for the page tests that
    // follow.
    Movimiento::instancia()->setReducido(false);
}

// Seconds are cut, not rounded: 3900 ms is 0:03. 754000 ms is 754 s, or 12 × 60 + 34, and the
// hours only appear from one hour on: 3723 s is 1:02:03. A length of -1 reads as zero.
void PruebaVistaPrevia::formatoDeTiempo_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("texto");

    QTest::newRow("zero") << qint64(0) << "0:00";
    QTest::newRow("seconds") << qint64(3900) << "0:03";
    QTest::newRow("minutes") << qint64(754000) << "12:34";
    QTest::newRow("hours") << qint64(3723000) << "1:02:03";
    QTest::newRow("unknown") << qint64(-1) << "0:00";
}

void PruebaVistaPrevia::formatoDeTiempo()
{
    QFETCH(qint64, ms);
    QFETCH(QString, texto);
    QCOMPARE(FormatoDeTiempo::de(ms), texto);
}

// An empty file is not an error but has nothing to show, so it ends in SinVista. It still counts
// as monospaced, since that depends on the kind of file and not on its content.
void PruebaVistaPrevia::texto_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<int>("estado");
    QTest::addColumn<bool>("monoespaciado");

    QTest::newRow("plain text") << "Lista de compras.txt" << int(TextoDeVista::Listo) << true;
    QTest::newRow("empty text") << "Vacío.txt" << int(TextoDeVista::SinVista) << true;
}

void PruebaVistaPrevia::texto()
{
    QFETCH(QString, nombre);
    QFETCH(int, estado);
    QFETCH(bool, monoespaciado);

    const Entrada entrada = deFamilia(nombre);
    QVERIFY(!entrada.ruta().isEmpty());
    TextoDeVista texto;
    // Properties are set by name, as QML would do it. A misspelt name would not stop the test
    // here: setProperty() would add a dynamic property and the real one would stay unset.
    texto.setProperty("alcance", QVariant::fromValue(m_alcance.get()));
    texto.setProperty("entrada", QVariant::fromValue(entrada));
    texto.pedir();
    // Read before the event loop runs again, so pedir() itself must switch to Cargando. The final
    // state comes later with the server's answer.
    QCOMPARE(texto.estado(), TextoDeVista::Cargando);
    QTRY_COMPARE(int(texto.estado()), estado);
    QCOMPARE(texto.monoespaciado(), monoespaciado);
    if (estado == TextoDeVista::Listo)
        QVERIFY(texto.texto().contains(u"Leche"_s));
}

// Consolas is chosen when it is installed. Otherwise the answer is the system's fixed font, read
// from this machine so that the row holds wherever it runs, and not a name picked from the given
// list.
void PruebaVistaPrevia::familiaMonoespaciada_data()
{
    QTest::addColumn<QStringList>("instaladas");
    QTest::addColumn<QString>("familia");
    const QString fija = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    QTest::newRow("Windows") << QStringList{u"Arial"_s, u"Consolas"_s, u"Courier New"_s} << u"Consolas"_s;
    QTest::newRow("without Consolas") << QStringList{u"DejaVu Sans"_s, u"DejaVu Sans Mono"_s} << fija;
}

void PruebaVistaPrevia::familiaMonoespaciada()
{
    QFETCH(QStringList, instaladas);
    QFETCH(QString, familia);
    QCOMPARE(TextoDeVista::familiaMonoespaciada(instaladas), familia);
}

// Checks that the rule of familiaMonoespaciada() reaches the screen. The text field is found by
// its C++ base class, which also matches QML types derived from it.
void PruebaVistaPrevia::paginaDeTextoMonoespaciada()
{
    auto pagina = crear(u"PaginaTexto.qml"_s, {{u"alcance"_s, QVariant::fromValue(m_alcance.get())},
                                              {u"entrada"_s, QVariant::fromValue(deFamilia(u"Lista de compras.txt"_s))}});
    QVERIFY(pagina);
    QQuickItem *campo = nullptr;
    for (auto *item : pagina->findChildren<QQuickItem *>())
        if (item->inherits("QQuickTextEdit"))
            campo = item;
    QVERIFY(campo);
    QTRY_VERIFY(!campo->property("text").toString().isEmpty());
    const QFont fuente = campo->property("font").value<QFont>();
    QCOMPARE(fuente.family(), TextoDeVista::familiaMonoespaciada());
    // The family above is only what was asked for. QFontInfo describes the font really used, so
    // this catches a family that is missing and replaced by a proportional one.
    QVERIFY(QFontInfo(fuente).fixedPitch());
}

// The address is not ready when pedir() returns, hence the wait. It must point to the test server
// on this machine and carry the "t" item in its query, which a player can send along without
// setting headers.
void PruebaVistaPrevia::direccionDelArchivo()
{
    DireccionDeArchivo direccion;
    direccion.setProperty("alcance", QVariant::fromValue(m_alcance.get()));
    direccion.setProperty("ruta", deFamilia(u"Paseo.mp4"_s).ruta());
    direccion.pedir();
    QTRY_VERIFY(!direccion.direccion().isEmpty());
    QCOMPARE(direccion.direccion().host(), u"127.0.0.1"_s);
    QVERIFY(QUrlQuery(direccion.direccion()).hasQueryItem(u"t"_s));
}

void PruebaVistaPrevia::primeraHojaPdf()
{
    // The server is shared with the other tests, so the count is compared with its value before
    // the page instead of with zero.
    const int archivosAntes = m_entorno.servidor->pedidosA(u"/api/docs/archivo"_s);
    auto hoja = crear(u"PaginaPdf.qml"_s, {{u"alcance"_s, QVariant::fromValue(m_alcance.get())},
                                          {u"entrada"_s, QVariant::fromValue(deFamilia(u"Informe.pdf"_s))}});
    QVERIFY(hoja);
    auto *imagen = hoja->property("imagen").value<QQuickItem *>();
    QVERIFY(imagen);
    QTRY_COMPARE_WITH_TIMEOUT(imagen->property("status").toInt(), 1 /* Image.Ready */, 10000);

    // The server's picture of the first page, 1600 pixels on a screen of ratio 1; the file itself
    // is not fetched.
    const QUrl fuente = imagen->property("source").toUrl();
    QCOMPARE(fuente.path(), u"/api/docs/miniatura"_s);
    // The address asks for a side of 1600, and the picture that arrives must have 1600 as its
    // longer side. Width below height shows that the page kept its upright shape and was not
    // stretched to a square.
    QCOMPARE(QUrlQuery(fuente).queryItemValue(u"lado"_s), u"1600"_s);
    const QSizeF propio = imagen->property("sourceSize").toSizeF();
    QCOMPARE(qMax(propio.width(), propio.height()), 1600.0);
    QVERIFY(propio.width() < propio.height());
    // A loaded picture can still be laid out at no size, so the item's own width is checked too.
    QVERIFY(imagen->width() > 100);
    QCOMPARE(m_entorno.servidor->pedidosA(u"/api/docs/archivo"_s), archivosAntes);
}

void PruebaVistaPrevia::pdfSinImagenEsSinVista()
{
    // A PDF the server cannot draw: the page without preview, with the bar still under it.
    const QString carpeta = deFamilia(u"Informe.pdf"_s).ruta().section(u'/', 0, -2);
    const Entrada roto(u"No existe.pdf"_s, carpeta + u"/No existe.pdf"_s, false);
    auto hoja = crear(u"PaginaPdf.qml"_s, {{u"alcance"_s, QVariant::fromValue(m_alcance.get())},
                                          {u"entrada"_s, QVariant::fromValue(roto)}});
    QVERIFY(hoja);
    auto *imagen = hoja->property("imagen").value<QQuickItem *>();
    QTRY_COMPARE_WITH_TIMEOUT(imagen->property("status").toInt(), 3 /* Image.Error */, 10000);
    QQuickItem *sinVista = nullptr;
    // Looks only at direct children of the page. The class name is matched by its start because
    // QML adds a suffix of its own to the names of types written in QML.
    for (QQuickItem *hijo : qobject_cast<QQuickItem *>(hoja.get())->childItems())
        if (QByteArray(hijo->metaObject()->className()).startsWith("SinVista"))
            sinVista = hijo;
    QVERIFY(sinVista);
    QVERIFY(sinVista->isVisible());
}

void PruebaVistaPrevia::mediosListos_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::newRow("video") << "Paseo.mp4";
    QTest::newRow("audio") << "Nota de voz.mp3";
}

// Video and audio share one page. It is ready once the player knows the file, without having
// started it.
void PruebaVistaPrevia::mediosListos()
{
    QFETCH(QString, nombre);
    auto pagina = crear(u"PaginaMedios.qml"_s, {{u"alcance"_s, QVariant::fromValue(m_alcance.get())},
                                               {u"entrada"_s, QVariant::fromValue(deFamilia(nombre))}});
    QVERIFY(pagina);
    // Waits for either outcome, so a file that cannot be played ends the wait at once and the next
    // check prints the player's own error instead of a plain timeout.
    QTRY_VERIFY_WITH_TIMEOUT(pagina->property("listo").toBool() || pagina->property("fallido").toBool(), 15000);
    QObject *reproductor = pagina->property("reproductor").value<QObject *>();
    QVERIFY2(!pagina->property("fallido").toBool(), qPrintable(reproductor->property("errorString").toString()));
    QVERIFY(reproductor->property("duration").toLongLong() > 0);
    QCOMPARE(reproductor->property("playbackState").toInt(), 0); // stopped: nothing plays by itself
}

// Opens on the middle one of three files, so there is a page to reach on both sides. Keys are sent
// to the window, not to the screen object, which also tests that they find their way there.
void PruebaVistaPrevia::pantallaConTeclas()
{
    const QList<Entrada> entradas{deFamilia(u"Lista de compras.txt"_s), deFamilia(u"Informe.pdf"_s),
                                  deFamilia(u"Fotos viejas.zip"_s)};
    QVariantList lista;
    for (const Entrada &e : entradas)
        lista.append(QVariant::fromValue(e));
    auto pantalla = crear(u"PantallaVistaPrevia.qml"_s, {{u"alcance"_s, QVariant::fromValue(m_alcance.get())},
                                                        {u"entradas"_s, lista},
                                                        {u"inicial"_s, QVariant::fromValue(entradas[1])}});
    QVERIFY(pantalla);
    auto *estado = pantalla->property("estado").value<EstadoVistaPrevia *>();
    QCOMPARE(estado->indice(), 1);
    auto *ventana = qobject_cast<QQuickWindow *>(m_ventana.get());
    // Key events go to the item with active focus. Sent before the screen has it, they would be
    // lost and the index would not change.
    QTRY_VERIFY(qobject_cast<QQuickItem *>(pantalla.get())->hasActiveFocus());

    // The page in view is the opened file's, and it shows the file: the PDF's first page.
    auto *paginas = pantalla->property("paginas").value<QQuickItem *>();
    QVERIFY(paginas);
    // The pages lie side by side, each as wide as the view: index 1 means a scroll position of one
    // width, 1280 here.
    QTRY_COMPARE(paginas->property("contentX").toReal(), paginas->width());
    QQuickItem *pagina = nullptr;
    // The list is known here only as a QQuickItem, so its method is called by name through the
    // meta-object. It gives null for a page not yet created.
    QMetaObject::invokeMethod(paginas, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, pagina), Q_ARG(int, 1));
    QVERIFY(pagina);
    QCOMPARE(pagina->property("tipo").toInt(), int(EstadoVistaPrevia::Pdf));
    QQuickItem *pdf = qobject_cast<QQuickItem *>(pagina->property("item").value<QObject *>());
    QVERIFY(pdf);
    QVERIFY(pdf->property("imagen").value<QQuickItem *>());
    QCOMPARE(pdf->property("entrada").value<Entrada>().nombre(), u"Informe.pdf"_s);

    // Starting at 1, the first Right goes to 2 and the second stays there. Three Lefts then go 1,
    // 0 and 0 again, so the extra press at each end is ignored.
    QTest::keyClick(ventana, Qt::Key_Right);
    QCOMPARE(estado->indice(), 2);
    QTest::keyClick(ventana, Qt::Key_Right);
    QCOMPARE(estado->indice(), 2);
    QTest::keyClick(ventana, Qt::Key_Left);
    QTest::keyClick(ventana, Qt::Key_Left);
    QTest::keyClick(ventana, Qt::Key_Left);
    QCOMPARE(estado->indice(), 0);
    QCOMPARE(estado->actual().nombre(), u"Lista de compras.txt"_s);

    // The signal is declared in QML and has no C++ member to point to, so the spy takes it by its
    // text signature.
    QSignalSpy cerrar(pantalla.get(), SIGNAL(cerrar()));
    QTest::keyClick(ventana, Qt::Key_Escape);
    QCOMPARE(cerrar.size(), 1);
}

// A clicked control can take the keyboard focus, and then a slider would use the arrows and a
// button would use Space. The test clicks both kinds and expects the keys to go on working for the
// page.
void PruebaVistaPrevia::teclasConLosControlesDeMedios()
{
    const QList<Entrada> entradas{deFamilia(u"Paseo.mp4"_s), deFamilia(u"Nota de voz.mp3"_s),
                                  deFamilia(u"Lista de compras.txt"_s)};
    QVariantList lista;
    for (const Entrada &e : entradas)
        lista.append(QVariant::fromValue(e));
    auto pantalla = crear(u"PantallaVistaPrevia.qml"_s, {{u"alcance"_s, QVariant::fromValue(m_alcance.get())},
                                                        {u"entradas"_s, lista},
                                                        {u"inicial"_s, QVariant::fromValue(entradas[0])}});
    QVERIFY(pantalla);
    auto *estado = pantalla->property("estado").value<EstadoVistaPrevia *>();
    auto *ventana = qobject_cast<QQuickWindow *>(m_ventana.get());
    auto *paginas = pantalla->property("paginas").value<QQuickItem *>();
    QQuickItem *pagina = nullptr;
    // The page is created some time after the screen, so the call is repeated until it hands back
    // an item.
    QTRY_VERIFY(QMetaObject::invokeMethod(paginas, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, pagina), Q_ARG(int, 0))
                && pagina);
    QQuickItem *medios = pagina->property("item").value<QQuickItem *>();
    QVERIFY(medios);
    QTRY_VERIFY_WITH_TIMEOUT(medios->property("listo").toBool() || medios->property("fallido").toBool(), 15000);
    QVERIFY(!medios->property("fallido").toBool());
    QObject *reproductor = medios->property("reproductor").value<QObject *>();

    // The person clicks the position bar, then the play button, as with the pointer.
    for (const char *clase : {"QQuickSlider", "QQuickToolButton"}) {
        QQuickItem *control = nullptr;
        for (QQuickItem *item : medios->findChildren<QQuickItem *>())
            if (item->inherits(clase) && item->isVisible())
                control = item;
        QVERIFY2(control, clase);
        // mouseClick() takes window coordinates, so the centre is mapped from the control's own
        // space to the scene.
        const QPointF centro = control->mapToScene(QPointF(control->width() / 2, control->height() / 2));
        QTest::mouseClick(ventana, Qt::LeftButton, {}, centro.toPoint());
    }
    QTRY_COMPARE(reproductor->property("playbackState").toInt(), 1); // playing

    // Space reaches the page, and the arrows still page.
    QTest::keyClick(ventana, Qt::Key_Space);
    QTRY_COMPARE(reproductor->property("playbackState").toInt(), 2); // paused
    QTest::keyClick(ventana, Qt::Key_Right);
    // Right moves from the video to the audio file. Had the slider kept the arrows, the index
    // would still be 0.
    QCOMPARE(estado->indice(), 1);
}

void PruebaVistaPrevia::sinVistaConMiniatura()
{
    // A picture the app cannot draw keeps its thumbnail on the page without preview.
    const QList<Entrada> entradas{archivo(u"foto.jpg"_s)};
    QVariantList lista{QVariant::fromValue(entradas[0])};
    // m_miniaturas notes each path it is asked for and then refuses it, so what can be checked is
    // the request, not a picture.
    auto pantalla = crear(u"PantallaVistaPrevia.qml"_s, {{u"alcance"_s, QVariant::fromValue(m_alcance.get())},
                                                        {u"miniaturas"_s, QVariant::fromValue(&m_miniaturas)},
                                                        {u"entradas"_s, lista},
                                                        {u"inicial"_s, QVariant::fromValue(entradas[0])}});
    QVERIFY(pantalla);
    auto *paginas = pantalla->property("paginas").value<QQuickItem *>();
    QQuickItem *pagina = nullptr;
    QTRY_VERIFY(QMetaObject::invokeMethod(paginas, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, pagina), Q_ARG(int, 0))
                && pagina);
    // Searches again on each call, because the item becomes visible only after the picture has
    // failed to load. The visibility check keeps a hidden one from ending the wait too early.
    const auto sinVista = [pagina]() -> QQuickItem * {
        for (QQuickItem *item : pagina->findChildren<QQuickItem *>())
            if (QByteArray(item->metaObject()->className()).startsWith("SinVista") && item->isVisible())
                return item;
        return nullptr;
    };
    QTRY_VERIFY_WITH_TIMEOUT(sinVista(), 10000);
    QQuickItem *icono = sinVista();
    // The page without preview must hold the very source given to the screen. The next line then
    // waits until that source has been asked for this file's path.
    QCOMPARE(icono->property("miniaturas").value<QObject *>(), &m_miniaturas);
    QTRY_VERIFY(m_miniaturas.pedidas.contains(entradas[0].ruta()));
}

// Takes one DireccionDeArchivo through three cases in a row: no session, a renewal that hangs, and
// a retry that works. The steps build on each other, so their order cannot change.
void PruebaVistaPrevia::direccionQueNoLlega()
{
    // The session is gone: the address fails at once.
    OpcionesCliente opciones;
    opciones.base = m_entorno.servidor->direccion();
    ClienteNasDocs sinSesion(opciones);
    AlcanceDocs alcance(&sinSesion, m_preferencias.get(), u"nadie"_s, {});
    DireccionDeArchivo direccion;
    direccion.setProperty("alcance", QVariant::fromValue(&alcance));
    direccion.setProperty("ruta", deFamilia(u"Paseo.mp4"_s).ruta());
    direccion.pedir();
    QTRY_VERIFY(direccion.fallida());
    QVERIFY(direccion.direccion().isEmpty());

    // Signed in again with an access token about to expire, and the NAS does not answer the
    // renewal: it fails after the limit.
    Fichas casiVencidas = *m_entorno.nas->fichas();
    casiVencidas.vence = QDateTime::currentDateTime().addSecs(10);
    // The limit is shared by the whole process. It drops to 300 ms so the hanging renewal fails
    // quickly, and the old value is put back before the last retry, which needs time for a real
    // answer.
    const auto antes = Plazos::docs;
    Plazos::docs = std::chrono::milliseconds(300);
    m_entorno.servidor->colgarEn(u"/api/sesion/renovar"_s);
    sinSesion.ponerFichas(casiVencidas);
    direccion.reintentar();
    // reintentar() must clear the failure at once. Without this check the wait below could pass on
    // the failure left over from the first case.
    QVERIFY(!direccion.fallida());
    QTRY_VERIFY(direccion.fallida());
    Plazos::docs = antes;
    // Lets the renewal answer again. Until then a retry would hang just like the one before.
    m_entorno.servidor->limpiarFallas();

    // Try Again, with the NAS answering.
    direccion.reintentar();
    QTRY_VERIFY(!direccion.direccion().isEmpty());
    QVERIFY(!direccion.fallida());
    QVERIFY(QUrlQuery(direccion.direccion()).hasQueryItem(u"t"_s));
}

void PruebaVistaPrevia::paginaSinDireccion_data()
{
    QTest::addColumn<QString>("pagina");
    QTest::addColumn<QString>("nombre");
    QTest::newRow("image") << u"PaginaImagen.qml"_s << u"Atardecer.jpg"_s;
    QTest::newRow("video") << u"PaginaMedios.qml"_s << u"Paseo.mp4"_s;
    QTest::newRow("audio") << u"PaginaMedios.qml"_s << u"Nota de voz.mp3"_s;
}

// Opens each page with a client that was given no tokens, so its file address cannot arrive. The
// page has to say so instead of staying blank.
void PruebaVistaPrevia::paginaSinDireccion()
{
    QFETCH(QString, pagina);
    QFETCH(QString, nombre);
    OpcionesCliente opciones;
    opciones.base = m_entorno.servidor->direccion();
    ClienteNasDocs sinSesion(opciones);
    // Declared before the page, so it is destroyed after it: the page holds a plain pointer to
    // this scope.
    AlcanceDocs alcance(&sinSesion, m_preferencias.get(), u"nadie"_s, {});
    auto hoja = crear(pagina, {{u"alcance"_s, QVariant::fromValue(&alcance)},
                               {u"entrada"_s, QVariant::fromValue(deFamilia(nombre))}});
    QVERIFY(hoja);
    QQuickItem *espera = nullptr;
    for (QQuickItem *item : hoja->findChildren<QQuickItem *>())
        if (QByteArray(item->metaObject()->className()).startsWith("EsperaOError"))
            espera = item;
    QVERIFY(espera);
    QTRY_VERIFY(espera->isVisible());
    // The same item covers waiting and failing, so being visible is not enough. This property
    // tells the failure apart.
    QVERIFY(espera->property("error").toBool());
}
