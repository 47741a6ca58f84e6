// The dock's shrink on scroll: the decision, the controller's fresh-change window and finger
// rule, the animation, and the probe on a real Flickable under the mouse and the wheel.

#include "achicado_animado.h"
#include "achique_dock.h"
#include "estado_achique_dock.h"
#include "sonda_scroll_dock.h"
#include "tema/movimiento.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// One scroll event: delta is the distance moved, positive downwards, and distancia is how far the
// view is from the top after it.
struct Paso
{
    double delta;
    double distancia;
};

} // namespace

// QTest stores column values in QVariant, which needs the list's type declared; the macro has to
// stand at global scope.
Q_DECLARE_METATYPE(QList<Paso>)

class PruebaAchiqueDock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Reduced motion lives in a singleton shared by the whole executable, and one test below turns
    // it on, so it is reset before each test.
    void init() { Movimiento::instancia()->setReducido(false); }

    // The rows pin two limits: more than 24 px of scroll is needed to shrink, and at 40 px or less
    // from the top the dock is full size. Each row starts with a full-size dock.
    void decision_data()
    {
        QTest::addColumn<bool>("dedo");
        QTest::addColumn<QList<Paso>>("pasos");
        QTest::addColumn<bool>("achicado");
        // Far from the top unless a step says otherwise.
        QTest::newRow("20 y luego 10 hacia abajo achica") << false << QList<Paso>{{20, 500}, {10, 510}} << true;
        QTest::newRow("20 abajo y 5 arriba no achica") << false << QList<Paso>{{20, 500}, {-5, 495}} << false;
        QTest::newRow("24 justos no alcanzan") << false << QList<Paso>{{24, 500}} << false;
        // The zero step between 20 and 10 must leave the count alone: 20 + 0 + 10 = 30 passes 24.
        QTest::newRow("un delta cero no corta la cuenta") << false << QList<Paso>{{20, 500}, {0, 500}, {10, 510}} << true;
        QTest::newRow("25 hacia arriba agranda") << false << QList<Paso>{{30, 500}, {-25, 475}} << false;
        // The second step goes down, yet the dock must grow, because 40 px from the top counts as
        // near.
        QTest::newRow("a 40 px de arriba agranda") << false << QList<Paso>{{30, 500}, {5, 40}} << false;
        QTest::newRow("a 41 px de arriba sigue achicado") << false << QList<Paso>{{30, 500}, {5, 41}} << true;
        // The two steps add up to 60 px, but both end within 40 px of the top.
        QTest::newRow("cerca de arriba no achica") << false << QList<Paso>{{30, 30}, {30, 35}} << false;
        QTest::newRow("con el dedo en el dock no cambia") << true << QList<Paso>{{30, 500}, {30, 530}} << false;
    }

    void decision()
    {
        QFETCH(bool, dedo);
        QFETCH(QList<Paso>, pasos);
        QFETCH(bool, achicado);
        EstadoAchiqueDock estado;
        estado.dedoApoyado = dedo;
        // Steps are 16 ms apart, so a row that shrinks and then grows does both within the 0.25 s
        // that follow a change; that period must not hold back the second change.
        double t = 10;
        for (const Paso &p : pasos)
            estado.scrollear(t += 0.016, p.delta, p.distancia);
        QCOMPARE(estado.achicado, achicado);
    }

    void pedirMarcaElCambio()
    {
        EstadoAchiqueDock estado;
        estado.pedir(true, 3);
        QVERIFY(estado.achicado);
        // The change at second 3 stays fresh for 0.25 s. Asking at 5 for the state it already has
        // is no change, so the end must stay at 3.25 and not move to 5.25.
        QCOMPARE(estado.hasta, 3.25);
        estado.pedir(true, 5);
        QCOMPARE(estado.hasta, 3.25);
    }

    void controladorAvisaYSeTomaUnRespiro()
    {
        AchiqueDock achique;
        // One signal is expected when the dock shrinks and another when the fresh-change period
        // ends, since cambiando() changes then too.
        QSignalSpy avisos(&achique, &AchiqueDock::cambio);
        achique.scrollear(20, 500);
        QCOMPARE(avisos.count(), 0);
        achique.scrollear(10, 510);
        QVERIFY(achique.achicado());
        QVERIFY(achique.cambiando());
        QCOMPARE(avisos.count(), 1);
        QTRY_VERIFY(!achique.cambiando());
        QCOMPARE(avisos.count(), 2);
    }

    // With the finger down, both a scroll of 100 px up and a position 10 px from the top would
    // normally grow the dock, and neither may. Lifting the finger grows it. The second half checks
    // that a resting finger also blocks shrinking.
    void dedoEnElDockCongelaYAlSoltarAgranda()
    {
        AchiqueDock achique;
        achique.scrollear(30, 500);
        QVERIFY(achique.achicado());
        achique.apoyarDedo();
        achique.scrollear(-100, 400);
        achique.scrollear(5, 10);
        QVERIFY(achique.achicado());
        achique.soltarDedo();
        QVERIFY(!achique.achicado());

        achique.apoyarDedo();
        achique.scrollear(30, 500);
        QVERIFY(!achique.achicado());
    }

    void deshabilitadoNoAchica()
    {
        AchiqueDock achique;
        achique.setHabilitado(false);
        achique.scrollear(30, 500);
        achique.scrollear(30, 530);
        QVERIFY(!achique.achicado());
    }

    void animacionVaYSeDetiene()
    {
        // The controller is declared first so that it is destroyed last, after the animation that
        // points at it.
        AchiqueDock achique;
        AchicadoAnimado animado;
        animado.setAchique(&achique);
        QCOMPARE(animado.valor(), 0.0);
        achique.scrollear(30, 500);
        QVERIFY(animado.moviendose());
        // The frame is stepped by hand before the event loop runs again, so the value is caught
        // midway. The wait below then lets the animation reach its end by itself.
        animado.fotograma(1.0 / 60);
        QVERIFY(animado.valor() > 0 && animado.valor() < 1);
        QTRY_VERIFY(!animado.moviendose());
        QCOMPARE(animado.valor(), 1.0);
    }

    void animacionConMovimientoReducidoSalta()
    {
        Movimiento::instancia()->setReducido(true);
        AchiqueDock achique;
        AchicadoAnimado animado;
        animado.setAchique(&achique);
        achique.scrollear(30, 500);
        QCOMPARE(animado.valor(), 1.0);
        QVERIFY(!animado.moviendose());
    }

    // A frame 0.2 s late must advance as much as one of 0.05 s. The final check rules out that
    // both are equal only because neither moved.
    void fotogramaTardioAvanzaSolo50ms()
    {
        AchiqueDock achique;
        AchicadoAnimado tarde;
        AchicadoAnimado justo;
        tarde.setAchique(&achique);
        justo.setAchique(&achique);
        achique.scrollear(30, 500);
        tarde.fotograma(0.2);
        justo.fotograma(0.05);
        QCOMPARE(tarde.valor(), justo.valor());
        QVERIFY(tarde.valor() > 0);
    }

    void sonda_data()
    {
        // The view is 400 px high, so the travel is the content height less 400: 2600 px and 44
        // px. Of those 44, only the last 4 lie beyond the 40 px near the top.
        QTest::addColumn<double>("alto");
        QTest::addColumn<bool>("achicado");
        QTest::newRow("una lista larga achica") << 3000.0 << true;
        QTest::newRow("44 px de recorrido no achican") << 444.0 << false;
    }

    void sonda()
    {
        QFETCH(double, alto);
        QFETCH(bool, achicado);
        auto [vista, achique, lista] = cargar(alto);
        QVERIFY(vista);
        arrastrar(vista.get(), QPoint(200, 350), QPoint(200, 150));
        QTRY_COMPARE(achique->achicado(), achicado);
        // The list may coast after the release; the next drag has to start from a list at rest.
        QTRY_VERIFY(!lista->property("moving").toBool());
        if (achicado) {
            arrastrar(vista.get(), QPoint(200, 100), QPoint(200, 390));
            QTRY_VERIFY(!achique->achicado());
        }
    }

    void sondaNoCuentaElMovimientoDelPrograma()
    {
        auto [vista, achique, lista] = cargar(3000);
        QVERIFY(vista);
        auto *sonda = vista->rootObject()->findChild<SondaScrollDock *>();
        // The probe is handed the list directly, as this test sends no press or wheel event.
        sonda->setVista(lista);
        // Ten jumps of 100 px would pass the 24 px limit many times over if they counted.
        for (int y = 100; y <= 1000; y += 100)
            lista->setProperty("contentY", y);
        QVERIFY(!achique->achicado());
        // A fling the program starts moves the view like a person's, and still does not count.
        lista->setProperty("contentY", 0);
        QVERIFY(QMetaObject::invokeMethod(lista, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, -3000)));
        // The start is awaited first; otherwise the wait for the stop could succeed before the
        // fling had begun.
        QTRY_VERIFY(lista->property("moving").toBool());
        QTRY_VERIFY(!lista->property("moving").toBool());
        // Shows that the list really travelled past both limits, so the full-size dock is due to
        // the scroll not being counted.
        QVERIFY(lista->property("contentY").toReal() > 100);
        QVERIFY(!achique->achicado());
    }

    void sondaCuentaLaRueda()
    {
        auto [vista, achique, lista] = cargar(3000);
        QVERIFY(vista);
        // Each turn sends one wheel notch, 120 units, downwards, and stops as soon as the dock
        // shrinks. The timestamps rise by 30 ms, in step with the wait between events.
        for (int i = 0; i < 6 && !achique->achicado(); ++i) {
            QWheelEvent rueda(QPointF(200, 200), vista->mapToGlobal(QPointF(200, 200)), QPoint(),
                              QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            rueda.setTimestamp(ulong(1000 + 30 * i));
            rueda.setAccepted(false);
            QGuiApplication::sendEvent(vista.get(), &rueda);
            QTest::qWait(30);
        }
        QTRY_VERIFY(achique->achicado());
    }

private:
    // The view owns the scene, so the two plain pointers are valid only while it lives. When
    // loading fails all three are null, which is why callers check vista first.
    struct Cargada
    {
        std::unique_ptr<QQuickView> vista;
        AchiqueDock *achique = nullptr;
        QQuickItem *lista = nullptr;
    };

    Cargada cargar(double alto)
    {
        Cargada c;
        c.vista = std::make_unique<QQuickView>();
        c.vista->engine()->addImportPath(u"qrc:/qt/qml"_s);
        QQmlComponent componente(c.vista->engine());
        // The content height is spliced into the QML text, so 444 becomes "contentHeight: 444".
        componente.setData(QByteArrayLiteral(R"(
            import QtQuick
            import DockOndrel
            Item {
                width: 400; height: 400
                property alias achique: achique
                AchiqueDock { id: achique }
                SondaScrollDock {
                    anchors.fill: parent
                    achique: achique
                    Flickable {
                        objectName: "lista"
                        anchors.fill: parent
                        contentHeight: )") + QByteArray::number(alto) + QByteArrayLiteral(R"(
                        Rectangle { width: 400; height: parent.height; color: "lightblue" }
                    }
                }
            })"), QUrl(u"qrc:/prueba_sonda.qml"_s));
        auto *raiz = qobject_cast<QQuickItem *>(componente.create());
        if (!raiz) {
            qWarning() << componente.errors();
            return {};
        }
        c.vista->setContent(QUrl(), &componente, raiz);
        c.vista->resize(400, 400);
        c.vista->show();
        if (!QTest::qWaitForWindowExposed(c.vista.get()))
            return {};
        c.achique = raiz->property("achique").value<AchiqueDock *>();
        c.lista = raiz->findChild<QQuickItem *>(u"lista"_s);
        return c;
    }

    // Twenty moves 16 ms apart, the last one on the target: from y 350 to 150 each move is 10 px.
    // The release happens at that same point.
    static void arrastrar(QWindow *ventana, QPoint desde, QPoint hasta)
    {
        QTest::mousePress(ventana, Qt::LeftButton, {}, desde);
        const int pasos = 20;
        for (int i = 1; i <= pasos; ++i)
            QTest::mouseMove(ventana, desde + (hasta - desde) * i / pasos, 16);
        QTest::mouseRelease(ventana, Qt::LeftButton, {}, hasta, 16);
    }
};

int probarAchiqueDock(int argc, char **argv)
{
    PruebaAchiqueDock prueba;
    return QTest::qExec(&prueba, argc, argv);
}

#include "prueba_achique_dock.moc"
