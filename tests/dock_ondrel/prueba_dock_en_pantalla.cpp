// DockOndrel.qml on an offscreen window with three sections: a click chooses, the pill dragged to
// another section chooses it, the keyboard chooses, and taps right after a size change are
// swallowed.

#include "achique_dock.h"
#include "tema/movimiento.h"
#include "tira_elastica.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Every test gets its own window and scene, so a choice or a shrink in one cannot reach the next.
class PruebaDockEnPantalla : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Loads the dock at full size with the middle section chosen. A failed check here makes QTest
    // skip the test itself, so tests can use the pointers without checking them.
    void init()
    {
        Movimiento::instancia()->setReducido(false);
        m_vista = std::make_unique<QQuickView>();
        m_vista->engine()->addImportPath(u"qrc:/qt/qml"_s);
        QQmlComponent componente(m_vista->engine());
        componente.setData(R"(
            import QtQuick
            import DockOndrel
            Item {
                width: 390; height: 300
                property alias dock: dock
                property alias achique: achique
                AchiqueDock { id: achique }
                DockOndrel {
                    id: dock
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    secciones: [{ etiqueta: "Recents", icono: "recientes", rellenoActivo: false },
                                { etiqueta: "Browse", icono: "carpeta" },
                                { etiqueta: "Settings", icono: "ajustes" }]
                    actual: 1
                    achique: achique
                    onElegida: (indice) => actual = indice
                }
            })", QUrl(u"qrc:/prueba_dock.qml"_s));
        auto *raiz = qobject_cast<QQuickItem *>(componente.create());
        QVERIFY2(raiz, qPrintable(componente.errorString()));
        m_vista->setContent(QUrl(), &componente, raiz);
        m_vista->resize(390, 300);
        m_vista->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_vista.get()));
        // These pointers belong to the scene that m_vista owns; cleanup() leaves them dangling
        // until the next init() sets them again.
        m_dock = raiz->property("dock").value<QQuickItem *>();
        m_achique = raiz->property("achique").value<AchiqueDock *>();
        m_tira = m_dock->findChild<TiraElastica *>();
        QVERIFY(m_tira);
        QCOMPARE(m_tira->lugares(), 3);
        QCOMPARE(m_dock->height(), 67.0);
        // Tests begin with the pill at rest, so that its position can be compared.
        QTRY_VERIFY(!m_tira->moviendose());
    }

    void cleanup() { m_vista.reset(); }

    void laPildoraEmpiezaEnLaSeccionActual()
    {
        // The pill's rectangle is in the strip's own coordinates and centro() gives window ones,
        // so the strip's origin is subtracted.
        QVERIFY(m_tira->pildora().contains(centro(1) - m_tira->mapToScene({0, 0})));
        QCOMPARE(m_tira->opacidadPildora(), 1.0);
    }

    void clicElige()
    {
        // The signal is declared in QML, so there is no C++ member to point at and it is named by
        // its text signature.
        QSignalSpy elegidas(m_dock, SIGNAL(elegida(int)));
        QTest::mouseClick(m_vista.get(), Qt::LeftButton, {}, centro(0).toPoint());
        // The choice must be reported at once, on the release, while the pill may still be
        // gliding; its position is checked only after the wait.
        QCOMPARE(elegidas.count(), 1);
        QCOMPARE(elegidas.at(0).at(0).toInt(), 0);
        QCOMPARE(m_tira->elegido(), 0);
        QTRY_VERIFY(!m_tira->moviendose());
        QVERIFY(m_tira->pildora().contains(centro(0) - m_tira->mapToScene({0, 0})));
    }

    void arrastrarLaPildoraElige()
    {
        QSignalSpy elegidas(m_dock, SIGNAL(elegida(int)));
        const QPoint desde = centro(1).toPoint();
        const QPoint hasta = centro(2).toPoint();
        QTest::mousePress(m_vista.get(), Qt::LeftButton, {}, desde);
        for (int i = 1; i <= 10; ++i)
            QTest::mouseMove(m_vista.get(), desde + (hasta - desde) * i / 10, 16);
        // Checked before the release, to prove that the choice comes from a drag of the pill and
        // not from a tap on the last section.
        QVERIFY(m_tira->arrastrando());
        QTest::mouseRelease(m_vista.get(), Qt::LeftButton, {}, hasta, 16);
        QCOMPARE(elegidas.count(), 1);
        QCOMPARE(elegidas.at(0).at(0).toInt(), 2);
        QVERIFY(!m_tira->arrastrando());
    }

    void achicadoNoSeArrastraPeroSeToca()
    {
        m_achique->scrollear(30, 500);
        QVERIFY(m_achique->achicado());
        // Taps are ignored while a size change is fresh, so the press has to wait for that period
        // to end.
        QTRY_VERIFY(!m_achique->cambiando());
        QSignalSpy elegidas(m_dock, SIGNAL(elegida(int)));
        const QPoint desde = centro(1).toPoint();
        QTest::mousePress(m_vista.get(), Qt::LeftButton, {}, desde);
        // Five moves of 8 px end 40 px to the right, enough to look like a drag but still within
        // the middle section.
        for (int i = 1; i <= 5; ++i)
            QTest::mouseMove(m_vista.get(), desde + QPoint(8 * i, 0), 16);
        QVERIFY(!m_tira->arrastrando());
        // Still on the same section: a tap on it.
        QTest::mouseRelease(m_vista.get(), Qt::LeftButton, {}, desde + QPoint(40, 0), 16);
        QCOMPARE(elegidas.count(), 1);
        QCOMPARE(elegidas.at(0).at(0).toInt(), 1);
        // Lifting the finger grows the dock back.
        QVERIFY(!m_achique->achicado());
        // Growing back is a change of size too, and without this wait the next click would be
        // swallowed.
        QTRY_VERIFY(!m_achique->cambiando());
        QTest::mouseClick(m_vista.get(), Qt::LeftButton, {}, centro(2).toPoint());
        QCOMPARE(elegidas.count(), 2);
        QCOMPARE(elegidas.at(1).at(0).toInt(), 2);
    }

    void justoDespuesDeCambiarDeTamanoNoSeToca()
    {
        m_achique->scrollear(30, 500);
        // The click must come while this is still true, so nothing here waits for the change to
        // end.
        QVERIFY(m_achique->cambiando());
        QSignalSpy elegidas(m_dock, SIGNAL(elegida(int)));
        QTest::mouseClick(m_vista.get(), Qt::LeftButton, {}, centro(0).toPoint());
        QCOMPARE(elegidas.count(), 0);
    }

    // Focus starts on the current section, 1. Two presses of Right go to 2 and stay there, as
    // there is no section 3; two of Left go to 1 and then 0. Moving the focus chooses nothing: the
    // single signal comes from Return.
    void tecladoElige()
    {
        QSignalSpy elegidas(m_dock, SIGNAL(elegida(int)));
        m_tira->forceActiveFocus(Qt::TabFocusReason);
        QCOMPARE(m_tira->enfocado(), 1);
        QTest::keyClick(m_vista.get(), Qt::Key_Right);
        QTest::keyClick(m_vista.get(), Qt::Key_Right);
        QCOMPARE(m_tira->enfocado(), 2);
        QTest::keyClick(m_vista.get(), Qt::Key_Left);
        QTest::keyClick(m_vista.get(), Qt::Key_Left);
        QTest::keyClick(m_vista.get(), Qt::Key_Return);
        QCOMPARE(elegidas.count(), 1);
        QCOMPARE(elegidas.at(0).at(0).toInt(), 0);
    }

private:
    // The middle of section i, in the window.
    QPointF centro(int i) const
    {
        // Sections are equal thirds, so their centres lie at 1/6, 3/6 and 5/6 of the width. The
        // size is read on each call, so a point taken before the dock changes size may no longer
        // be the centre afterwards.
        const double w = m_tira->width() / 3;
        return m_tira->mapToScene(QPointF(w * (i + 0.5), m_tira->height() / 2));
    }

    std::unique_ptr<QQuickView> m_vista;
    QQuickItem *m_dock = nullptr;
    AchiqueDock *m_achique = nullptr;
    TiraElastica *m_tira = nullptr;
};

int probarDockEnPantalla(int argc, char **argv)
{
    PruebaDockEnPantalla prueba;
    return QTest::qExec(&prueba, argc, argv);
}

#include "prueba_dock_en_pantalla.moc"
