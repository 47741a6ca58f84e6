/*
 * Loads the settings' QML screens, sheets and small components against the test server and drives
 * them by calling their functions, pressing keys and reading their properties. init() gives each
 * test a fresh household and QML engine and installs a message handler that collects QML warnings
 * in a file-wide list, which several tests require to be empty at the end. Whole screens go
 * through pila(), which pushes them on a StackView with the household's scope, while single
 * components are created straight from the engine. cleanup() restores the handler and then takes
 * down the view, the engine and the household, in that order.
 */
#include "prueba_pantallas_de_ajustes.h"

#include "docs_ondrel/pantallas/ajustes/lista_de_carpetas_de_la_casa.h"
#include "docs_ondrel/pantallas/ajustes/registros_en_qml.h"
#include "en_curso.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace prueba;

namespace {

// Kept outside the class because a Qt message handler is a plain function and has no test object
// to reach. init() empties it, so a warning from one test doesn't count against the next.
QStringList avisosDeQml;
QtMessageHandler anterior = nullptr;

void anotar(QtMsgType tipo, const QMessageLogContext &contexto, const QString &mensaje)
{
    // A warning counts when its text names a .qml file, as the engine's own warnings do, or when
    // its category is "qml", as with console.warn. Messages of other severities are passed on
    // without being collected.
    if (tipo == QtWarningMsg && (mensaje.contains(u".qml"_s) || QByteArray(contexto.category) == "qml"))
        avisosDeQml.append(mensaje);
    // The handler that was there before still gets the message, collected or not, so the test log
    // loses nothing.
    anterior(tipo, contexto, mensaje);
}

// The function `mostrar` gives C++ a plain two-argument call to make by name. `datos` becomes the
// initial properties of the pushed screen, so they are set while the screen is being created.
const QByteArray qmlPila = R"(
import QtQuick
import QtQuick.Controls
StackView {
    width: 420
    height: 820
    function mostrar(url, datos) { push(url, datos) }
}
)";

// Every text item under `raiz`, shown or not.
QList<QQuickItem *> textosBajo(QQuickItem *raiz)
{
    QList<QQuickItem *> textos;
    for (QQuickItem *hijo : raiz->childItems()) {
        // QQuickText is a private Qt class, so it is recognised by its class name instead of by a
        // cast.
        if (hijo->inherits("QQuickText"))
            textos.append(hijo);
        // Goes down into text items as well as containers, so a text nested at any depth is found.
        textos.append(textosBajo(hijo));
    }
    return textos;
}

// Asks the server for the people and gives one of them in the form the screens take, a map. An
// unknown username gives an empty map.
QVariantMap personaDe(HogarDePrueba &h, const char *usuario)
{
    for (const PersonaNas &p : esperarTarea(h.alcance->casa().personas())) {
        if (p.usuario == QLatin1String(usuario))
            return RegistrosEnQml::persona(p);
    }
    return {};
}

} // namespace

void PruebaPantallasDeAjustes::init()
{
    // The household comes first: QVERIFY leaves init() if the server doesn't start, before the
    // message handler has been replaced.
    h = std::make_unique<HogarDePrueba>();
    QVERIFY(h->arrancar());
    motor = std::make_unique<QQmlEngine>();
    motor->addImportPath(u"qrc:/qt/qml"_s);
    avisosDeQml.clear();
    anterior = qInstallMessageHandler(anotar);
}

void PruebaPantallasDeAjustes::cleanup()
{
    // Restored first, so warnings given while the screens are being destroyed are no longer
    // collected.
    qInstallMessageHandler(anterior);
    // The view was built on `motor` and its screens hold a plain pointer to the household's scope,
    // so it must go before both of them.
    vista.reset();
    motor.reset();
    h.reset();
}

// Shows one screen as the first page of a StackView and returns the StackView, or nullptr if it
// couldn't be created. The tests reach the screen itself through `currentItem`. The view stays in
// `vista`, so a second call replaces the first window.
QQuickItem *PruebaPantallasDeAjustes::pila(const QString &pantalla, const QVariantMap &propiedades)
{
    vista = std::make_unique<QQuickView>(motor.get(), nullptr);
    QQmlComponent componente(motor.get());
    // The made-up address ends in .qml, so a warning raised inside this text also passes the
    // filter in anotar().
    componente.setData(qmlPila, QUrl(u"qrc:/prueba_pila.qml"_s));
    auto *raiz = qobject_cast<QQuickItem *>(componente.create());
    if (!raiz) {
        qWarning() << componente.errors();
        return nullptr;
    }
    vista->setContent(QUrl(), &componente, raiz);
    vista->resize(420, 820);
    vista->show();
    QVariantMap datos = propiedades;
    // The scope is added here for each screen, so callers pass only what is particular to theirs.
    datos.insert(u"alcance"_s, QVariant::fromValue(h->alcance.get()));
    // Arguments of an untyped QML function arrive as QVariant, so both are wrapped that way;
    // otherwise invokeMethod wouldn't find a matching signature.
    QMetaObject::invokeMethod(raiz, "mostrar", Q_ARG(QVariant, QVariant(u"qrc:/qt/qml/DocsOndrel/Ajustes/"_s + pantalla)),
                              Q_ARG(QVariant, datos));
    return raiz;
}

void PruebaPantallasDeAjustes::componentes_data()
{
    QTest::addColumn<QString>("archivo");
    for (const char *nombre : {"MarcoDeAjustes", "TituloDeGrupo", "PieDeGrupo", "FilaRoja", "Preguntar", "Chevron",
                               "ControlSegmentado", "HojaNombre", "InicialDePersona", "EleccionDeRol",
                               "FilaTuEspacio", "HojaConectarEspacio", "ListaDeSubidas", "HojaPersonaNueva",
                               "PantallaAjustes", "PantallaPersonas", "PantallaPersona", "PantallaCarpetasDeLaCasa",
                               "PantallaCarpetaDeLaCasa", "PantallaElegirCarpetaDelNas"})
        QTest::newRow(nombre) << QString::fromLatin1(nombre);
}

// Only compiles the component and doesn't create it. That is enough to catch syntax errors,
// unknown types and missing imports, and needs no properties.
void PruebaPantallasDeAjustes::componentes()
{
    QFETCH(QString, archivo);
    QQmlComponent componente(motor.get(), QUrl(u"qrc:/qt/qml/DocsOndrel/Ajustes/%1.qml"_s.arg(archivo)));
    QTRY_VERIFY(!componente.isLoading());
    QVERIFY2(componente.isReady(), qPrintable(componente.errorString()));
}

// The settings' confirmation answers from the keyboard as it does to the mouse.
void PruebaPantallasDeAjustes::preguntarConElTeclado_data()
{
    QTest::addColumn<int>("tecla");
    QTest::addColumn<bool>("si");
    QTest::newRow("Enter, the red button") << int(Qt::Key_Return) << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
}

void PruebaPantallasDeAjustes::preguntarConElTeclado()
{
    QFETCH(int, tecla);
    QFETCH(bool, si);
    QQmlComponent componente(motor.get());
    componente.setData(R"(
import QtQuick
import DocsOndrel.Ajustes
Window {
    width: 420
    height: 820
    visible: true
    property var respuesta
    function abrir() { pregunta.preguntar("Remove Beto?", "", "Remove", (si) => respuesta = si); }
    Preguntar { id: pregunta }
}
)",
                       QUrl(u"qrc:/prueba_preguntar.qml"_s));
    std::unique_ptr<QObject> ventana(componente.create());
    QVERIFY2(ventana, qPrintable(componente.errorString()));
    auto *quick = qobject_cast<QQuickWindow *>(ventana.get());
    QVERIFY(QTest::qWaitForWindowExposed(quick));
    QMetaObject::invokeMethod(ventana.get(), "abrir");
    // Waits until a button has the focus, since a key sent before that would not reach the
    // question.
    QTRY_VERIFY(quick->activeFocusItem() && quick->activeFocusItem()->inherits("QQuickButton"));
    QTest::keyClick(quick, Qt::Key(tecla));
    // `respuesta` starts undefined, which reads as an invalid QVariant. This tells "not answered
    // yet" from an answer of false, which the Escape row expects.
    QTRY_VERIFY(ventana->property("respuesta").isValid());
    QCOMPARE(ventana->property("respuesta").toBool(), si);
}

void PruebaPantallasDeAjustes::cargan_data()
{
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<QString>("titulo");
    QTest::newRow("settings") << u"PantallaAjustes.qml"_s << u"Settings"_s;
    QTest::newRow("people") << u"PantallaPersonas.qml"_s << u"People"_s;
    QTest::newRow("person") << u"PantallaPersona.qml"_s << u"Beto Demo"_s;
    QTest::newRow("household folders") << u"PantallaCarpetasDeLaCasa.qml"_s << u"Household Folders"_s;
    QTest::newRow("household folder") << u"PantallaCarpetaDeLaCasa.qml"_s << u"Fotos"_s;
    QTest::newRow("chooser") << u"PantallaElegirCarpetaDelNas.qml"_s << u"Add Folder"_s;
}

void PruebaPantallasDeAjustes::cargan()
{
    QFETCH(QString, pantalla);
    QFETCH(QString, titulo);
    QVariantMap propiedades;
    // The numeric id is passed as a double, the type of a JavaScript number. The settings screen
    // and the chooser are opened without it.
    if (pantalla != u"PantallaAjustes.qml"_s && pantalla != u"PantallaElegirCarpetaDelNas.qml"_s)
        propiedades.insert(u"miId"_s, double(personaDe(*h, demo::usuarioAna).value(u"id"_s).toLongLong()));
    if (pantalla == u"PantallaPersona.qml"_s)
        propiedades.insert(u"persona"_s, personaDe(*h, demo::usuarioBeto));
    if (pantalla == u"PantallaCarpetaDeLaCasa.qml"_s) {
        for (const CarpetaDeLaCasa &c : esperarTarea(h->alcance->casa().carpetas())) {
            if (c.nombre() == QLatin1String(demo::carpetaFotos))
                propiedades.insert(u"carpeta"_s, RegistrosEnQml::carpeta(c));
        }
    }
    QQuickItem *raiz = pila(pantalla, propiedades);
    QVERIFY(raiz);
    auto *actual = raiz->property("currentItem").value<QQuickItem *>();
    QVERIFY(actual);
    QCOMPARE(actual->property("titulo").toString(), titulo);
    // Whatever it loads arrives, and nothing in it complains.
    QTest::qWait(400);
    QVERIFY(QTest::qWaitForWindowExposed(vista.get()));
    // The collected warnings are printed on failure, so the log shows which binding or file
    // complained.
    QVERIFY2(avisosDeQml.isEmpty(), qPrintable(avisosDeQml.join(u'\n')));
}

void PruebaPantallasDeAjustes::personasSePidenUnaVez()
{
    // Compared as a difference, so requests made before the screen opened don't matter.
    const int antes = h->servidor->pedidosA(u"/api/personas"_s);
    QQuickItem *raiz = pila(u"PantallaPersonas.qml"_s, {});
    QVERIFY(raiz);
    QVERIFY(QTest::qWaitForWindowExposed(vista.get()));
    // Once the push has settled, and long enough for a second request to have gone out.
    QTRY_VERIFY(!raiz->property("busy").toBool());
    QTest::qWait(400);
    QCOMPARE(h->servidor->pedidosA(u"/api/personas"_s) - antes, 1);
}

void PruebaPantallasDeAjustes::camposConSuClave_data()
{
    QTest::addColumn<QString>("hoja");
    QTest::addColumn<QString>("clave");
    QTest::addColumn<bool>("oculto");
    QTest::newRow("name") << u"HojaPersonaNueva"_s << u"campo-nombre"_s << false;
    QTest::newRow("email") << u"HojaPersonaNueva"_s << u"campo-correo"_s << false;
    QTest::newRow("initial password") << u"HojaPersonaNueva"_s << u"campo-clave"_s << true;
    QTest::newRow("NAS username") << u"HojaConectarEspacio"_s << u"campo-usuario-nas"_s << false;
    QTest::newRow("NAS password") << u"HojaConectarEspacio"_s << u"campo-clave-nas"_s << true;
}

void PruebaPantallasDeAjustes::camposConSuClave()
{
    QFETCH(QString, hoja);
    QFETCH(QString, clave);
    QFETCH(bool, oculto);
    QQmlComponent componente(motor.get(), QUrl(u"qrc:/qt/qml/DocsOndrel/Ajustes/%1.qml"_s.arg(hoja)));
    // The scope is given at creation, so bindings that use it never run without it.
    std::unique_ptr<QObject> cuerpo(componente.createWithInitialProperties(
        {{u"alcance"_s, QVariant::fromValue(h->alcance.get())}}));
    QVERIFY2(cuerpo, qPrintable(componente.errorString()));
    // Found by objectName. The next check makes sure that the name sits on the text input itself
    // and not on a frame around it.
    auto *campo = cuerpo->findChild<QQuickItem *>(clave);
    QVERIFY(campo);
    QVERIFY(campo->inherits("QQuickTextInput"));
    QCOMPARE(campo->property("echoMode").toInt(), oculto ? 2 : 0); // TextInput.Password, Normal
    if (oculto)
        QCOMPARE(campo->property("passwordCharacter").toString(), u"•"_s);
}

void PruebaPantallasDeAjustes::hojas_data()
{
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<QString>("abrir");
    QTest::newRow("add person") << u"PantallaPersonas.qml"_s << u"agregar"_s;
    QTest::newRow("chooser from the list") << u"PantallaCarpetasDeLaCasa.qml"_s << u"agregar"_s;
}

void PruebaPantallasDeAjustes::hojas()
{
    QFETCH(QString, pantalla);
    QFETCH(QString, abrir);
    QQuickItem *raiz = pila(pantalla, {});
    QVERIFY(raiz);
    QVERIFY(QTest::qWaitForWindowExposed(vista.get()));
    auto *actual = raiz->property("currentItem").value<QQuickItem *>();
    // Fails if the screen has no function of that name. What the function opens is then judged
    // only by the warnings collected during the wait.
    QVERIFY(QMetaObject::invokeMethod(actual, abrir.toUtf8().constData()));
    QTest::qWait(400);
    QVERIFY2(avisosDeQml.isEmpty(), qPrintable(avisosDeQml.join(u'\n')));
}

void PruebaPantallasDeAjustes::eleccionProfunda()
{
    QQuickItem *raiz = pila(u"PantallaCarpetasDeLaCasa.qml"_s, {});
    QVERIFY(raiz);
    auto *lista = raiz->property("currentItem").value<QQuickItem *>();
    auto *modelo = lista->findChild<ListaDeCarpetasDeLaCasa *>();
    QVERIFY(modelo);
    // The first load has to finish, so that the row count at the end is taken on a loaded list.
    QTRY_VERIFY(!modelo->cargando());
    QVERIFY(QMetaObject::invokeMethod(lista, "agregar"));
    // Depth 1 is the list, 2 the chooser's top level and 3 the inside of "Público".
    QTRY_COMPARE(raiz->property("depth").toInt(), 2);
    auto *arriba = raiz->property("currentItem").value<QQuickItem *>();
    const QVariantMap publico{{u"nombre"_s, u"Público"_s}, {u"ruta"_s, u"/Público"_s}, {u"hijas"_s, true}};
    QVERIFY(QMetaObject::invokeMethod(arriba, "abrir", Q_ARG(QVariant, publico)));
    QTRY_COMPARE(raiz->property("depth").toInt(), 3);
    auto *adentro = raiz->property("currentItem").value<QQuickItem *>();
    QCOMPARE(adentro->property("titulo").toString(), u"Público"_s);
    const QVariantMap peliculas{{u"nombre"_s, u"Películas"_s}, {u"ruta"_s, u"/Público/Películas"_s}};
    // The choice is announced from the deepest level, as if made there, and has to travel back
    // through the level above it.
    QVERIFY(QMetaObject::invokeMethod(adentro, "elegida", Q_ARG(QVariant, peliculas)));
    // Back on the list, which adds it and opens the new folder's screen.
    QTRY_COMPARE(raiz->property("currentItem").value<QQuickItem *>()->property("titulo").toString(),
                 u"Películas"_s);
    // Two pages remain, the list and the new folder's screen, so both chooser levels have left the
    // stack.
    QCOMPARE(raiz->property("depth").toInt(), 2);
    QCOMPARE(modelo->filas().size(), 3);
    QVERIFY2(avisosDeQml.isEmpty(), qPrintable(avisosDeQml.join(u'\n')));
}

void PruebaPantallasDeAjustes::nombresComoSeEscribieron()
{
    // A name that looks like markup is shown as typed: in the header, in the person's row and in
    // the NAS space row's subtitle.
    QVariantMap persona = personaDe(*h, demo::usuarioBeto);
    // Changed only in the map handed to the screen; the server keeps the real name.
    persona.insert(u"nombre"_s, u"Beto <b>Demo</b>"_s);
    persona.insert(u"espacio"_s, QString());
    QQuickItem *raiz = pila(u"PantallaPersona.qml"_s,
                            {{u"persona"_s, persona},
                             {u"miId"_s, double(personaDe(*h, demo::usuarioAna).value(u"id"_s).toLongLong())}});
    QVERIFY(raiz);
    QTest::qWait(200);
    int conElNombre = 0;
    for (QQuickItem *texto : textosBajo(raiz)) {
        if (!texto->property("text").toString().contains(u"<b>"_s))
            continue;
        ++conElNombre;
        // 0 is Text.PlainText. With the default, AutoText, the tags would be taken as markup and
        // the name shown in bold.
        QVERIFY2(texto->property("textFormat").toInt() == 0, qPrintable(texto->property("text").toString()));
    }
    // Without this count the loop would also pass when no text held the name.
    QVERIFY(conElNombre >= 3);
}

void PruebaPantallasDeAjustes::avisoDeLaHojaALaVista()
{
    // In a window too short for the whole add-person sheet, the message under the roles scrolls
    // into view when "Add" finds the email wrong.
    vista = std::make_unique<QQuickView>(motor.get(), nullptr);
    QQmlComponent componente(motor.get());
    componente.setData(R"(
import QtQuick
import DocsOndrel.Ajustes
HojaPersonaNueva { width: 420; height: 380 }
)", QUrl(u"qrc:/prueba_hoja.qml"_s));
    auto *hoja = qobject_cast<QQuickItem *>(componente.create());
    QVERIFY2(hoja, qPrintable(componente.errorString()));
    vista->setContent(QUrl(), &componente, hoja);
    vista->resize(420, 380);
    vista->show();
    QVERIFY(QTest::qWaitForWindowExposed(vista.get()));
    hoja->setProperty("alcance", QVariant::fromValue(h->alcance.get()));
    auto *nueva = hoja->property("nueva").value<QObject *>();
    QVERIFY(nueva);
    nueva->setProperty("nombre", u"Dora"_s);
    // The only wrong field: the address has no dot after the at sign, while the name is filled in
    // and the password has ten characters.
    nueva->setProperty("correo", u"dora@casa"_s);
    nueva->setProperty("clave", u"clave-dora"_s);
    QVERIFY(QMetaObject::invokeMethod(nueva, "agregar"));
    QQuickItem *aviso = nullptr;
    for (QQuickItem *texto : textosBajo(hoja)) {
        if (texto->property("text").toString() == u"That email isn't valid"_s)
            aviso = texto;
    }
    QVERIFY(aviso);
    // Laid out under the roles, far below the bottom of the sheet, and then scrolled up.
    QTRY_VERIFY(aviso->isVisible() && aviso->y() > hoja->height());
    // `y()` above is the place within the parent, which scrolling an outer area doesn't change.
    // mapToItem gives the place as seen in the sheet, so here the lower edge must be inside it,
    // and the next check asks the same of the upper edge.
    QTRY_VERIFY(aviso->mapToItem(hoja, QPointF(0, aviso->height())).y() <= hoja->height());
    QVERIFY(aviso->mapToItem(hoja, QPointF(0, 0)).y() >= 0);
    QVERIFY2(avisosDeQml.isEmpty(), qPrintable(avisosDeQml.join(u'\n')));
}
