// The dock's pure rules: the spring's stepping and quiet rule, the presets, the rubber band and
// stretch, where the pill goes and how it fits its rail, and where the dock sits.

#include "colocacion_dock.h"
#include "fisica_dock.h"
#include "geometria_dock.h"
#include "movimiento_dock.h"
#include "resorte.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double noNumero = std::numeric_limits<double>::quiet_NaN();
constexpr double infinito = std::numeric_limits<double>::infinity();

// Under-damped closed form of a spring of mass 1 starting at rest at `inicio`, aimed at 0.
double exacta(const DescripcionResorte &d, double inicio, double t)
{
    // With mass 1, the motion decays at rate a, half the damping, and swings at w; the root is
    // real only while rigidez exceeds a squared. The sine term's factor a / w cancels the cosine
    // term's decay at t = 0, which gives the zero starting velocity.
    const double a = d.amortiguacion / 2;
    const double w = std::sqrt(d.rigidez - a * a);
    return std::exp(-a * t) * (inicio * std::cos(w * t) + inicio * a / w * std::sin(w * t));
}

// Compares each side within 1e-6, since expected values such as 150 - 68.2 are not exact in
// binary. A NaN on either side makes the comparison false, so the row fails.
bool igual(const QRectF &a, const QRectF &b)
{
    auto cerca = [](double x, double y) { return std::abs(x - y) < 1e-6; };
    return cerca(a.x(), b.x()) && cerca(a.y(), b.y()) && cerca(a.width(), b.width())
        && cerca(a.height(), b.height());
}

} // namespace

Q_DECLARE_METATYPE(DescripcionResorte)

class PruebaFisicaDock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void presetsDesdePeriodoYRazon()
    {
        // Stiffness is (2π / 0.5)², about 157.9, and damping 4π · 0.5 / 0.5, about 12.57. With
        // mass 1 critical damping would be 2 · √157.9, about 25.13, so a ratio of 0.5 gives half
        // of it.
        const DescripcionResorte d = MovimientoDock::resorte(0.5, 0.5);
        QCOMPARE(d.masa, 1.0);
        QCOMPARE(d.rigidez, std::pow(2 * std::numbers::pi / 0.5, 2));
        QCOMPARE(d.amortiguacion, 4 * std::numbers::pi * 0.5 / 0.5);
        QCOMPARE(MovimientoDock::respuesta().rigidez, MovimientoDock::resorte(0.24, 0.86).rigidez);
        QCOMPARE(MovimientoDock::asentar().amortiguacion, MovimientoDock::resorte(0.44, 0.78).amortiguacion);
    }

    void resorteSigueLaFisica_data()
    {
        QTest::addColumn<DescripcionResorte>("descripcion");
        QTest::newRow("respuesta") << MovimientoDock::respuesta();
        QTest::newRow("enfasis") << MovimientoDock::enfasis();
        QTest::newRow("asentar") << MovimientoDock::asentar();
    }

    void resorteSigueLaFisica()
    {
        QFETCH(DescripcionResorte, descripcion);
        Resorte r(100, 0.05);
        r.ir(descripcion, 0);
        // Twelve frames of 1/60 s make the 0.2 s given to the closed form. The 1.5 allowed on a
        // start of 100 leaves room for the error of finite steps.
        for (int i = 0; i < 12; ++i)
            r.avanzar(1.0 / 60);
        QVERIFY2(std::abs(r.valor() - exacta(descripcion, 100, 0.2)) < 1.5,
                 qPrintable(QString::number(r.valor()) + QStringLiteral(" vs ") + QString::number(exacta(descripcion, 100, 0.2))));
    }

    void resorteEnSubpasosDe240()
    {
        // One 50 ms step is twelve steps of 1/240 s; a short step is one partial sub-step.
        Resorte grande(0, 0.001);
        Resorte chicos(0, 0.001);
        grande.ir(MovimientoDock::enfasis(), 10);
        chicos.ir(MovimientoDock::enfasis(), 10);
        grande.avanzar(0.05);
        for (int i = 0; i < 12; ++i)
            chicos.avanzar(1.0 / 240);
        QCOMPARE(grande.valor(), chicos.valor());
        QCOMPARE(grande.velocidad(), chicos.velocidad());

        Resorte uno(0, 0.001);
        uno.ir(MovimientoDock::enfasis(), 10);
        uno.avanzar(0.001);
        // From rest the damping force is zero, so one step gives velocity rigidez · 10 · 0.001.
        // The position then moves by this new velocity times 0.001; using the old velocity would
        // have left it at 0.
        const double v = MovimientoDock::enfasis().rigidez * 10 * 0.001;
        QCOMPARE(uno.velocidad(), v);
        QCOMPARE(uno.valor(), v * 0.001);
    }

    void resorteQuieto()
    {
        Resorte r(0, 0.05);
        r.ir(MovimientoDock::respuesta(), 40);
        QVERIFY(!r.quieto());
        bool llego = false;
        for (int i = 0; i < 600 && !llego; ++i) {
            // Quiet needs both conditions at once: crossing 40 at speed does not count, nor does a
            // slow turning point away from it.
            const bool esperado = std::abs(r.valor() - 40) <= 0.05 && std::abs(r.velocidad()) <= 0.5;
            QCOMPARE(r.quieto(), esperado);
            // The loop takes one more step after quiet is first seen, and by then the spring must
            // sit exactly on 40 with zero velocity, not merely within the tolerance.
            llego = r.quieto();
            r.avanzar(1.0 / 60);
        }
        QVERIFY(llego);
        QCOMPARE(r.valor(), 40.0);
        QCOMPARE(r.velocidad(), 0.0);

        // The new target is 0.04 away, inside the 0.05 tolerance, so the spring counts as quiet
        // before it has moved. A step must still bring the value onto the target.
        r.ir(MovimientoDock::respuesta(), 40.04);
        QVERIFY(r.quieto());
        r.avanzar(1.0 / 60);
        QCOMPARE(r.valor(), 40.04);

        r.saltar(7);
        QCOMPARE(r.valor(), 7.0);
        QCOMPARE(r.objetivo(), 7.0);
        QVERIFY(r.quieto());
    }

    void gomaBorde_data()
    {
        QTest::addColumn<double>("distancia");
        QTest::addColumn<double>("escala");
        QTest::newRow("en la punta") << 0.0 << 1.0;
        // The growth is 7 % times 1 - e^(-|distance| / 45): at 45 px the scale is about 1.0442 on
        // both sides. At 1e6 px the exponential vanishes and the scale rests at its ceiling of
        // 1.07.
        QTest::newRow("45 px a la derecha") << 45.0 << 1 + 0.07 * (1 - std::exp(-1.0));
        QTest::newRow("45 px a la izquierda") << -45.0 << 1 + 0.07 * (1 - std::exp(-1.0));
        QTest::newRow("muy lejos, como mucho 7 %") << 1e6 << 1.07;
    }

    void gomaBorde()
    {
        QFETCH(double, distancia);
        QFETCH(double, escala);
        QCOMPARE(FisicaDock::gomaBorde(distancia), escala);
    }

    void estiramiento_data()
    {
        QTest::addColumn<double>("velocidad");
        QTest::addColumn<double>("vertical");
        QTest::addColumn<double>("horizontal");
        // At 1100 px/s the widening s is 0.24 · (1 - e^-1), about 0.1517, so the pill is 1.1517
        // times as wide and, losing 35 % of that, 0.9469 times as tall. Direction does not matter,
        // and at huge speeds s levels off at 0.24.
        const double s = 0.24 * (1 - std::exp(-1.0));
        QTest::newRow("quieta") << 0.0 << 1.0 << 1.0;
        QTest::newRow("1100 px/s") << 1100.0 << 1 - 0.35 * s << 1 + s;
        QTest::newRow("1100 px/s hacia atrás") << -1100.0 << 1 - 0.35 * s << 1 + s;
        QTest::newRow("rapidísima") << 1e9 << 1 - 0.35 * 0.24 << 1.24;
    }

    void estiramiento()
    {
        QFETCH(double, velocidad);
        QFETCH(double, vertical);
        QFETCH(double, horizontal);
        const auto e = FisicaDock::estiramiento(velocidad);
        QCOMPARE(e.vertical, vertical);
        QCOMPARE(e.horizontal, horizontal);
    }

    void pildora_data()
    {
        QTest::addColumn<bool>("agarrada");
        QTest::addColumn<int>("lugar");
        QTest::addColumn<QRectF>("esperada");
        // A 300 px strip with three places of 100 px.
        QTest::newRow("en medio") << false << 1 << QRectF(97.5, 0, 105, 51);
        // At rest the pill is its place widened by 2.5 px on each side; grabbed, it grows 5 px on
        // each side and 2.5 px above and below.
        QTest::newRow("en medio, agarrada") << true << 1 << QRectF(95, -2.5, 110, 56);
        QTest::newRow("primera, agarrada, cabe con margen") << true << 0 << QRectF(-2.5, -2.5, 110, 56);
        // Centred on its place the resting pill would end at 302.5, so it shifts left to end at
        // 300. The grabbed pill may overhang the strip by 2.5 px, so the row above starts at -2.5
        // instead of -5.
        QTest::newRow("última, sin salirse") << false << 2 << QRectF(195, 0, 105, 51);
    }

    void pildora()
    {
        QFETCH(bool, agarrada);
        QFETCH(int, lugar);
        QFETCH(QRectF, esperada);
        const QRectF r = GeometriaDock::pildora(agarrada, QRectF(lugar * 100, 0, 100, 51), 300);
        QVERIFY2(igual(r, esperada), qPrintable(QDebug::toString(r)));
    }

    void pildoraArrastrada_data()
    {
        QTest::addColumn<double>("ancho");
        QTest::addColumn<int>("lugares");
        QTest::addColumn<double>("velocidad");
        QTest::addColumn<double>("x");
        QTest::addColumn<QRectF>("esperada");
        const double fy = 1 - 0.35 * 0.24;
        QTest::newRow("quieta en medio") << 300.0 << 3 << 0.0 << 150.0 << QRectF(95, -2.5, 110, 56);
        // Centred on 290 the 110 px pill would end at 345. It stops at 302.5, which puts its left
        // edge at 192.5.
        QTest::newRow("contra la derecha") << 300.0 << 3 << 0.0 << 290.0 << QRectF(192.5, -2.5, 110, 56);
        QTest::newRow("contra la izquierda") << 300.0 << 3 << 0.0 << -20.0 << QRectF(-2.5, -2.5, 110, 56);
        // The speed is large enough for full stretch: 110 · 1.24 = 136.4 wide, 68.2 on each side
        // of 150, and 56 · 0.916 = 51.296 high around the centre line at 25.5.
        QTest::newRow("rápida: más ancha y más baja")
            << 300.0 << 3 << 1e9 << 150.0 << QRectF(150 - 68.2, 25.5 - 28 * fy, 136.4, 56 * fy);
        QTest::newRow("nunca más ancha que la tira y 5")
            << 100.0 << 1 << 1e9 << 50.0 << QRectF(-2.5, 25.5 - 28 * fy, 105, 56 * fy);
    }

    void pildoraArrastrada()
    {
        QFETCH(double, ancho);
        QFETCH(int, lugares);
        QFETCH(double, velocidad);
        QFETCH(double, x);
        QFETCH(QRectF, esperada);
        const QRectF primero(0, 0, ancho / lugares, 51);
        const QRectF r = GeometriaDock::pildoraArrastrada(primero, ancho, velocidad, x);
        QVERIFY2(igual(r, esperada), qPrintable(QDebug::toString(r)));
    }

    void pasadoDeLaPunta_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("pasado");
        // Three places of 100 px: the ends are 52.5 px in from each side.
        QTest::newRow("en medio") << 150.0 << 0.0;
        QTest::newRow("justo en la punta derecha") << 247.5 << 0.0;
        // The result is signed and measured from the end that was passed: 260 - 247.5 = 12.5 on
        // the right, 10 - 52.5 = -42.5 on the left.
        QTest::newRow("pasada la derecha") << 260.0 << 12.5;
        QTest::newRow("justo en la punta izquierda") << 52.5 << 0.0;
        QTest::newRow("pasada la izquierda") << 10.0 << -42.5;
    }

    void pasadoDeLaPunta()
    {
        QFETCH(double, x);
        QFETCH(double, pasado);
        QCOMPARE(GeometriaDock::pasadoDeLaPunta(QRectF(0, 0, 100, 51), 300, x), pasado);
    }

    void enCarril_data()
    {
        QTest::addColumn<QRectF>("pildora");
        QTest::addColumn<QRectF>("fuente");
        QTest::addColumn<double>("sy");
        QTest::addColumn<double>("sx");
        QTest::addColumn<QRectF>("esperada");
        const QRectF tira(0, 0, 300, 51); // rail: (-2.5, -2.5) to (302.5, 53.5)
        QTest::newRow("dentro, sin cambios") << QRectF(100, 0, 100, 51) << tira << 1.0 << 1.0 << QRectF(100, 0, 100, 51);
        // The rail is the source grown by 2.5 on each side, so width -10 becomes -5: still empty,
        // and the answer is an empty rectangle.
        QTest::newRow("riel vacío") << QRectF(100, 0, 100, 51) << QRectF(0, 0, -10, 51) << 1.0 << 1.0 << QRectF();
        QTest::newRow("bordes no finitos: un cuadrado arriba a la izquierda")
            << QRectF(noNumero, 0, 10, 10) << tira << 1.0 << 1.0 << QRectF(-2.5, -2.5, 56, 56);
        QTest::newRow("escalas no finitas valen 1") << QRectF(100, 0, 100, 51) << tira << noNumero << infinito << QRectF(100, 0, 100, 51);
        QTest::newRow("escalas negativas valen 0") << QRectF(100, 0, 100, 51) << tira << -1.0 << -2.0 << QRectF(150, 25.5, 0, 0);
        QTest::newRow("escala horizontal alrededor del centro") << QRectF(100, 0, 100, 51) << tira << 1.0 << 1.1 << QRectF(95, 0, 110, 51);
        // Scaled to 10 px, the width is raised to the height of 51 and kept centred on 150, which
        // gives x = 124.5.
        QTest::newRow("nunca más angosta que alta") << QRectF(100, 0, 100, 51) << tira << 1.0 << 0.1 << QRectF(124.5, 0, 51, 51);
        QTest::newRow("aplastada contra la derecha") << QRectF(220, 0, 100, 51) << tira << 1.0 << 1.0 << QRectF(220, 0, 82.5, 51);
        // Only 22.5 px remain between 280 and the rail's end at 302.5, less than the height, so
        // the width stays 51 and the pill slides left to 302.5 - 51 = 251.5.
        QTest::newRow("aplastada del todo: un círculo") << QRectF(280, 0, 100, 51) << tira << 1.0 << 1.0 << QRectF(251.5, 0, 51, 51);
        QTest::newRow("aplastada contra la izquierda") << QRectF(-40, 0, 100, 51) << tira << 1.0 << 1.0 << QRectF(-2.5, 0, 62.5, 51);
        // Vertically the pill moves instead of being cut: 10 + 51 passes the rail's bottom at
        // 53.5, so y becomes 2.5. It loses height when it is taller than the rail's 56, as in the
        // next row.
        QTest::newRow("baja hasta caber") << QRectF(100, 10, 100, 51) << tira << 1.0 << 1.0 << QRectF(100, 2.5, 100, 51);
        QTest::newRow("más alta que el riel") << QRectF(100, 0, 100, 80) << tira << 1.0 << 1.0 << QRectF(100, -2.5, 100, 56);
        QTest::newRow("más ancha que el riel") << QRectF(-100, 0, 500, 51) << tira << 1.0 << 1.0 << QRectF(-2.5, 0, 305, 51);
    }

    void enCarril()
    {
        QFETCH(QRectF, pildora);
        QFETCH(QRectF, fuente);
        QFETCH(double, sy);
        QFETCH(double, sx);
        QFETCH(QRectF, esperada);
        const QRectF r = GeometriaDock::enCarril(pildora, fuente, sy, sx);
        QVERIFY2(igual(r, esperada), qPrintable(QDebug::toString(r)));
    }

    void colocacion_data()
    {
        QTest::addColumn<double>("inset");
        QTest::addColumn<double>("abajo");
        QTest::addColumn<double>("arriba");
        QTest::newRow("sin inset: 8 px sobre el borde") << 0.0 << 8.0 << 67.0;
        QTest::newRow("inset negativo") << -3.0 << 8.0 << 67.0;
        // An inset of 34 gives 21, 13 less; the same subtraction on 5 would be -8, and the result
        // is 0. In each row arriba is 59 above abajo.
        QTest::newRow("inset pequeño") << 5.0 << 0.0 << 59.0;
        QTest::newRow("inset de teléfono") << 34.0 << 21.0 << 80.0;
    }

    void colocacion()
    {
        QFETCH(double, inset);
        QFETCH(double, abajo);
        QFETCH(double, arriba);
        ColocacionDock c;
        c.setInsetInferior(inset);
        QCOMPARE(c.abajo(), abajo);
        QCOMPARE(c.arriba(), arriba);
    }
};

int probarFisicaDock(int argc, char **argv)
{
    PruebaFisicaDock prueba;
    return QTest::qExec(&prueba, argc, argv);
}

#include "prueba_fisica_dock.moc"
