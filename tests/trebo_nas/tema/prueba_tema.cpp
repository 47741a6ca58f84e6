// The palette, the app theme built from it, glass, the theme change, icons and fonts, motion.

#include "reloj_de_animaciones.h"
#include "tema/aspecto_de_vidrio.h"
#include "tema/fuentes.h"
#include "tema/grises.h"
#include "tema/iconos.h"
#include "tema/movimiento.h"
#include "tema/tema.h"
#include "tema/tema_de_la_app.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Tono = QColor Grises::*;

// The tests below pass a tone around as its index in this list, so the order is part of the
// contract: the literal arrays in tonosDeLasDosPaletas_data follow it position by position. A tone
// added here needs an entry at the same position in both arrays, because the loop there runs to
// the size of this list.
const QList<std::pair<const char *, Tono>> &tonos()
{
    static const QList<std::pair<const char *, Tono>> lista = {
        {"fondoPagina", &Grises::fondoPagina}, {"tarjeta", &Grises::tarjeta},
        {"realce", &Grises::realce},           {"linea", &Grises::linea},
        {"borde", &Grises::borde},             {"tinta", &Grises::tinta},
        {"tintaMedia", &Grises::tintaMedia},   {"tintaSuave", &Grises::tintaSuave},
        {"acento", &Grises::acento},           {"acentoSuave", &Grises::acentoSuave},
        {"exito", &Grises::exito},             {"elevado", &Grises::elevado},
        {"contorno", &Grises::contorno},
    };
    return lista;
}

} // namespace

// Qt Test runs these slots in the order they are declared, in one process, and they share the
// single Tema, Movimiento and Iconos. A test that depends on the theme or on reduced motion
// therefore sets it first instead of relying on what the previous test left.
class PruebaTema : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paletasIgualesSoloConLosTreceTonos_data()
    {
        // The column carries an index because a pointer to member is not a type QFETCH can take
        // without registering it.
        QTest::addColumn<int>("tono");
        for (int i = 0; i < tonos().size(); ++i)
            QTest::newRow(tonos()[i].first) << i;
    }

    // Changes one tone at a time in a copy of the light palette. A tone forgotten in the
    // comparison or in the hash fails in its own row, under its own name.
    void paletasIgualesSoloConLosTreceTonos()
    {
        QFETCH(int, tono);
        const Grises claro = Grises::claroDe();
        Grises copia = Grises::claroDe();
        QVERIFY(copia == claro);
        QCOMPARE(qHash(copia), qHash(claro));

        const Tono miembro = tonos()[tono].second;
        // Flipping the lowest bit of red always gives another colour, whatever the value: 0xF2
        // becomes 0xF3 and 0xFF becomes 0xFE, where adding one would overflow. Alpha stays as it
        // was, which matters for contorno, the translucent one.
        copia.*miembro = QColor::fromRgba((copia.*miembro).rgba() ^ 0x00010000);
        QVERIFY(copia != claro);
        // Unequal values may in general share a hash. The check holds for these fixed colours and
        // shows that the tone takes part in the hash.
        QVERIFY(qHash(copia) != qHash(claro));
    }

    void tonosDeLasDosPaletas_data()
    {
        QTest::addColumn<int>("tono");
        QTest::addColumn<uint>("claro");
        QTest::addColumn<uint>("oscuro");
        // Values are 0xAARRGGBB, in the order of tonos(). The last one, contorno, is the ink with
        // a low alpha: 0x24 (36 of 255) in the light palette and 0x2E (46) in the dark one.
        const uint claros[] = {0xFFF2F2F8, 0xFFFFFFFF, 0xFFF3F3F8, 0xFFE8E8F1, 0xFFD2D4E3, 0xFF17171C, 0xFF44454F,
                               0xFF8A8C99, 0xFF3D6AF2, 0xFFE8EEFF, 0xFF1F9D6B, 0xFFFFFFFF, 0x2417171C};
        const uint oscuros[] = {0xFF131217, 0xFF0E0D11, 0xFF1B1920, 0xFF24212B, 0xFF36323F, 0xFFF5F2F7, 0xFFC9C3D1,
                                0xFF8A8494, 0xFF7D9BFF, 0xFF1A2448, 0xFF4ED6A0, 0xFF2A2830, 0x2EF5F2F7};
        for (int i = 0; i < tonos().size(); ++i)
            QTest::newRow(tonos()[i].first) << i << claros[i] << oscuros[i];
    }

    void tonosDeLasDosPaletas()
    {
        QFETCH(int, tono);
        QFETCH(uint, claro);
        QFETCH(uint, oscuro);
        const Tono miembro = tonos()[tono].second;
        QCOMPARE((Grises::claroDe().*miembro).rgba(), claro);
        QCOMPARE((Grises::oscuroDe().*miembro).rgba(), oscuro);
    }

    void tonosDerivados()
    {
        const Grises claro = Grises::claroDe();
        const Grises oscuro = Grises::oscuroDe();
        QVERIFY(!claro.sobreOscuro());
        QVERIFY(oscuro.sobreOscuro());
        // The light field is filled with ink at alpha 18, about 7%. The dark one is filled with
        // black at 0x47 (71, about 28%) and not with its pale ink, so it sinks into the page. Both
        // borders are ink, at 51 (20%) and 43 (about 17%).
        QCOMPARE(claro.rellenoCampo().rgba(), qRgba(0x17, 0x17, 0x1C, 18));
        QCOMPARE(oscuro.rellenoCampo().rgba(), 0x47000000u);
        QCOMPARE(claro.bordeCampo().rgba(), qRgba(0x17, 0x17, 0x1C, 51));
        QCOMPARE(oscuro.bordeCampo().rgba(), qRgba(0xF5, 0xF2, 0xF7, 43));
    }

    void coloresDelTemaDeLaApp_data()
    {
        QTest::addColumn<bool>("oscuro");
        QTest::addColumn<uint>("sobrePrimario");
        QTest::addColumn<uint>("error");
        QTest::addColumn<uint>("barrera");
        // The barrier is black in both themes and denser in the dark one: 0x59 is about 35%, 0x99
        // is 60%.
        QTest::newRow("claro") << false << 0xFFFFFFFFu << 0xFFDC2626u << 0x59000000u;
        QTest::newRow("oscuro") << true << 0xFF0A1030u << 0xFFFF6B6Bu << 0x99000000u;
    }

    void coloresDelTemaDeLaApp()
    {
        QFETCH(bool, oscuro);
        QFETCH(uint, sobrePrimario);
        QFETCH(uint, error);
        QFETCH(uint, barrera);
        const TemaDeLaApp tema = temaDeLaApp(oscuro);
        const Grises g = oscuro ? Grises::oscuroDe() : Grises::claroDe();
        QCOMPARE(tema.oscuro, oscuro);
        QVERIFY(tema.grises == g);
        QCOMPARE(tema.primario, g.acento);
        QCOMPARE(tema.marca, g.acento);
        QCOMPARE(tema.sobrePrimario.rgba(), sobrePrimario);
        QCOMPARE(tema.error.rgba(), error);
        QCOMPARE(tema.sobreError.rgba(), 0xFFFFFFFFu);
        QCOMPARE(tema.barrera.rgba(), barrera);
        // The accent with its alpha replaced by 36: in the light theme 0xFF3D6AF2 loses its 0xFF
        // and becomes 0x243D6AF2.
        QCOMPARE(tema.contenedorPrimario.rgba(), (g.acento.rgba() & 0x00FFFFFF) | (36u << 24));
    }

    void vidrio()
    {
        const AspectoDeVidrio claro = AspectoDeVidrio::de(Grises::claroDe());
        QCOMPARE(claro.relleno.rgba(), qRgba(0xFF, 0xFF, 0xFF, 224));
        QCOMPARE(claro.borde.rgba(), qRgba(0x17, 0x17, 0x1C, 13));
        QCOMPARE(claro.activo.rgba(), qRgba(0x17, 0x17, 0x1C, 18));
        QCOMPARE(claro.sombraCerca.alpha(), 13);
        QCOMPARE(claro.desenfoqueLejos, 36.0);
        QCOMPARE(claro.caidaLejos, 10.0);
        QVERIFY(claro.desenfocaDetras());

        // Ink at 10% over the card at 35%: alpha 1 - 0.9 × 0.65, mostly card, a little ink.
        const AspectoDeVidrio oscuro = AspectoDeVidrio::de(Grises::oscuroDe());
        // With alphas rounded to eight bits, 10% is 0.102 and 35% is 0.349, so the result is 0.102
        // + 0.349 × 0.898, about 0.415. The margin of 0.01 absorbs that rounding.
        QVERIFY(qAbs(oscuro.relleno.alphaF() - (0.102 + 0.349 * 0.898)) < 0.01);
        // Red must fall strictly between the card's 0x0E and the ink's 0xF5, which proves that
        // both colours went into the mix.
        QVERIFY(oscuro.relleno.red() > 0x0E && oscuro.relleno.red() < 0xF5);
        QCOMPARE(oscuro.borde.rgba(), qRgba(0xF5, 0xF2, 0xF7, 36));
        QCOMPARE(oscuro.activo.rgba(), qRgba(0xF5, 0xF2, 0xF7, 36));
        QCOMPARE(oscuro.sombraLejos.alpha(), 102);
        QCOMPARE(oscuro.caidaLejos, 12.0);
        QCOMPARE(oscuro.sigmaDetras, 22.0);
        QVERIFY(oscuro.desenfocaDetras());
    }

    void sobreComponeComoPintar()
    {
        // The two extremes come first: an opaque colour hides what is below, and a fully
        // transparent one leaves it untouched. Half white over black then gives mid grey, opaque
        // because the base is.
        QCOMPARE(sobre(QColor(255, 0, 0), QColor(0, 0, 255)), QColor(255, 0, 0));
        QCOMPARE(sobre(QColor(0, 0, 0, 0), QColor(1, 2, 3)), QColor(1, 2, 3));
        const QColor mitad = sobre(QColor::fromRgbF(1, 1, 1, 0.5), QColor(0, 0, 0));
        QVERIFY(qAbs(mitad.redF() - 0.5) < 0.01);
        QCOMPARE(mitad.alpha(), 255);
    }

    void cambioDeTemaSinMovimiento()
    {
        Movimiento::instancia()->setReducido(true);
        Tema *tema = Tema::instancia();
        tema->setOscuro(false);
        // The spy starts after the theme is put in light, so that first change is not counted
        // whatever the state was before.
        QSignalSpy cambios(tema, &Tema::appChanged);
        tema->setOscuro(true);
        QVERIFY(tema->grises() == Grises::oscuroDe());
        QVERIFY(tema->app() == temaDeLaApp(true));
        // Without motion the whole change arrives as one notice, with no intermediate palettes.
        QCOMPARE(cambios.size(), 1);
        tema->setOscuro(false);
        QVERIFY(tema->grises() == Grises::claroDe());
    }

    void cambioDeTemaMezclaEn200ms()
    {
        // Reduced motion is on just long enough to reach the light palette at once. It goes off
        // before the change under test, which has to animate.
        Movimiento::instancia()->setReducido(true);
        Tema *tema = Tema::instancia();
        tema->setOscuro(false);
        Movimiento::instancia()->setReducido(false);
        // From here until the function returns, Qt animations follow this clock, so the result
        // does not depend on how fast the machine is.
        RelojDeAnimaciones reloj;

        tema->setOscuro(true);
        // The flag already tells the destination while the colours are still on their way.
        QVERIFY(tema->oscuro());
        reloj.avanzar(100);

        const QColor medio = tema->grises().fondoPagina;
        QVERIFY(medio != Grises::claroDe().fondoPagina);
        QVERIFY(medio != Grises::oscuroDe().fondoPagina);
        // Halfway, red should be near (242 + 19) / 2 = 130, so anything from 118 to 142 passes.
        QVERIFY(qAbs(medio.red() - (0xF2 + 0x13) / 2) <= 12);
        // This brings the total to 220 ms, past the 200 of the change. The end must be the exact
        // dark palette, not a mix close to it.
        reloj.avanzar(120);
        QVERIFY(tema->grises() == Grises::oscuroDe());
        QVERIFY(tema->vidrio() == AspectoDeVidrio::de(Grises::oscuroDe()));

        // Leaves the shared objects still and light for the tests that follow.
        Movimiento::instancia()->setReducido(true);
        tema->setOscuro(false);
    }

    void iconosPorPapelYPorNombre()
    {
        Iconos *iconos = Iconos::instancia();
        QFile hoja(u":/trebo/fuentes/phosphor.css"_s);
        QVERIFY(hoja.open(QIODevice::ReadOnly));
        QVERIFY(hoja.readAll().contains(".ph-x:before"));
        // A glyph can be asked for by its role in the app or by the icon's own name, and both lead
        // to the same character.
        QCOMPARE(iconos->glifo(u"cerrar"_s), iconos->glifo(u"x"_s));
        QCOMPARE(iconos->glifo(u"huella"_s), iconos->glifo(u"fingerprint"_s));
        QCOMPARE(iconos->glifo(u"carpeta"_s).size(), 1);
        // Icon fonts place their glyphs in Unicode's private use area, which starts at U+E000. A
        // lower value would be an ordinary letter.
        QVERIFY(iconos->glifo(u"carpeta"_s).at(0).unicode() >= 0xE000);
        QVERIFY(iconos->glifo(u"pdf"_s) != iconos->glifo(u"carpeta"_s));
        QVERIFY(iconos->glifo(QString()).isEmpty());
        // The expected warning has to be announced before the call that causes it, and the test
        // fails if it never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"no hay icono"_s));
        QVERIFY(iconos->glifo(u"no-existe"_s).isEmpty());
    }

    void fuentesDeLaLibreria()
    {
        // Has to run before the default font is read, since the checks below look at what it sets
        // on the application.
        fuentes::instalar();
        QCOMPARE(QGuiApplication::font().family(), u"Inter"_s);
        QCOMPARE(QGuiApplication::font().pixelSize(), 14);
        QVERIFY(!Iconos::instancia()->linea().isEmpty());
        QVERIFY(!Iconos::instancia()->gruesa().isEmpty());
        QVERIFY(!Iconos::instancia()->relleno().isEmpty());
        QVERIFY(Iconos::instancia()->linea() != Iconos::instancia()->relleno());
        QVERIFY(QFile::exists(u":/trebo/fuentes/Inter-LICENCIA.txt"_s));
        QVERIFY(QFile::exists(u":/trebo/fuentes/Phosphor-LICENCIA.txt"_s));
    }

    void estilosDeTexto()
    {
        const EstilosDeTexto texto = Tema::instancia()->texto();
        // QFont::family gives the family that was asked for, so this checks the style itself and
        // not which font the system ends up drawing.
        QCOMPARE(texto.cuerpo.family(), u"Inter"_s);
        QCOMPARE(texto.cuerpo.pixelSize(), 14);
        QCOMPARE(texto.tituloGrande.pixelSize(), 22);
        QCOMPARE(texto.tituloGrande.weight(), QFont::DemiBold);
        QCOMPARE(texto.tituloChico.pixelSize(), 15);
        QCOMPARE(texto.tituloChico.weight(), QFont::DemiBold);
    }

    void movimientoReducidoAvisa()
    {
        Movimiento *m = Movimiento::instancia();
        m->setReducido(false);
        QSignalSpy cambios(m, &Movimiento::reducidoChanged);
        m->setReducido(true);
        // Setting the same value again must stay silent, hence one notice for two calls.
        m->setReducido(true);
        QCOMPARE(cambios.size(), 1);
        QVERIFY(m->reducido());
    }
};

QTEST_MAIN(PruebaTema)
#include "prueba_tema.moc"
