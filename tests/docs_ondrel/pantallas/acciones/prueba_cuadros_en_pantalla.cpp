// Each dialog, menu and message opens over its window, answers as the person chose, and goes.
#include "prueba_cuadros_en_pantalla.h"

#include "colocacion_dock.h"
#include "docs_ondrel/pantallas/acciones/acciones.h"
#include "docs_ondrel/pantallas/acciones/aviso_de_avance.h"
#include "docs_ondrel/pantallas/acciones/cuadros_en_qml.h"
#include "docs_ondrel/pantallas/acciones/respuesta_de_cuadro.h"
#include "en_curso.h"

#include <QQmlComponent>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The aliases let C++ reach the inner items with property(). Focus is set at each level,
// StackView, FocusScope and list, so the list can hold the active focus that dialogs take and must
// give back.
const QByteArray ventanaQml = R"(
import QtQuick
import QtQuick.Controls
// A plain window, as the app's: a closing pop-up gives the focus to the window itself.
Window {
    width: 1280
    height: 800
    visible: true
    property alias pantalla: pantalla
    property alias seccion: seccion
    StackView {
        id: seccion
        anchors.fill: parent
        focus: true
        initialItem: FocusScope {
            id: pantalla
            focus: true
            property alias lista: lista
            Item { id: lista; width: 10; height: 10; focus: true }
        }
    }
}
)";

// Waits at most five seconds, then reads the answer. The tests create the EnCurso first and call
// this last, because they have to act on the open dialog in between.
template<typename T>
T esperarAlgo(EnCurso<T> &enCurso)
{
    enCurso.esperar(std::chrono::seconds(5));
    return enCurso.valor();
}

} // namespace

// Builds one engine and one window that all the tests share, so whatever a test changes on them
// has to be undone in cleanup().
void PruebaCuadrosEnPantalla::initTestCase()
{
    m_motor = std::make_unique<QQmlEngine>();
    // Lets QML imports find the modules embedded in the resources under this path.
    m_motor->addImportPath(u"qrc:/qt/qml"_s);
    QQmlComponent componente(m_motor.get());
    // The QML comes from memory; the URL serves as its base for relative names and as the file
    // name in error messages.
    componente.setData(ventanaQml, QUrl(u"qrc:/prueba/Ventana.qml"_s));
    m_ventana.reset(componente.create());
    QVERIFY2(m_ventana, qPrintable(componente.errorString()));
    // Both pointers are borrowed: the items belong to the window and live as long as m_ventana.
    m_pantalla = m_ventana->property("pantalla").value<QQuickItem *>();
    m_seccion = m_ventana->property("seccion").value<QQuickItem *>();
    QVERIFY(m_pantalla && m_pantalla->window());
    // Starting from the screen, the lookup has to arrive at the StackView, whose visibility the
    // message tests switch on and off.
    QCOMPARE(CuadrosEnQml::seccionDe(m_pantalla), m_seccion);
}

void PruebaCuadrosEnPantalla::cleanup()
{
    // Tests hide the section and narrow the window; a failed check returns early from its test, so
    // the reset belongs here and not at the end of each one.
    m_seccion->setVisible(true);
    m_pantalla->window()->resize(1280, 800);
    // Whatever a test left open goes before the next one.
    for (QObject *hijo : m_pantalla->window()->contentItem()->children()) {
        if (QByteArray(hijo->metaObject()->className()).contains("_QMLTYPE_"))
            delete hijo;
    }
    QCoreApplication::processEvents();
}

// The open dialog or message of that QML type, made by the actions.
QObject *PruebaCuadrosEnPantalla::abierto(const char *tipo) const
{
    // With several matches the last child wins, so a newly opened pop-up is found even while an
    // older one of its type is still closing. With no match the result is null, which is what the
    // QTRY_VERIFY calls poll on.
    QObject *hallado = nullptr;
    for (QObject *hijo : m_pantalla->window()->contentItem()->children()) {
        // The class name of a type defined in QML is its file name followed by _QMLTYPE_ and a
        // number. A prefix is therefore enough, and "Aviso_" matches Aviso but not
        // AvisoDeDescarga.
        if (QByteArray(hijo->metaObject()->className()).startsWith(tipo))
            hallado = hijo;
    }
    return hallado;
}

void PruebaCuadrosEnPantalla::confirmarEliminar()
{
    CuadrosEnQml cuadros(m_pantalla, nullptr);
    const Entrada a(u"Plan.pdf"_s, u"/c/Plan.pdf"_s, false);

    // The dialog is opened here and the question stays pending, so the test can go on to answer it
    // itself.
    EnCurso<bool> si(cuadros.confirmarEliminar({a}));
    QTRY_VERIFY(abierto("CuadroEliminar"));
    QCOMPARE(abierto("CuadroEliminar")->property("titulo").toString(), u"Delete “Plan.pdf”?"_s);
    // cerrar is the dialog's own QML function and carries the answer; a QML function takes its
    // arguments as QVariant.
    QMetaObject::invokeMethod(abierto("CuadroEliminar"), "cerrar", Q_ARG(QVariant, true));
    QVERIFY(esperarAlgo(si));

    EnCurso<bool> descartado(cuadros.confirmarEliminar({a, a}));
    QTRY_VERIFY(abierto("CuadroEliminar"));
    // close() belongs to the pop-up and passes no answer, so this covers a dialog that goes away
    // without a choice: the wait must still end, and with false.
    QMetaObject::invokeMethod(abierto("CuadroEliminar"), "close");
    QVERIFY2(!esperarAlgo(descartado), "dismissing answers no");

    // From the keyboard: Enter deletes, Escape does not.
    EnCurso<bool> conEnter(cuadros.confirmarEliminar({a}));
    QTRY_VERIFY(abierto("CuadroEliminar"));
    // opened turns true only when the opening transition has finished and the pop-up has taken the
    // focus; a key sent earlier could go to the window behind.
    QTRY_VERIFY(abierto("CuadroEliminar")->property("opened").toBool());
    QTest::keyClick(m_pantalla->window(), Qt::Key_Return);
    QVERIFY2(esperarAlgo(conEnter), "Enter confirms");
    EnCurso<bool> conEscape(cuadros.confirmarEliminar({a}));
    QTRY_VERIFY(abierto("CuadroEliminar"));
    QTRY_VERIFY(abierto("CuadroEliminar")->property("opened").toBool());
    QTest::keyClick(m_pantalla->window(), Qt::Key_Escape);
    QVERIFY2(!esperarAlgo(conEscape), "Escape answers no");
}

void PruebaCuadrosEnPantalla::pedirNombreSeleccionaSinExtension()
{
    CuadrosEnQml cuadros(m_pantalla, nullptr);
    auto *lista = m_pantalla->property("lista").value<QQuickItem *>();
    // Gives the list the focus first, so that its return after each dialog can be checked.
    lista->forceActiveFocus();
    EnCurso<std::optional<QString>> nombre(cuadros.pedirNombre(u"Save"_s, u"photo.jpg"_s, u"Rename"_s));
    QTRY_VERIFY(abierto("CuadroDeNombre"));
    QObject *cuadro = abierto("CuadroDeNombre");
    QQuickItem *campo = nullptr;
    // The field is looked up by class name because its C++ type is private to Qt Quick. The lambda
    // runs again on each try until the dialog's content holds one.
    QTRY_VERIFY((campo = [cuadro]() -> QQuickItem * {
        for (QQuickItem *item : cuadro->property("contentItem").value<QQuickItem *>()->findChildren<QQuickItem *>())
            if (item->inherits("QQuickTextInput"))
                return item;
        return nullptr;
    }()));
    // For "photo.jpg" only "photo" is selected, leaving ".jpg" outside what typing replaces.
    QCOMPARE(campo->property("selectedText").toString(), u"photo"_s);
    QVERIFY(campo->hasActiveFocus());

    // Typing replaces the name and keeps the extension; Enter confirms.
    for (const char letra : {'b', 'e', 'a', 'c', 'h'})
        QTest::keyClick(m_pantalla->window(), letra);
    // The first letter replaces the selection, giving "b.jpg", and the others follow it up to
    // "beach.jpg".
    QCOMPARE(campo->property("text").toString(), u"beach.jpg"_s);
    QTest::keyClick(m_pantalla->window(), Qt::Key_Return);
    QCOMPARE(esperarAlgo(nombre), std::optional<QString>(u"beach.jpg"_s));
    // The keys go back to the list the dialog was opened from.
    QVERIFY(lista->hasActiveFocus());

    EnCurso<std::optional<QString>> cancelado(cuadros.pedirNombre(u"Create"_s, u"untitled folder"_s, u"New Folder"_s));
    QTRY_VERIFY(abierto("CuadroDeNombre"));
    // The suggested name itself cannot be confirmed.
    QTest::keyClick(m_pantalla->window(), Qt::Key_Return);
    // The refused Enter must leave the question pending: an answer here, even an empty one, would
    // mean that the dialog had closed.
    QVERIFY(!cancelado.terminada());
    QTest::keyClick(m_pantalla->window(), Qt::Key_Escape);
    // Cancelling gives no value at all, which the caller can tell apart from an empty name.
    QCOMPARE(esperarAlgo(cancelado), std::nullopt);
    QVERIFY(lista->hasActiveFocus());
}

void PruebaCuadrosEnPantalla::elegirDestino()
{
    CuadrosEnQml cuadros(m_pantalla, nullptr);
    EnCurso<std::optional<QString>> destino(cuadros.elegirDestino(false, {u"/c/a"_s}));
    QTRY_VERIFY(abierto("CuadroElegirDestino"));
    QObject *cuadro = abierto("CuadroElegirDestino");
    QCOMPARE(cuadro->property("width").toReal(), 500.0);
    QCOMPARE(cuadro->property("height").toReal(), 560.0);
    // The path handed to cerrar comes back unchanged as the chosen destination.
    QMetaObject::invokeMethod(cuadro, "cerrar", Q_ARG(QVariant, u"/c/b"_s));
    QCOMPARE(esperarAlgo(destino), std::optional<QString>(u"/c/b"_s));

    EnCurso<std::optional<QString>> nada(cuadros.elegirDestino(true, {u"/c/a"_s}));
    QTRY_VERIFY(abierto("CuadroElegirDestino"));
    QTest::keyClick(m_pantalla->window(), Qt::Key_Escape);
    QCOMPARE(esperarAlgo(nada), std::nullopt);
}

// Each row pairs whether a position is given with the QML type that must open for it.
void PruebaCuadrosEnPantalla::menu_data()
{
    QTest::addColumn<bool>("conPosicion");
    QTest::addColumn<QByteArray>("tipo");

    QTest::newRow("pop-up at the pointer") << true << QByteArray("MenuDeOpciones");
    QTest::newRow("sheet without a position") << false << QByteArray("HojaDeOpciones");
}

void PruebaCuadrosEnPantalla::menu()
{
    QFETCH(bool, conPosicion);
    QFETCH(QByteArray, tipo);

    CuadrosEnQml cuadros(m_pantalla, nullptr);
    const auto opciones = OpcionDeArchivo::de(Entrada(u"a.txt"_s, u"/c/a.txt"_s, false), true);
    // The explicit std::optional is needed because a bare QPointF and std::nullopt have no common
    // type for the conditional.
    const std::optional<QPointF> posicion = conPosicion ? std::optional(QPointF(200, 150)) : std::nullopt;
    EnCurso<std::optional<int>> elegida(cuadros.elegirOpcion(opciones, posicion, u"a.txt"_s));
    QTRY_VERIFY(abierto(tipo.constData()));
    QObject *menu = abierto(tipo.constData());
    QTRY_VERIFY(menu->property("opened").toBool());
    // Closed with nothing chosen, the menu answers with no value, not with an index.
    QMetaObject::invokeMethod(menu, "close");
    QCOMPARE(esperarAlgo(elegida), std::nullopt);

    EnCurso<std::optional<int>> otra(cuadros.elegirOpcion(opciones, posicion, u"a.txt"_s));
    QTRY_VERIFY(abierto(tipo.constData()));
    menu = abierto(tipo.constData());
    QTRY_VERIFY(menu->property("opened").toBool());
    // The choice is written before closing because the answer is taken from elegida when the menu
    // closes; here 3 comes back as 3.
    menu->setProperty("elegida", 3);
    QMetaObject::invokeMethod(menu, "close");
    QCOMPARE(esperarAlgo(otra), std::optional<int>(3));
}

void PruebaCuadrosEnPantalla::unAvisoALaVez()
{
    CuadrosEnQml cuadros(m_pantalla, nullptr);
    int deshechos = 0;
    cuadros.avisar(u"1 item deleted"_s, [&deshechos] { ++deshechos; });
    QTRY_VERIFY(abierto("Aviso_"));
    // A QPointer turns null when the message is destroyed, so the test can see the first one
    // really go and not merely hide.
    QPointer<QObject> primero = abierto("Aviso_");
    QCOMPARE(primero->property("deshacer").toBool(), true);

    cuadros.avisar(u"Renamed"_s);
    QTRY_VERIFY(!primero);
    QObject *segundo = abierto("Aviso_");
    QVERIFY(segundo);
    QCOMPARE(segundo->property("texto").toString(), u"Renamed"_s);
    // A message without Undo lasts 3000 ms; one with Undo gets 10000, as
    // avisoConDeshacerSeVaASuTiempo checks.
    QCOMPARE(segundo->property("duracion").toInt(), 3000);
    // Being replaced is not an undo: the first message's callback must not have run.
    QCOMPARE(deshechos, 0);

    cuadros.avisar(u"2 items moved"_s, [&deshechos] { ++deshechos; });
    QTRY_VERIFY(abierto("Aviso_") && abierto("Aviso_") != segundo);
    // The message carries the object that takes its answer, so the test can answer as the Undo
    // button would, without finding and clicking it.
    auto *respuesta = abierto("Aviso_")->property("respuesta").value<RespuestaDeCuadro *>();
    QVERIFY(respuesta);
    respuesta->responder(true);
    // The callback runs inside responder(), so no wait is needed. The count is 1 and not 2 because
    // the first message's callback went unused.
    QCOMPARE(deshechos, 1);
}

void PruebaCuadrosEnPantalla::avisoConNombreComoSeEscribio()
{
    // A file named like markup is shown as typed in the message, not as bold text.
    CuadrosEnQml cuadros(m_pantalla, nullptr);
    // Text left to detect its own format would take these tags for rich text and show a bold
    // "Plan".
    const QString texto = u"<b>Plan</b>.txt was removed"_s;
    cuadros.avisar(texto);
    QTRY_VERIFY(abierto("Aviso_"));
    QQuickItem *mensaje = abierto("Aviso_")->findChild<QQuickItem *>(u"mensaje"_s);
    QVERIFY(mensaje);
    QCOMPARE(mensaje->property("text").toString(), texto);
    // The text property returns the raw string in either format, so this check is the one that
    // proves the tags are not interpreted.
    QCOMPARE(mensaje->property("textFormat").toInt(), 0); // Text.PlainText
}

void PruebaCuadrosEnPantalla::avisoConDeshacerSeVaASuTiempo()
{
    // A message with Undo goes after its time like any other; the time stands still while the
    // pointer is on it or its Undo button has the keyboard's focus.
    CuadrosEnQml cuadros(m_pantalla, nullptr);
    // An empty callback is enough to get the Undo button; it is passing one that counts, not what
    // it does.
    cuadros.avisar(u"Renamed"_s, [] {});
    QTRY_VERIFY(abierto("Aviso_"));
    QObject *aviso = abierto("Aviso_");
    QTRY_VERIFY(aviso->property("opened").toBool());
    auto *reloj = aviso->findChild<QObject *>(u"reloj"_s);
    QVERIFY(reloj);
    QCOMPARE(reloj->property("interval").toInt(), 10000);
    QVERIFY2(reloj->property("running").toBool(), "a message with Undo does not stay for ever");

    QQuickItem *deshacer = nullptr;
    for (QQuickItem *item : aviso->property("contentItem").value<QQuickItem *>()->findChildren<QQuickItem *>())
        if (item->inherits("QQuickAbstractButton") && item->property("text").toString() == u"Undo"_s)
            deshacer = item;
    QVERIFY(deshacer);
    // The Tab reason makes this count as keyboard focus, which Qt Quick Controls tells apart from
    // focus given by a click.
    deshacer->forceActiveFocus(Qt::TabFocusReason);
    QTRY_VERIFY(deshacer->hasActiveFocus());
    QVERIFY2(!reloj->property("running").toBool(), "it waits while Undo has the focus");
}

void PruebaCuadrosEnPantalla::avisoSeQuedaEnSuSeccion()
{
    CuadrosEnQml cuadros(m_pantalla, nullptr);

    // Shown in its section, it leaves when the person leaves the section.
    cuadros.avisar(u"1 item deleted"_s, [] {});
    QTRY_VERIFY(abierto("Aviso_"));
    QPointer<QObject> aviso = abierto("Aviso_");
    m_seccion->setVisible(false);
    // The message is destroyed with the section's hiding, so coming back later does not show it
    // again.
    QTRY_VERIFY(!aviso);

    // Told while the section is out of view, it waits for the section to come back.
    cuadros.avisar(u"2 items moved"_s, [] {});
    QCoreApplication::processEvents();
    // Absence cannot be polled for, so the events are processed once and the check is made
    // straight after.
    QVERIFY(!abierto("Aviso_"));
    m_seccion->setVisible(true);
    QTRY_VERIFY(abierto("Aviso_"));
    // Both the text and the Undo option must survive the wait.
    QCOMPARE(abierto("Aviso_")->property("texto").toString(), u"2 items moved"_s);
    QVERIFY(abierto("Aviso_")->property("deshacer").toBool());

    // A screen that goes while its message waits takes the message with it.
    auto *otra = new QQuickItem(m_seccion);
    CuadrosEnQml deOtra(otra, nullptr);
    m_seccion->setVisible(false);
    QTRY_VERIFY(!abierto("Aviso_"));
    deOtra.avisar(u"Renamed"_s);
    // deOtra outlives its screen here, with a message still pending; showing the section again
    // must neither open it nor touch the deleted item.
    delete otra;
    m_seccion->setVisible(true);
    QCoreApplication::processEvents();
    QVERIFY(!abierto("Aviso_"));
}

void PruebaCuadrosEnPantalla::avisoSobreElDock()
{
    // Shown on a wide window that then becomes narrow, the message moves above the dock.
    CuadrosEnQml cuadros(m_pantalla, nullptr);
    cuadros.avisar(u"Renamed"_s, [] {});
    QTRY_VERIFY(abierto("Aviso_"));
    auto *aviso = abierto("Aviso_");
    QQuickWindow *ventana = m_pantalla->window();
    ventana->resize(390, 844);
    // The window system may apply the new size later, so the expected positions are worth
    // comparing only after the width has arrived.
    QTRY_COMPARE(ventana->width(), 390);
    // arribaCon(0) is measured up from the bottom edge, so taking it from the height of 844 gives
    // the y of the dock's top.
    const qreal arribaDelDock = 844 - ColocacionDock::arribaCon(0);
    // y plus height is the message's lower edge, which must end 8 above the dock.
    QTRY_COMPARE(aviso->property("y").toReal() + aviso->property("height").toReal(), arribaDelDock - 8);
    QCOMPARE(aviso->property("x").toReal(), 16.0);
    // A margin of 16 on each side leaves 390 - 32 = 358.
    QCOMPARE(aviso->property("width").toReal(), 390.0 - 32);
}

void PruebaCuadrosEnPantalla::avisoDeDescargaSeVaConElla()
{
    CuadrosEnQml cuadros(m_pantalla, nullptr);
    // The returned object is the handle on the message: the download reports through it, and
    // deleting it closes the message.
    AvisoDeAvance *avance = cuadros.avisarAvance(u"video.mp4"_s);
    QTRY_VERIFY(abierto("AvisoDeDescarga"));
    QPointer<QObject> aviso = abierto("AvisoDeDescarga");
    avance->avanzar(50, 100);
    // 50 of 100 gives 50 percent, readable at once after avanzar().
    QCOMPARE(avance->porciento(), 50);
    delete avance;
    QTRY_VERIFY(!aviso);
}

void PruebaCuadrosEnPantalla::atajosYZonaDeSoltar()
{
    for (const char *archivo : {"AtajosDeAcciones.qml", "ZonaDeSoltar.qml"}) {
        // Loads each piece by its address in the module's resources, so a syntax error, a missing
        // import or a file left out of the module fails here.
        QQmlComponent componente(m_motor.get(), QUrl(u"qrc:/qt/qml/DocsOndrel/Acciones/"_s + QLatin1String(archivo)));
        // The parent is passed as an initial property so that it is set before the piece completes
        // and its bindings can already use it. The unique_ptr removes each piece before the next
        // one loads.
        std::unique_ptr<QObject> pieza(componente.createWithInitialProperties(
            {{u"parent"_s, QVariant::fromValue(m_pantalla)}}));
        QVERIFY2(pieza, qPrintable(componente.errorString()));
    }
}
