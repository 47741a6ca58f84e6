// The shared pieces' rules: the press spring, the shake, the phone door's sheet, the frame's
// measures and colours, the logo drawing, and the frame and dialog breakpoints on screen.

#include "piezas/apretable.h"
#include "piezas/colores_entrada.h"
#include "piezas/dibujo_tres_hojas.h"
#include "piezas/estado_de_puerta.h"
#include "piezas/medidas_de_entrada.h"
#include "piezas/resorte_amortiguado.h"
#include "piezas/sacudida.h"
#include "reloj_de_animaciones.h"
#include "tema/movimiento.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The spring integrated in tiny steps, to check the closed form against.
double integrar(double masa, double rigidez, double amortiguacion, double inicio, double t)
{
    double x = inicio;
    double v = 0;
    constexpr double paso = 1e-6;
    for (double s = 0; s < t; s += paso) {
        // Speed is updated first and the position then uses the new speed; this order keeps the
        // oscillation from gaining energy step by step, as it would if both used the old values.
        // At 1e-6 s a step, t = 0.2 takes about 200,000 steps, and the error stays far below the
        // 1e-3 that resorteComoLaFisica allows.
        v += (-rigidez * x - amortiguacion * v) / masa * paso;
        x += v * paso;
    }
    return x;
}

// Shows a piece of QML in a real window, for the tests that need layout or mouse input. The engine
// is declared before the view because members are destroyed in reverse order, so the view goes
// while its engine still exists. A test must keep its Escena alive for as long as it uses the item
// cargar returned.
struct Escena
{
    QQmlEngine motor;
    std::unique_ptr<QQuickView> vista;

    QQuickItem *cargar(const QByteArray &qml, QSize tamano = {400, 300})
    {
        motor.addImportPath(u"qrc:/qt/qml"_s);
        vista = std::make_unique<QQuickView>(&motor, nullptr);
        // The root item takes the window's size, so the width given in tamano is the width the QML
        // breakpoints see, whatever implicit size the root has.
        vista->setResizeMode(QQuickView::SizeRootObjectToView);
        QQmlComponent componente(&motor);
        componente.setData(qml, QUrl(u"qrc:/prueba.qml"_s));
        auto *raiz = qobject_cast<QQuickItem *>(componente.create());
        // Null means the QML did not load or the window was not exposed in time; callers stop on
        // it with QVERIFY. The component's errors are printed here because they are lost once it
        // goes out of scope.
        if (!raiz) {
            qWarning() << componente.errors();
            return nullptr;
        }
        vista->setContent(QUrl(), &componente, raiz);
        vista->resize(tamano);
        vista->show();
        if (!QTest::qWaitForWindowExposed(vista.get()))
            return nullptr;
        return raiz;
    }
};

} // namespace

// Each slot ending in _data fills a table, and Qt Test runs the slot of the same name once per
// row. Animation time is moved by hand with RelojDeAnimaciones, so the checks at 48 or 160 ms do
// not depend on how fast the machine is.
class PruebaPiezas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test and each data row. The reduced-motion setting lives in a
    // shared instance and several tests leave it on, so without this reset a later animation test
    // would jump straight to its end.
    void init() { Movimiento::instancia()->setReducido(false); }

    void resorteComoLaFisica_data()
    {
        QTest::addColumn<double>("amortiguacion");
        // Critical damping is 2·sqrt(stiffness · mass), about 40.99 here. The rows sit below it
        // (22), exactly on it and above it (60), because the equation of motion has a different
        // solution in each case.
        QTest::newRow("el de la presión, que oscila") << 22.0;
        QTest::newRow("crítico") << 2 * std::sqrt(420.0);
        QTest::newRow("sobreamortiguado") << 60.0;
    }

    void resorteComoLaFisica()
    {
        QFETCH(double, amortiguacion);
        const ResorteAmortiguado resorte(1, 420, amortiguacion, 1, 0, 0);
        QCOMPARE(resorte.posicion(0), 1.0);
        QVERIFY(std::abs(resorte.velocidad(0)) < 1e-9);
        for (const double t : {0.02, 0.05, 0.1, 0.2})
            QVERIFY2(std::abs(resorte.posicion(t) - integrar(1, 420, amortiguacion, 1, t)) < 1e-3,
                     qPrintable(QString::number(t)));
        QVERIFY(!resorte.quieto(0.05));
        // By 2 s even the slowest row has died away: with damping 60 the slow root is about -8.1,
        // which leaves roughly 1e-7 of the starting distance.
        QVERIFY(resorte.quieto(2.0));
    }

    void resorteDeLaPresionRebota()
    {
        // Mass 1, stiffness 420, damping 22: it overshoots rest by about 13% once.
        const ResorteAmortiguado resorte(1, 420, 22, 1, 0, 0);
        // The curve first crosses rest near 0.12 s and reaches its lowest point, about -0.135,
        // near 0.18 s. One second sampled every millisecond covers that, and the sampling error is
        // tiny beside the accepted band.
        double minimo = 1;
        for (double t = 0; t < 1; t += 0.001)
            minimo = std::min(minimo, resorte.posicion(t));
        QVERIFY(minimo < -0.12 && minimo > -0.15);
    }

    void curvaDeSacudida_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<double>("x");
        // v is the elapsed share of the shake, from 0 to 1. The swings alternate sides and shrink,
        // 7 and then -5, and the curve is back at 0 at both ends, so the content neither jumps at
        // the start nor stays shifted afterwards.
        QTest::newRow("inicio") << 0.0 << 0.0;
        QTest::newRow("primer vaivén") << 0.125 << 7.0;
        QTest::newRow("vuelve al centro") << 0.25 << 0.0;
        QTest::newRow("segundo vaivén") << 0.375 << -5.0;
        QTest::newRow("mitad") << 0.5 << 0.0;
        QTest::newRow("fin") << 1.0 << 0.0;
    }

    void curvaDeSacudida()
    {
        QFETCH(double, v);
        QFETCH(double, x);
        // An absolute tolerance is needed because most expected values are 0, where the relative
        // comparison of QCOMPARE would reject even a rounding residue.
        QVERIFY(std::abs(Sacudida::desplazamientoEn(v) - x) < 1e-9);
    }

    void sacudeCuandoCambiaElContador()
    {
        Escena escena;
        // The counter starts at 3 and not at 0, so the test can tell a first assignment from a
        // change: loading a form that already has failures must not shake it.
        auto *raiz = escena.cargar("import QtQuick\nimport TreboNas.Piezas\n"
                                   "Sacudida { fallos: 3; Item { implicitWidth: 50; implicitHeight: 20 } }");
        QVERIFY(raiz);
        auto *sacudida = qobject_cast<Sacudida *>(raiz);
        QCOMPARE(sacudida->implicitWidth(), 50.0);
        // The view stretches the root while the child asks for a height of only 20, so equal
        // heights show that the wrapper sizes its child and not just itself.
        QCOMPARE(sacudida->childItems().constFirst()->height(), sacudida->height());

        RelojDeAnimaciones reloj;
        // The first value is not a failure.
        reloj.avanzar(100);
        QCOMPARE(sacudida->desplazamiento(), 0.0);

        sacudida->setFallos(4);
        reloj.avanzar(48);
        QVERIFY(std::abs(sacudida->desplazamiento()) > 3);
        // The shake moves the child's x and leaves the wrapper where the surrounding layout put
        // it.
        QCOMPARE(sacudida->childItems().constFirst()->x(), sacudida->desplazamiento());
        reloj.avanzar(400);
        QCOMPARE(sacudida->desplazamiento(), 0.0);

        // With reduced motion on, a new failure still changes the counter but must not start a
        // shake; 48 ms is the same moment at which the previous shake was more than 3 away from
        // the centre.
        Movimiento::instancia()->setReducido(true);
        sacudida->setFallos(5);
        reloj.avanzar(48);
        QCOMPARE(sacudida->desplazamiento(), 0.0);
    }

    void apretarYSoltarFueraVuelveConElResorte()
    {
        Escena escena;
        auto *raiz = escena.cargar("import QtQuick\nimport TreboNas.Piezas\n"
                                   "Item { Apretable { objectName: 'a'; x: 50; y: 50; width: 100; height: 40;"
                                   " MouseArea {} } }");
        QVERIFY(raiz);
        auto *apretable = raiz->findChild<Apretable *>(u"a"_s);
        QVERIFY(apretable);
        RelojDeAnimaciones reloj;

        // The item covers 50..150 by 50..90, so this is its centre. The press goes through the
        // window and lands on the inner MouseArea, which shows that Apretable notices a press even
        // when a child handles the mouse.
        QTest::mousePress(escena.vista.get(), Qt::LeftButton, {}, {100, 70});
        reloj.avanzar(50);
        QVERIFY(apretable->profundidad() > 0.5 && apretable->profundidad() < 1);
        // At 110 ms in total the press has reached full depth. Depth 1 takes 5% off the scale,
        // which gives 0.95.
        reloj.avanzar(60);
        QCOMPARE(apretable->profundidad(), 1.0);
        QCOMPARE(apretable->scale(), 0.95);

        // Dragged off and let go outside: the spring brings it back to full size.
        QTest::mouseMove(escena.vista.get(), {300, 250});
        QTest::mouseRelease(escena.vista.get(), Qt::LeftButton, {}, {300, 250});
        reloj.avanzar(32);
        // An intermediate value proves that the release animates and does not snap back. The long
        // advance that follows lets the rebound die out, after which depth and scale must be
        // exactly at rest.
        QVERIFY(apretable->profundidad() < 1 && apretable->profundidad() > 0);
        reloj.avanzar(1500);
        QCOMPARE(apretable->profundidad(), 0.0);
        QCOMPARE(apretable->scale(), 1.0);
    }

    void sinMovimientoOApagadoNoSeHunde_data()
    {
        QTest::addColumn<bool>("reducido");
        QTest::addColumn<bool>("habilitado");
        // Each row leaves a single reason for not sinking: the first keeps the item enabled, the
        // second keeps motion on.
        QTest::newRow("movimiento reducido") << true << true;
        QTest::newRow("sin acción") << false << false;
    }

    void sinMovimientoOApagadoNoSeHunde()
    {
        QFETCH(bool, reducido);
        QFETCH(bool, habilitado);
        Movimiento::instancia()->setReducido(reducido);
        Apretable apretable;
        apretable.setHabilitado(habilitado);
        RelojDeAnimaciones reloj;
        // Called directly, without a window, so nothing but the two switches can stop the press.
        // After 200 ms an enabled item with motion on would already be at full depth.
        apretable.apretar();
        reloj.avanzar(200);
        QCOMPARE(apretable.profundidad(), 0.0);
        QCOMPARE(apretable.scale(), 1.0);
    }

    void soltarLaHoja_data()
    {
        QTest::addColumn<double>("inicio");
        QTest::addColumn<double>("arrastre");
        QTest::addColumn<double>("velocidad");
        QTest::addColumn<double>("final");
        // The sheet is 700 high.
        QTest::newRow("bajada del 40%, despacio: se cierra") << 1.0 << 280.0 << 0.0 << 0.0;
        // Progress is start minus drag / 700, with positive drag and speed pointing down. The
        // first row ends at 0.6 and closes, this one at 0.7 and opens, and the climb of 100 from
        // the middle ends near 0.643 and opens, so the cut for a slow release lies between 0.6 and
        // 0.643.
        QTest::newRow("bajada del 30%, despacio: se abre") << 1.0 << 210.0 << 0.0 << 1.0;
        // The sheet is still at 0.95 here, well above the cut, so it is the downward speed that
        // closes it. The last row is the mirror case: at about 0.401 it would close, but the
        // upward speed opens it.
        QTest::newRow("tirón hacia abajo casi abierta: se cierra") << 1.0 << 35.0 << 1000.0 << 0.0;
        QTest::newRow("subida desde la mitad: se abre") << 0.5 << -100.0 << 0.0 << 1.0;
        QTest::newRow("subida corta desde la mitad: se cierra") << 0.5 << -50.0 << 0.0 << 0.0;
        QTest::newRow("lanzada hacia arriba: se abre") << 0.4 << -1.0 << -1000.0 << 1.0;
    }

    void soltarLaHoja()
    {
        QFETCH(double, inicio);
        QFETCH(double, arrastre);
        QFETCH(double, velocidad);
        QFETCH(double, final);
        // Reduced motion makes ir and soltar land at once, so the progress can be read without
        // moving a clock.
        Movimiento::instancia()->setReducido(true);
        EstadoDePuerta puerta;
        // Set before dragging because the drag comes in pixels and becomes progress by dividing by
        // this height.
        puerta.setAltoHoja(700);
        puerta.ir(inicio);
        QCOMPARE(puerta.avance(), inicio);

        puerta.arrastrar(arrastre);
        QVERIFY(puerta.arrastrando());
        QVERIFY(std::abs(puerta.avance() - std::clamp(inicio - arrastre / 700, 0.0, 1.0)) < 1e-9);
        puerta.soltar(velocidad);
        QVERIFY(!puerta.arrastrando());
        QCOMPARE(puerta.avance(), final);
    }

    void laHojaSeMueveEn320msYAvisaAlCerrar()
    {
        EstadoDePuerta puerta;
        puerta.setAltoHoja(700);
        QSignalSpy cierres(&puerta, &EstadoDePuerta::cerrandose);
        RelojDeAnimaciones reloj;
        puerta.ir(1);
        reloj.avanzar(160);
        // Half of the 320 ms already covers more than 80% of the way, so the movement starts fast
        // and slows down at the end. The next 200 ms take it past its full duration.
        QVERIFY(puerta.avance() > 0.8 && puerta.avance() < 1);
        reloj.avanzar(200);
        QCOMPARE(puerta.avance(), 1.0);
        QCOMPARE(cierres.size(), 0);

        // A drag stops the running animation and never leaves 0..1.
        puerta.ir(0);
        // The signal comes as soon as closing is asked for, before any animation time passes, and
        // opening did not send it.
        QCOMPARE(cierres.size(), 1);
        reloj.avanzar(32);
        puerta.arrastrar(-5000);
        QCOMPARE(puerta.avance(), 1.0);
        // If the closing animation were still running it would have brought the sheet to 0 by now.
        // The drag of -5000 on a height of 700 asks for more than 7 sheet heights upward, which is
        // cut to 1.
        reloj.avanzar(400);
        QCOMPARE(puerta.avance(), 1.0);

        // Letting go ends the drag; letting go again, without a drag, changes nothing.
        puerta.soltar(0);
        QVERIFY(!puerta.arrastrando());
        // A downward speed of 5000 would close the sheet if it counted as a release, so staying at
        // 1 shows that it is ignored.
        puerta.soltar(5000);
        reloj.avanzar(400);
        QCOMPARE(puerta.avance(), 1.0);
    }

    void medidasDelMarco()
    {
        const MedidasDeEntrada m;
        QVERIFY(m.enTelefono(1023));
        QVERIFY(!m.enTelefono(1024));
        QVERIFY(!m.cuadroComoDialogo(760));
        QVERIFY(m.cuadroComoDialogo(761));
        // The margin of 44.8 at 1280 is 3.5% of the width. At that rate 500 would give 17.5 and
        // 3000 would give 105, so these two cases check the floor of 32 and the cap of 64.
        QCOMPARE(m.margenLateral(500), 32.0);
        QVERIFY(std::abs(m.margenLateral(1280) - 44.8) < 1e-9);
        QCOMPARE(m.margenLateral(3000), 64.0);
        QCOMPARE(m.tamanoNombre(1024), 40.384);
        QCOMPARE(m.tamanoNombre(2500), 56.0);
        QVERIFY(std::abs(m.tamanoLema(1280) - 29.12) < 1e-9);
        QCOMPARE(m.tamanoLema(400), 22.0);
        QCOMPARE(m.tamanoLema(2000), 30.0);
    }

    void medidasDeLaPuerta()
    {
        const MedidasDeEntrada m;
        // The sheet leaves 70 free above it, up to a height of 700: 844 - 70 = 774 is cut to 700,
        // 400 gives 330, and 50 would be negative and gives 0.
        QCOMPARE(m.altoHoja(844), 700.0);
        QCOMPARE(m.altoHoja(400), 330.0);
        QCOMPARE(m.altoHoja(50), 0.0);
        QCOMPARE(m.altoVitrina(844, 0, 0), 424.0);
        // The showcase gets the height less 420 and less both insets: 844 - 420 - 20 - 34 = 370. A
        // result under 150 becomes 0, so 570 gives 150 while 569, which would leave 149, shows
        // nothing.
        QCOMPARE(m.altoVitrina(844, 20, 34), 370.0);
        QCOMPARE(m.altoVitrina(570, 0, 0), 150.0);
        QCOMPARE(m.altoVitrina(569, 0, 0), 0.0);
        QCOMPARE(m.altoVitrina(200, 0, 0), 0.0);
        QCOMPARE(m.centroDelFondo(1024), QPointF(0.27, 0.35));
        QCOMPARE(m.centroDelFondo(1023), QPointF(0.5, 0.19));
        QCOMPARE(m.radioDelFondo(1024), 0.95);
        QCOMPARE(m.radioDelFondo(390), 0.9);
    }

    void coloresDelMarco()
    {
        const auto claros = ColoresEntrada::claros();
        const auto oscuros = ColoresEntrada::oscuros();
        // The values are written as alpha, red, green and blue, so the leading FF also checks that
        // the colour is opaque.
        QCOMPARE(claros.fondoEntrada.rgba(), 0xFFFAF8FAu);
        QCOMPARE(claros.rosa.rgba(), 0xFFFBE3ECu);
        QCOMPARE(claros.letraSuave.rgba(), 0xFF8A8494u);
        QCOMPARE(oscuros.panel.rgba(), 0xFF131118u);
        QCOMPARE(oscuros.letra.rgba(), 0xFFF6F3F8u);
        QCOMPARE(oscuros.bordePanel.rgba(), 0xFF24202Bu);
    }

    void dibujoDelLogo()
    {
        const QImage logo = DibujoTresHojas::dibujar(200);
        QCOMPARE(logo.size(), QSize(200, 200));
        // Takes positions on a scale of 100 whatever the image size; at 200 pixels, (40, 24) reads
        // pixel (80, 48).
        const auto en = [&](double x, double y) { return logo.pixelColor(int(x * 2), int(y * 2)); };
        // Nothing in the corners of the square.
        QCOMPARE(en(1, 1).alpha(), 0);
        QCOMPARE(en(98, 98).alpha(), 0);
        QCOMPARE(en(50, 95).alpha(), 0);
        // The front sheet: opaque blue, deep at the top, light at the bottom.
        const QColor arriba = en(40, 24);
        const QColor abajo = en(40, 70);
        QCOMPARE(arriba.alpha(), 255);
        QVERIFY(arriba.blue() > arriba.red() + 100 && arriba.blue() > arriba.green());
        QVERIFY(abajo.red() > arriba.red());
        // The folded corner is lighter than the sheet beside it.
        QVERIFY(en(58, 28).lightness() > en(50, 28).lightness() + 30);
        // The back sheets show on either side: green on the left, violet on the right.
        const QColor izquierda = en(28, 45);
        const QColor derecha = en(72, 45);
        QVERIFY(izquierda.alpha() > 200 && izquierda.green() > izquierda.red() && izquierda.green() > izquierda.blue());
        QVERIFY(derecha.alpha() > 200 && derecha.blue() > derecha.green() && derecha.red() > derecha.green());
        // Drawn the same at any size.
        const QImage chico = DibujoTresHojas::dibujar(100);
        // At 100 pixels one unit is one pixel, so the same spot is read without scaling. The
        // margin of 16 allows for smoothing and for the gradient being sampled at a slightly
        // different height.
        QVERIFY(std::abs(chico.pixelColor(40, 24).blue() - arriba.blue()) < 16);
    }

    void dialogoDesde761_data()
    {
        QTest::addColumn<int>("ancho");
        QTest::addColumn<bool>("dialogo");
        QTest::newRow("760: hoja de abajo") << 760 << false;
        QTest::newRow("761: diálogo") << 761 << true;
    }

    void dialogoDesde761()
    {
        QFETCH(int, ancho);
        QFETCH(bool, dialogo);
        Movimiento::instancia()->setReducido(true);
        Escena escena;
        auto *raiz = escena.cargar("import QtQuick\nimport TreboNas.Piezas\n"
                                   "Item { CuadroDeEntrada { objectName: 'c'; contenido: Component {"
                                   " Item { implicitWidth: 300; implicitHeight: 120 } } } }",
                                   {ancho, 600});
        QVERIFY(raiz);
        // The box is handled by name through the meta-object, because no C++ type for it is
        // included here.
        QObject *cuadro = raiz->findChild<QObject *>(u"c"_s);
        QVERIFY(cuadro);
        QMetaObject::invokeMethod(cuadro, "abrir");
        // The popup counts as opened only when its entry has finished, so the test waits before
        // measuring its position.
        QTRY_VERIFY(cuadro->property("opened").toBool());
        QCOMPARE(cuadro->property("comoDialogo").toBool(), dialogo);
        const qreal anchoDelCuadro = cuadro->property("width").toReal();
        // As a dialog it has a fixed width of 460 and must end above the window's bottom edge; as
        // a sheet it spans the window and touches the bottom at exactly 600.
        QCOMPARE(anchoDelCuadro, dialogo ? 460.0 : qreal(ancho));
        const qreal abajo = cuadro->property("y").toReal() + cuadro->property("height").toReal();
        if (dialogo)
            QVERIFY(abajo < 600);
        else
            QCOMPARE(abajo, 600.0);

        // The spy is connected before closing so the signal cannot be missed. The value given to
        // cerrar must come out unchanged as the argument of cerrado.
        QSignalSpy cerrado(cuadro, SIGNAL(cerrado(QVariant)));
        QMetaObject::invokeMethod(cuadro, "cerrar", Q_ARG(QVariant, u"hecho"_s));
        QTRY_COMPARE(cerrado.size(), 1);
        QCOMPARE(cerrado.constFirst().constFirst().toString(), u"hecho"_s);
    }

    void marcoDesde1024_data()
    {
        QTest::addColumn<int>("ancho");
        QTest::addColumn<bool>("telefono");
        QTest::newRow("1023: puerta") << 1023 << true;
        QTest::newRow("1024: dos mitades") << 1024 << false;
    }

    void marcoDesde1024()
    {
        QFETCH(int, ancho);
        QFETCH(bool, telefono);
        Escena escena;
        auto *raiz = escena.cargar("import QtQuick\nimport TreboNas.Piezas\n"
                                   "MarcoDeEntrada { formulario: Item { objectName: 'f'; implicitHeight: 200 } }",
                                   {ancho, 700});
        QVERIFY(raiz);
        QCOMPARE(raiz->property("enTelefono").toBool(), telefono);
        // The form moved into the layout shown: the phone door's sheet or the wide panel.
        auto *formulario = raiz->findChild<QQuickItem *>(u"f"_s);
        QVERIFY(formulario);
        QVERIFY(formulario->parentItem());
        // Phone: the sheet's width less its sides. Wide: the panel (92 of 200 shares) less its
        // margins, at most 416.
        const double panel = ancho * 92.0 / 200 - 2 * MedidasDeEntrada().margenLateral(ancho);
        // At 1023 the form is 1023 - 56 = 967 wide. At 1024 the panel is 471.04, the two margins
        // take 71.68, and the remaining 399.36 stays below the limit of 416.
        QCOMPARE(formulario->width(), telefono ? ancho - 56.0 : std::min(416.0, panel));
        // The door's state object exists only in the phone layout, so finding it or not tells
        // which of the two was really built.
        QCOMPARE(raiz->findChild<EstadoDePuerta *>() != nullptr, telefono);
    }
};

// Supplies the main function for this executable. The .moc include after it is needed because the
// Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(PruebaPiezas)
#include "prueba_piezas.moc"
