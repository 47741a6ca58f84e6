// The elastic strip without a window: where the pill starts and travels, the pulse, dragging past
// the ends, what a drag's release chooses, reduced motion, and the ticker's quiet rule.

#include "achique_dock.h"
#include "tema/movimiento.h"
#include "tira_elastica.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

constexpr double cuadro = 1.0 / 60;

// A 300 px strip with three places of 100 px, the middle one selected, first frame drawn.
std::unique_ptr<TiraElastica> tira(int elegido = 1)
{
    auto t = std::make_unique<TiraElastica>();
    t->setWidth(300);
    t->setHeight(51);
    t->setLugares(3);
    t->setElegido(elegido);
    // The first frame puts the pill straight on its place, with no travel or pulse. Without it, a
    // test's next setElegido would be the first choice drawn instead of a move.
    t->fotograma(cuadro);
    return t;
}

void correr(TiraElastica &t, int cuadros = 120)
{
    for (int i = 0; i < cuadros; ++i)
        t.fotograma(cuadro);
}

} // namespace

class PruebaTiraElastica : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls init before each test function. Movimiento is a shared instance, so without
    // this the reduced-motion test would leave its setting on for those that follow.
    void init() { Movimiento::instancia()->setReducido(false); }

    void primeraVezYaEstaEnSuSitio()
    {
        auto t = tira();
        QCOMPARE(t->pildora(), QRectF(97.5, 0, 105, 51));
        QCOMPARE(t->opacidadPildora(), 1.0);
        QCOMPARE(t->pulso(), 0.0);
    }

    void viajaConPulsoHaciaLaNuevaEleccion()
    {
        auto t = tira();
        t->setElegido(2);
        QVERIFY(t->moviendose());
        QVERIFY(t->haciaDerecha());
        double pulsoMaximo = 0;
        for (int i = 0; i < 5; ++i)
            t->fotograma(cuadro);
        // After five frames, about 83 ms, the centre must lie strictly between the old centre,
        // 150, and the new one, 195 + 52.5 = 247.5, so the pill is neither stuck nor already
        // there.
        QVERIFY(t->pildora().center().x() > 150 && t->pildora().center().x() < 247.5);
        for (int i = 0; i < 25; ++i) {
            t->fotograma(cuadro);
            pulsoMaximo = std::max(pulsoMaximo, t->pulso());
        }
        QVERIFY2(pulsoMaximo > 0.9, qPrintable(QString::number(pulsoMaximo)));
        correr(*t, 240);
        QCOMPARE(t->pildora(), QRectF(195, 0, 105, 51));
        QCOMPARE(t->pulso(), 0.0);

        t->setElegido(0);
        QVERIFY(!t->haciaDerecha());
    }

    void elRelojSeApagaCuandoTodoEstaQuieto()
    {
        auto t = tira();
        t->setElegido(0);
        QVERIFY(t->moviendose());
        // No frames are fed by hand here: QTRY_VERIFY runs the event loop while it waits, so the
        // strip's own clock must do the moving and then stop.
        QTRY_VERIFY(!t->moviendose());
        QCOMPARE(t->pildora(), QRectF(0, 0, 105, 51));
    }

    void fotogramaTardioAvanzaSolo50ms()
    {
        auto tarde = tira();
        auto justo = tira();
        tarde->setElegido(2);
        justo->setElegido(2);
        tarde->fotograma(0.2);
        justo->fotograma(0.05);
        QCOMPARE(tarde->pildora(), justo->pildora());
        QCOMPARE(tarde->pulso(), justo->pulso());
        // Equality alone would also hold if neither strip had moved, so this checks that the frame
        // did move the pill.
        QVERIFY(tarde->pildora() != QRectF(97.5, 0, 105, 51));
    }

    void apretarLaElegidaLaAgarra()
    {
        auto t = tira();
        t->apretar(1);
        correr(*t);
        QCOMPARE(t->pildora(), QRectF(95, -2.5, 110, 56));
        QCOMPARE(t->escalas().at(1), 0.84);
        QCOMPARE(t->presion(), 1.02);
        t->soltar(1);
        correr(*t, 240);
        QCOMPARE(t->pildora(), QRectF(97.5, 0, 105, 51));
        QCOMPARE(t->escalas().at(1), 1.0);
        QCOMPARE(t->presion(), 1.0);
    }

    void arrastrarPasadaLaDerechaEstiraYEligeLaUltima()
    {
        auto t = tira();
        AchiqueDock achique;
        t->setAchique(&achique);
        QSignalSpy soltados(t.get(), &TiraElastica::soltado);
        t->apretar(1);
        t->arrastrar(150, 1000);
        // The finger goes 20 px every 16 ms, 1250 px/s, and ends at 350, which is 102.5 px past
        // the last place's resting centre of 247.5.
        for (int i = 1; i <= 10; ++i) {
            t->arrastrar(150 + 20 * i, 1000 + 16 * i);
            t->fotograma(cuadro);
        }
        QVERIFY(t->arrastrando());
        correr(*t, 60);
        QVERIFY(t->estiraDesdeIzquierda());
        QVERIFY2(t->estiramientoBorde() > 1.04 && t->estiramientoBorde() <= 1.07,
                 qPrintable(QString::number(t->estiramientoBorde())));
        QCOMPARE(t->alzas().at(2), 1.0);
        // The pill squashes against the end instead of leaving the bar.
        QVERIFY(t->pildora().right() <= 302.5);

        // The release reports the choice through soltado at once, with no event loop run. The
        // finger was past the strip's end, so the last place, 2, is reported.
        t->terminarArrastre();
        QCOMPARE(soltados.count(), 1);
        QCOMPARE(soltados.at(0).at(0).toInt(), 2);
        QVERIFY(!t->arrastrando());
        // The owner takes the choice: no pulse after a drag.
        t->setElegido(2);
        correr(*t, 240);
        QCOMPARE(t->estiramientoBorde(), 1.0);
        QCOMPARE(t->pulso(), 0.0);
        QCOMPARE(t->pildora(), QRectF(195, 0, 105, 51));
    }

    void arrastrarPasadaLaIzquierdaEstiraDesdeLaDerecha()
    {
        auto t = tira();
        t->arrastrar(150, 1000);
        t->arrastrar(-40, 1100);
        correr(*t, 60);
        QVERIFY(!t->estiraDesdeIzquierda());
        QVERIFY(t->estiramientoBorde() > 1.04);
    }

    void arrastreQueTerminaEnLaElegidaNoLlama()
    {
        auto t = tira();
        QSignalSpy soltados(t.get(), &TiraElastica::soltado);
        t->arrastrar(120, 1000);
        t->arrastrar(260, 1050);
        // The finger visits place 2 at 260 but ends at 180, inside place 1 (100 up to 200), which
        // is already selected. Where the drag ends decides, so nothing is emitted.
        t->arrastrar(180, 1100);
        t->terminarArrastre();
        QCOMPARE(soltados.count(), 0);
    }

    void sinEleccionLaPildoraSeDesvanece()
    {
        auto t = tira();
        // Here -1 stands for no selection; once faded out, the pill is also an empty rectangle,
        // not just a transparent one.
        t->setElegido(-1);
        correr(*t, 240);
        QCOMPARE(t->opacidadPildora(), 0.0);
        QVERIFY(t->pildora().isEmpty());
    }

    void conMovimientoReducidoTodoEsInmediato()
    {
        Movimiento::instancia()->setReducido(true);
        auto t = tira();
        t->setElegido(2);
        t->fotograma(cuadro);
        QCOMPARE(t->pildora(), QRectF(195, 0, 105, 51));
        QCOMPARE(t->pulso(), 0.0);
        t->apretar(2);
        t->fotograma(cuadro);
        QCOMPARE(t->pildora(), QRectF(195, 0, 105, 51)); // never grabbed
        t->soltar(2);
        t->arrastrar(150, 1000);
        t->arrastrar(330, 1010);
        // With the finger past the end at 330 the strip would otherwise stretch its edge and raise
        // the last place; with reduced motion both keep their resting values, 1 and 0.
        t->fotograma(cuadro);
        QCOMPARE(t->estiramientoBorde(), 1.0);
        QCOMPARE(t->alzas().at(2), 0.0);
    }

    void elDedoEnLaTiraCongelaElAchique()
    {
        auto t = tira();
        AchiqueDock achique;
        t->setAchique(&achique);
        achique.scrollear(30, 500);
        QVERIFY(achique.achicado());
        t->apretar(0);
        // With a finger on the strip this scroll leaves the dock shrunk; it is expanded only after
        // soltar.
        achique.scrollear(-100, 10);
        QVERIFY(achique.achicado());
        t->soltar(0);
        QVERIFY(!achique.achicado());
    }

    void lugarBajoElDedo_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("lugar");
        QTest::newRow("antes del principio") << -30.0 << 0;
        // Each place owns its left edge and not its right: 99 / 100 rounds down to 0, 100 / 100 is
        // 1. Positions outside the strip are held to the first or last place.
        QTest::newRow("primero") << 99.0 << 0;
        QTest::newRow("segundo") << 100.0 << 1;
        QTest::newRow("después del final") << 400.0 << 2;
    }

    void lugarBajoElDedo()
    {
        QFETCH(double, x);
        QFETCH(int, lugar);
        QCOMPARE(tira()->lugarEn(x), lugar);
    }
};

int probarTiraElastica(int argc, char **argv)
{
    PruebaTiraElastica prueba;
    return QTest::qExec(&prueba, argc, argv);
}

#include "prueba_tira_elastica.moc"
