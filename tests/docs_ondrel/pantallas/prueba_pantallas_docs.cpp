// The signed-in app in the real window, offscreen, against the test server: the shell at both
// widths, each section's first screen, and a whole walk through the folders with two accounts.

#include "escena_docs.h"
#include "mundo_docs.h"

#include "colocacion_dock.h"
#include "docs_ondrel/api/cliente_docs.h"
#include "docs_ondrel/pantallas/acciones/acciones.h"
#include "docs_ondrel/pantallas/estado_adentro.h"
#include "docs_ondrel/pantallas/estado_carpeta.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace escena;

namespace {

// The app's window over the world's session and preferences.
class VentanaDocs
{
public:
    // The window gets plain pointers to the session and the preferences, so the world must outlive
    // it: the tests declare the MundoDocs first, and the window is then destroyed before it.
    VentanaDocs(QQmlEngine &motor, MundoDocs &mundo, const QSize &tamano)
    {
        QQmlComponent componente(&motor, QUrl(QStringLiteral("qrc:/qt/qml/DocsOndrel/AppDocs.qml")));
        // Initial properties are set before the component completes, so the QML never runs without
        // its session. The cast gives null both when creation fails and when the root is not a
        // window.
        m_ventana.reset(qobject_cast<QQuickWindow *>(componente.createWithInitialProperties({
            {QStringLiteral("sesion"), QVariant::fromValue(&mundo.sesion())},
            {QStringLiteral("preferencias"), QVariant::fromValue(&mundo.preferencias())},
        })));
        if (!m_ventana)
            qFatal("%s", qPrintable(componente.errorString()));
        // Sized before it is shown, so the first layout seen is already the one for this width.
        m_ventana->resize(tamano);
        m_ventana->show();
    }

    QQuickWindow &operator*() { return *m_ventana; }
    QQuickWindow *operator->() { return m_ventana.get(); }

    // Null while the window holds no signed-in frame. A change of account replaces the frame, so
    // the pointer must not be kept across one.
    EstadoAdentro *adentro() const { return m_ventana->findChild<EstadoAdentro *>(); }

    // The folder screen on top of the section shown: the last one drawn.
    QQuickItem *carpetaArriba()
    {
        QQuickItem *arriba = nullptr;
        // The search is used as a plain walk: the test returns false for every item, so buscarSi
        // never stops, and the last match in tree order stays in arriba. As buscarSi checks
        // visibility only after a true answer, the lambda has to check it itself.
        buscarSi(m_ventana->contentItem(), [&arriba](QQuickItem *item) {
            // Compared by its beginning, because the engine adds a suffix of its own to the class
            // names of QML types.
            if (QByteArray(item->metaObject()->className()).startsWith("PantallaCarpeta") && visibleDeVerdad(item))
                arriba = item;
            return false;
        });
        // Null when no folder screen is visible, as at the root of Browse or while Settings is
        // shown.
        return arriba;
    }
    // True once no stack of the shell is moving screens in or out (a stack takes no input
    // while it does).
    bool quieta()
    {
        // Items without a busy property give an invalid QVariant, which reads as false, so only
        // items that have it and are busy hold this back.
        return !buscarSi(m_ventana->contentItem(), [](QQuickItem *item) { return item->property("busy").toBool(); });
    }
    Acciones *accionesArriba()
    {
        // Looked up anew at each call, since the screen on top changes with navigation; null when
        // there is no folder screen.
        QQuickItem *pantalla = carpetaArriba();
        return pantalla ? pantalla->property("acciones").value<Acciones *>() : nullptr;
    }
    EstadoCarpeta *estadoArriba()
    {
        QQuickItem *pantalla = carpetaArriba();
        return pantalla ? pantalla->property("estado").value<EstadoCarpeta *>() : nullptr;
    }

private:
    std::unique_ptr<QQuickWindow> m_ventana;
};

// Opens a folder of the folder shown (or a place of Browse) by its name, and waits for its entries.
void entrarEn(VentanaDocs &ventana, const QString &nombre)
{
    // The text may be there while the stack is still moving, and a click made then would be lost,
    // so both are asked for together. A failed check returns from this helper only; the calling
    // test goes on.
    QTRY_VERIFY(porTexto(*ventana, nombre) && ventana.quieta());
    tocar(*ventana, porTexto(*ventana, nombre));
    // The name tells the new screen from the old: going from "Familia" to "Uno" there is a folder
    // screen on top before and after the click.
    QTRY_COMPARE(ventana.carpetaArriba()->property("paso").toMap().value(QStringLiteral("nombre")).toString(), nombre);
    // Any state but esperando ends the wait, a failure included; a caller that needs the entries
    // must check for lista or for the entries themselves.
    QTRY_VERIFY(ventana.estadoArriba()->estado() != EstadoCarpeta::esperando && ventana.quieta());
}

QPointF centroEnLaVentana(const QQuickItem *item)
{
    // Scene coordinates are the ones QTest's mouse functions take for a window; the item's own x
    // and y are relative to its parent.
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

// The names keep the model's order, so the index of a name in this list is also its row.
QStringList nombresDe(const ModeloDeEntradas &modelo)
{
    QStringList nombres;
    for (const Entrada &entrada : modelo.entradas())
        nombres.append(entrada.nombre());
    return nombres;
}

} // namespace

// Each test makes its own world and window, so the folders, preferences and accounts it changes
// don't reach the next one; only the QML engine is shared. Answers come through the event loop,
// which is why most steps wait with QTRY_ before the next click.
class PruebaPantallasDocs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Lets the engine find the modules built into the resources, and has to come before the
        // first window is created.
        m_motor.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/qt/qml/DocsOndrel")));
    }

    void laCasaALosDosAnchos_data()
    {
        QTest::addColumn<int>("ancho");
        QTest::addColumn<bool>("oscuro");
        // 699 and 700 are the two sides of the change of layout: the first is the last width with
        // the dock, the second the first with the side bar. The dark rows add a typical phone and
        // a wide window.
        QTest::newRow("699") << 699 << false;
        QTest::newRow("700") << 700 << false;
        QTest::newRow("390 oscuro") << 390 << true;
        QTest::newRow("1280 oscuro") << 1280 << true;
    }

    void laCasaALosDosAnchos()
    {
        QFETCH(int, ancho);
        QFETCH(bool, oscuro);
        MundoDocs mundo;
        // Theme and account are set before the window exists, so it opens directly in the state
        // under test.
        mundo.preferencias().setTema(oscuro ? Preferencias::oscuro : Preferencias::claro);
        mundo.entrarComoAna();
        VentanaDocs ventana(m_motor, mundo, QSize(ancho, 800));
        QTRY_VERIFY(muestra(*ventana, QStringLiteral("Familia")));
        // The same limit the shell uses: 699 gives true and 700 gives false, and each check below
        // compares presence with this value, so an item that should be missing fails as well.
        const bool telefono = ancho < 700;
        QCOMPARE(porNombre(*ventana, QStringLiteral("lateralAjustes")) != nullptr, !telefono);
        // Only household folders: the side bar titles "Yours" anyway; Browse has no such group.
        QCOMPARE(muestra(*ventana, QStringLiteral("Yours")), !telefono);
        QVERIFY(muestra(*ventana, QStringLiteral("Household")));

        // Recents, empty; then Settings; then Browse as it was.
        QCOMPARE(porNombre(*ventana, QStringLiteral("dock")) != nullptr, telefono);
        // seccion() looks for a dock icon first and then for the side bar's row, so the same lines
        // serve both widths.
        tocar(*ventana, seccion(*ventana, QStringLiteral("Recents")));
        QTRY_VERIFY(muestra(*ventana, QStringLiteral("Files you open in Docs show up here.")));
        tocar(*ventana, seccion(*ventana, QStringLiteral("Settings")));
        QTRY_VERIFY(muestra(*ventana, QStringLiteral("Sign Out")));
        // The ways back differ: the dock has an icon for Browse, while the side bar lists the
        // places themselves.
        if (telefono)
            tocar(*ventana, seccion(*ventana, QStringLiteral("Browse")));
        else
            tocar(*ventana, porTexto(*ventana, QStringLiteral("Familia")));
        QTRY_VERIFY(muestra(*ventana, QStringLiteral("Familia")));
    }

    void elMenuDeUnaEntradaLaRenombraYDeshace()
    {
        MundoDocs mundo;
        mundo.entrarComoAna();
        VentanaDocs ventana(m_motor, mundo, QSize(1280, 800));
        QTRY_VERIFY(muestra(*ventana, QStringLiteral("Familia")));
        tocar(*ventana, porTexto(*ventana, QStringLiteral("Familia")));
        QTRY_VERIFY(ventana.estadoArriba() && ventana.estadoArriba()->estado() == EstadoCarpeta::lista);
        // The rows may be loaded before the screen has stopped moving, and the right click below
        // needs a place that no longer changes.
        QTRY_VERIFY(porTexto(*ventana, QStringLiteral("Muchas notas")) && ventana.quieta());

        // A right click opens the entry's menu where it was clicked; Rename asks the new name.
        QQuickItem *fila = porTexto(*ventana, QStringLiteral("Muchas notas"));
        const QPoint punto = fila->mapToScene(QPointF(fila->width() / 2, fila->height() / 2)).toPoint();
        // tocar() only presses the left button, so the right click is made by hand at the same
        // point, the middle of the name.
        QTest::mouseClick(&*ventana, Qt::RightButton, {}, punto);
        QTRY_VERIFY(muestra(*ventana, QStringLiteral("Rename")));
        QVERIFY(muestra(*ventana, QStringLiteral("Delete")));
        tocar(*ventana, porTexto(*ventana, QStringLiteral("Rename")));
        QTRY_VERIFY(muestra(*ventana, QStringLiteral("Save")));
        // Selects the whole name in the field, so that what is typed replaces it instead of being
        // added to it.
        QTest::keyClick(&*ventana, Qt::Key_A, Qt::ControlModifier);
        // Looping over a string literal includes its closing null character: "Notas" gives six
        // chars, and the check on letra leaves the five to type.
        for (const char letra : "Notas")
            if (letra)
                QTest::keyClick(&*ventana, letra);
        QTest::keyClick(&*ventana, Qt::Key_Return);

        // The folder reloads with the new name; Undo brings the old one back.
        EstadoCarpeta *estado = ventana.estadoArriba();
        // The model's names are compared whole and with their case, so "Muchas notas" doesn't pass
        // for "Notas".
        QTRY_VERIFY(nombresDe(*estado->modelo()).contains(QStringLiteral("Notas")));
        QVERIFY(!nombresDe(*estado->modelo()).contains(QStringLiteral("Muchas notas")));
        QTRY_VERIFY(muestra(*ventana, QStringLiteral("Undo")));
        tocar(*ventana, porTexto(*ventana, QStringLiteral("Undo")));
        // The same state is still in use here: a reload changes the model of the screen shown, not
        // the screen.
        QTRY_VERIFY(nombresDe(*estado->modelo()).contains(QStringLiteral("Muchas notas")));
    }

    void elAvisoVaConSuSeccion()
    {
        MundoDocs mundo;
        mundo.entrarComoAna();
        VentanaDocs ventana(m_motor, mundo, QSize(390, 844));
        // The scope may come some time after the window, and the client used next hangs from it.
        QTRY_VERIFY(ventana.adentro() && ventana.adentro()->alcance());
        ClienteDocs *cliente = ventana.adentro()->alcance()->cliente();
        // Made through the client, not the screen, and before "Familia" is opened, so the folder's
        // first load already has it.
        esperarTarea(cliente->carpetaNueva(QStringLiteral("/Familia"), QStringLiteral("Borrar")));
        entrarEn(ventana, QStringLiteral("Familia"));
        // Taken while the folder is on top and kept: once Settings covers it, accionesArriba()
        // would give null, and the delete below needs these same actions.
        Acciones *acciones = ventana.accionesArriba();
        QVERIFY(acciones);

        // A rename's message with Undo sits above the dock and leaves with its section.
        const Acciones::Operacion renombrar = [](ClienteDocs &c) {
            // The operation uses the client it is handed and captures none.
            return c.renombrar(QStringLiteral("/Familia/Borrar"), QStringLiteral("Borrada"));
        };
        QVERIFY(esperarTarea(acciones->hacer(renombrar, QStringLiteral("Renamed"))).has_value());
        QTRY_VERIFY(muestra(*ventana, QStringLiteral("Undo")));
        QQuickItem *mensaje = porTexto(*ventana, QStringLiteral("Renamed"));
        QVERIFY(mensaje);
        // The lower edge of the text, in window coordinates, must stay at least 8 above the space
        // kept for the dock in a window 844 high: if arribaCon(0) gave 80, y could be 756 at most.
        // The check waits because the message may still be moving into place.
        QTRY_VERIFY(mensaje->mapToScene(QPointF(0, mensaje->height())).y() <= 844 - ColocacionDock::arribaCon(0) - 8);
        tocar(*ventana, seccion(*ventana, QStringLiteral("Settings")));
        QTRY_VERIFY(muestra(*ventana, QStringLiteral("Sign Out")));
        // The section left behind must take its message along; if the message belonged to the
        // window, Undo would still be visible over Settings.
        QTRY_VERIFY(!muestra(*ventana, QStringLiteral("Undo")));

        // A delete that ends while Browse is out of view keeps its message and its Undo for when
        // the person is back.
        const Acciones::Operacion eliminar = [](ClienteDocs &c) {
            return c.eliminar({QStringLiteral("/Familia/Borrada")});
        };
        QVERIFY(esperarTarea(acciones->hacer(eliminar, QStringLiteral("1 item deleted"))).has_value());
        // Lets whatever the finished delete has queued run first; otherwise the next check could
        // pass just because the message had not had its turn.
        QCoreApplication::processEvents();
        QVERIFY(!muestra(*ventana, QStringLiteral("1 item deleted")));
        tocar(*ventana, seccion(*ventana, QStringLiteral("Browse")));
        QTRY_VERIFY(muestra(*ventana, QStringLiteral("1 item deleted")));
        QTRY_VERIFY(muestra(*ventana, QStringLiteral("Undo")));
        tocar(*ventana, porTexto(*ventana, QStringLiteral("Undo")));
        // Undo of the delete brings back the name the rename left, "Borrada", and not the first
        // one.
        QTRY_VERIFY(nombresDe(*ventana.estadoArriba()->modelo()).contains(QStringLiteral("Borrada")));
    }

    void laTiraDeSubidasConUnaFalla()
    {
        MundoDocs mundo;
        mundo.entrarComoAna();
        VentanaDocs ventana(m_motor, mundo, QSize(1280, 800));
        QTRY_VERIFY(muestra(*ventana, QStringLiteral("Familia")));
        entrarEn(ventana, QStringLiteral("Familia"));
        QTemporaryDir local;
        const QString archivo = local.filePath(QStringLiteral("falla.txt"));
        QFile escrito(archivo);
        QVERIFY(escrito.open(QIODevice::WriteOnly));
        escrito.write("hola");
        // Closed before it is queued, so the upload finds the four bytes on disk and not in the
        // buffer of the QFile.
        escrito.close();
        // Set before the file is queued, so the very first attempt meets the failure.
        mundo.mundo().servidor().forzarEstado(QStringLiteral("/api/docs/subida"), 500, QStringLiteral("<html>no</html>"));
        ventana.adentro()->alcance()->subidas()->agregar(QStringLiteral("/Familia"), {archivo});

        // "Try Again" lies wholly inside the strip, so the folder below never takes its clicks.
        QTRY_VERIFY(muestra(*ventana, QStringLiteral("1 file didn't upload")));
        QQuickItem *tira = porNombre(*ventana, QStringLiteral("avanceDeSubidas"));
        QQuickItem *boton = porNombre(*ventana, QStringLiteral("reintentarSubidas"));
        QVERIFY(tira && boton);
        // The button's lower edge in the strip's own coordinates: with a strip 56 high, a button
        // ending at 60 would stick out and fail.
        QVERIFY(boton->mapToItem(tira, QPointF(0, boton->height())).y() <= tira->height());
        // The server answers normally again before the click, so the retry can succeed.
        mundo.mundo().servidor().limpiarFallas();
        // Four pixels above the button's lower edge, where a strip that was too short would let
        // the click through to the folder; for a button 36 high that is y = 32.
        const QPointF abajo = boton->mapToScene(QPointF(boton->width() / 2, boton->height() - 4));
        QTest::mouseClick(&*ventana, Qt::LeftButton, {}, abajo.toPoint());
        // The strip goes only when nothing is left to tell, and the file must then appear in the
        // folder without a reload asked for by the test.
        QTRY_VERIFY(!tira->isVisible());
        QTRY_VERIFY(nombresDe(*ventana.estadoArriba()->modelo()).contains(QStringLiteral("falla.txt")));
    }

    void laCabeceraYElMenuDeVista()
    {
        MundoDocs mundo;
        mundo.entrarComoAna();
        VentanaDocs ventana(m_motor, mundo, QSize(1280, 800));
        QTRY_VERIFY(muestra(*ventana, QStringLiteral("Familia")));
        entrarEn(ventana, QStringLiteral("Familia"));
        entrarEn(ventana, QStringLiteral("Muchas notas"));

        // The current order chosen again turns round and stays checked.
        QCOMPARE(mundo.preferencias().orden(), Preferencias::nombre);
        // Remembered instead of assumed: the test asks only that the direction turns, whatever it
        // was.
        const bool creciente = mundo.preferencias().creciente();
        tocar(*ventana, porNombre(*ventana, QStringLiteral("vistaYOrden")));
        QTRY_VERIFY(porTexto(*ventana, QStringLiteral("Name")));
        tocar(*ventana, porTexto(*ventana, QStringLiteral("Name")));
        QTRY_COMPARE(mundo.preferencias().creciente(), !creciente);
        // An open menu takes the next click for itself, so each round waits until its texts are
        // gone and the stacks are still.
        QTRY_VERIFY(!porTexto(*ventana, QStringLiteral("Name")) && ventana.quieta());
        tocar(*ventana, porNombre(*ventana, QStringLiteral("vistaYOrden")));
        QTRY_VERIFY(porTexto(*ventana, QStringLiteral("Name")));
        // buscarSi tries a parent before its children, so this is the menu's item, which has the
        // checked property, and not the label inside it.
        QVERIFY(porTexto(*ventana, QStringLiteral("Name"))->property("checked").toBool());
        QVERIFY(!porTexto(*ventana, QStringLiteral("Size"))->property("checked").toBool());
        tocar(*ventana, porTexto(*ventana, QStringLiteral("List")));
        QTRY_VERIFY(!porTexto(*ventana, QStringLiteral("List")) && ventana.quieta());
        tocar(*ventana, porNombre(*ventana, QStringLiteral("vistaYOrden")));
        QTRY_VERIFY(porTexto(*ventana, QStringLiteral("List")));
        QVERIFY(porTexto(*ventana, QStringLiteral("List"))->property("checked").toBool());
        QTest::keyClick(&*ventana, Qt::Key_Escape);
        QTRY_VERIFY(!porTexto(*ventana, QStringLiteral("List")) && ventana.quieta());

        // Selection mode keeps the breadcrumb and changes only the title.
        tocar(*ventana, porNombre(*ventana, QStringLiteral("seleccionar")));
        QTRY_VERIFY(muestra(*ventana, QStringLiteral("Select items")));
        QQuickItem *cabecera = porNombre(*ventana, QStringLiteral("cabecera"));
        QVERIFY(cabecera);
        QStringList pasos;
        for (const QVariant &paso : cabecera->property("pasos").toList())
            pasos.append(paso.toMap().value(QStringLiteral("texto")).toString());
        // The whole list is compared, order included: the place first, then the folder, with no
        // step added for the selection.
        QCOMPARE(pasos, (QStringList{QStringLiteral("Familia"), QStringLiteral("Muchas notas")}));
        tocar(*ventana, porTexto(*ventana, QStringLiteral("Done")));
        QTRY_VERIFY(!muestra(*ventana, QStringLiteral("Select items")));

        // The mouse's back button goes back, as Alt+Left does.
        QTest::mouseClick(&*ventana, Qt::BackButton, {}, centroEnLaVentana(cabecera).toPoint());
        QTRY_COMPARE(ventana.carpetaArriba()->property("paso").toMap().value(QStringLiteral("ruta")).toString(),
                     QStringLiteral("/Familia"));
        QTRY_VERIFY(ventana.quieta());
        const QPoint enLaLista = centroEnLaVentana(ventana.carpetaArriba()).toPoint();
        QTest::mouseClick(&*ventana, Qt::BackButton, {}, enLaLista);
        // The second step back leaves the place's own folder, and no folder screen is left to
        // find.
        QTRY_VERIFY(!ventana.carpetaArriba());
    }

    void losEstadosVanEnMedio_data()
    {
        QTest::addColumn<int>("ancho");
        // The wide window has no dock; the narrow one has it over the bottom of the folder, which
        // shortens the space to centre in.
        QTest::newRow("wide") << 1280;
        QTest::newRow("narrow, above the dock") << 390;
    }

    void losEstadosVanEnMedio()
    {
        QFETCH(int, ancho);
        MundoDocs mundo;
        mundo.entrarComoAna();
        VentanaDocs ventana(m_motor, mundo, QSize(ancho, 800));
        QTRY_VERIFY(ventana.adentro() && ventana.adentro()->alcance());
        esperarTarea(ventana.adentro()->alcance()->cliente()->carpetaNueva(QStringLiteral("/Familia"),
                                                                            QStringLiteral("Vacía")));
        entrarEn(ventana, QStringLiteral("Familia"));
        entrarEn(ventana, QStringLiteral("Vacía"));
        QQuickItem *vacia = porNombre(*ventana, QStringLiteral("carpetaVacia"));
        QTRY_VERIFY(vacia);
        QQuickItem *cuerpo = vacia->parentItem();
        // The height left once the lower margin is taken off: a body 700 high with a margin of 80
        // leaves 620, so the middle is at 310 and not at 350.
        const qreal libre = cuerpo->height() - cuerpo->property("margenInferior").toReal();
        // Without this, a body with no height would pass the next check with nothing really
        // centred.
        QVERIFY(libre > 200);
        // Rounded to whole pixels on both sides, since halving an odd height leaves a fraction.
        QCOMPARE(qRound(centroEnLaVentana(vacia).y()), qRound(cuerpo->mapToScene(QPointF(0, libre / 2)).y()));
    }

    void unPaseoConDosCuentas()
    {
        MundoDocs mundo;
        mundo.entrarComoAna();
        VentanaDocs ventana(m_motor, mundo, QSize(1280, 800));
        QTRY_VERIFY(ventana.adentro() && ventana.adentro()->alcance());
        // A QPointer turns null when its object is destroyed; that is how the end of Ana's frame
        // is checked after the change of account.
        const QPointer<EstadoAdentro> deAna = ventana.adentro();
        ClienteDocs *cliente = deAna->alcance()->cliente();
        // Each folder needs its parent on the server, so every task is waited for before the next.
        esperarTarea(cliente->carpetaNueva(QStringLiteral("/Familia"), QStringLiteral("Uno")));
        esperarTarea(cliente->carpetaNueva(QStringLiteral("/Familia/Uno"), QStringLiteral("Dos")));
        esperarTarea(cliente->carpetaNueva(QStringLiteral("/Familia/Uno/Dos"), QStringLiteral("Tres")));

        // A place from the side bar, then three folders down.
        QTRY_VERIFY(muestra(*ventana, QStringLiteral("Familia")));
        tocar(*ventana, porTexto(*ventana, QStringLiteral("Familia")));
        QTRY_VERIFY(ventana.estadoArriba() && ventana.estadoArriba()->estado() == EstadoCarpeta::lista);
        for (const QString &nombre : {QStringLiteral("Uno"), QStringLiteral("Dos"), QStringLiteral("Tres")}) {
            QTRY_VERIFY(porTexto(*ventana, nombre) && ventana.quieta());
            if (nombre == QLatin1String("Tres")) {
                // The keyboard's road: the current row moves to the folder and Enter opens it.
                EstadoCarpeta *estado = ventana.estadoArriba();
                auto *vista = ventana.carpetaArriba()->findChild<QQuickItem *>(QStringLiteral("vistaLista"));
                vista->forceActiveFocus();
                // Works because nombresDe() follows the model's order. The view needs the focus
                // first, or Enter would go elsewhere.
                vista->setProperty("currentIndex", int(nombresDe(*estado->modelo()).indexOf(nombre)));
                QTest::keyClick(&*ventana, Qt::Key_Return);
            } else {
                tocar(*ventana, porTexto(*ventana, nombre));
            }
            QTRY_COMPARE(ventana.carpetaArriba()->property("paso").toMap().value(QStringLiteral("nombre")).toString(), nombre);
        }
        QTRY_VERIFY(muestra(*ventana, QStringLiteral("This folder is empty")));

        // The first step of the breadcrumb goes back three screens, to the place's folder.
        QTRY_VERIFY(ventana.quieta());
        // Searched only inside the folder screen: the side bar has a row with the same text, and a
        // click there would not try the breadcrumb.
        tocar(*ventana, buscarSi(ventana.carpetaArriba(), [](QQuickItem *item) {
            return item->property("text").toString() == QLatin1String("Familia");
        }));
        QTRY_COMPARE(ventana.carpetaArriba()->property("paso").toMap().value(QStringLiteral("ruta")).toString(),
                     QStringLiteral("/Familia"));
        QTRY_VERIFY(ventana.estadoArriba()->estado() == EstadoCarpeta::lista);

        // Icons, then by size.
        QTRY_VERIFY(ventana.quieta());
        tocar(*ventana, porNombre(*ventana, QStringLiteral("vistaYOrden")));
        QTRY_VERIFY(porTexto(*ventana, QStringLiteral("Icons")));
        tocar(*ventana, porTexto(*ventana, QStringLiteral("Icons")));
        // The preference is checked as well as the view, since the choice has to be stored and not
        // just drawn.
        QTRY_COMPARE(mundo.preferencias().vista(), Preferencias::iconos);
        QTRY_VERIFY(porNombre(*ventana, QStringLiteral("vistaIconos")));
        QTRY_VERIFY(!porTexto(*ventana, QStringLiteral("Icons")));

        // Once the menu is closed the keyboard is back on the folder, in the view now shown: the
        // keys move the current cell, and the focus ring with it.
        const int cuantas = ventana.estadoArriba()->modelo()->rowCount();
        // With only two entries, Right and End would both land on index 1 and the checks below
        // could not tell them apart.
        QVERIFY(cuantas > 2);
        // Reads the index from the item that really has the focus, not from the view's current
        // index; with nothing focused it gives an invalid value, which equals no number.
        auto celdaConFoco = [&] {
            QQuickItem *foco = ventana->activeFocusItem();
            return foco ? foco->property("indice") : QVariant();
        };
        // Only this one waits, for the focus to come back from the closing menu; the keys after it
        // are handled before keyClick returns.
        QTRY_COMPARE(celdaConFoco(), QVariant(0));
        QTest::keyClick(&*ventana, Qt::Key_Right);
        QCOMPARE(celdaConFoco(), QVariant(1));
        QTest::keyClick(&*ventana, Qt::Key_End);
        // Indexes start at 0, so with five entries End lands on 4.
        QCOMPARE(celdaConFoco(), QVariant(cuantas - 1));
        QTest::keyClick(&*ventana, Qt::Key_Home);
        QCOMPARE(celdaConFoco(), QVariant(0));
        tocar(*ventana, porNombre(*ventana, QStringLiteral("vistaYOrden")));
        QTRY_VERIFY(porTexto(*ventana, QStringLiteral("Size")));
        tocar(*ventana, porTexto(*ventana, QStringLiteral("Size")));
        QTRY_COMPARE(mundo.preferencias().orden(), Preferencias::tamano);
        QTRY_VERIFY(!porTexto(*ventana, QStringLiteral("Size")));

        // Select two: the title counts them and the bar is there.
        tocar(*ventana, porNombre(*ventana, QStringLiteral("seleccionar")));
        QTRY_VERIFY(muestra(*ventana, QStringLiteral("Select items")));
        // In selection mode a click marks the entry instead of opening it; the count of 2 further
        // down would fail if either click opened a folder.
        tocar(*ventana, porTexto(*ventana, QStringLiteral("Uno")));
        tocar(*ventana, porTexto(*ventana, QStringLiteral("Muchas notas")));
        QTRY_VERIFY(muestra(*ventana, QStringLiteral("2 selected")));
        QVERIFY(porNombre(*ventana, QStringLiteral("copiar")));
        QVERIFY(porNombre(*ventana, QStringLiteral("eliminar")));
        // Present but disabled: the two entries selected are folders.
        QVERIFY(!porNombre(*ventana, QStringLiteral("compartir"))->isEnabled());

        // A second account: its own places, nothing left of the first.
        mundo.sesion().agregarCuenta();
        QTRY_VERIFY(muestra(*ventana, QStringLiteral("Add Account")));
        mundo.entrarComoBeto();
        QTRY_VERIFY(muestra(*ventana, QStringLiteral("Your NAS Space")));
        // Hiding Ana's frame is not enough: it must be destroyed, along with what hangs from it.
        QTRY_VERIFY(deAna.isNull());

        // And back: Ana's places again, on a new frame.
        const auto cuentas = mundo.sesion().cuentas()->lista();
        // Found by user name, so the test doesn't depend on the order in which the accounts are
        // listed.
        const auto laDeAna = std::find_if(cuentas.begin(), cuentas.end(), [](const CuentaNas &cuenta) {
            return cuenta.usuario() == QLatin1String(prueba::demo::usuarioAna);
        });
        QVERIFY(laDeAna != cuentas.end());
        esperarTarea(mundo.sesion().cambiarA(*laDeAna));
        // Beto's own place has to go first: it is the one Ana doesn't have, so its absence shows
        // that the frame has changed.
        QTRY_VERIFY(!muestra(*ventana, QStringLiteral("Your NAS Space")));
        QTRY_VERIFY(muestra(*ventana, QStringLiteral("Familia")));
    }

private:
    // A member, so it outlives the windows, which are local to each test, and later windows can
    // reuse the QML types it has loaded.
    QQmlEngine m_motor;
};

#include "prueba_pantallas_docs.moc"

// The class exists only in this source file, so main() gets its object through this function and
// owns it from then on.
QObject *nuevaPruebaPantallasDocs()
{
    return new PruebaPantallasDocs;
}
