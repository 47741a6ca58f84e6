// The documents pieces' rules: readable sizes and dates in the three languages, the detail line,
// the colour and icon of each kind, the thumbnail side and its asking, the showcase layout, and
// the rows' and the touch surface's behaviour on screen.

#include "docs_ondrel/piezas/aspecto_de_clase.h"
#include "docs_ondrel/piezas/diseno_de_vitrina.h"
#include "docs_ondrel/piezas/estado_de_miniatura.h"
#include "docs_ondrel/piezas/formato.h"
#include "docs_ondrel/piezas/nombre_de_lugar.h"
#include "l10n/idiomas.h"
#include "tema/iconos.h"

#include <QCoro/QCoroFuture>
#include <QPromise>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

const QDateTime ahora(QDate(2024, 6, 15), QTime(12, 0));

// Thumbnails whose answers the test hands out when it wants, or refuses (an empty address).
class MiniaturasALaEspera : public FuenteDeMiniaturas
{
public:
    QStringList pedidas;

    QCoro::Task<QUrl> direccionDeMiniatura(QString ruta, int lado) override
    {
        pedidas.append(ruta + u'@' + QString::number(lado));
        auto &promesa = m_promesas[ruta];
        promesa = std::make_shared<QPromise<QUrl>>();
        promesa->start();
        co_return co_await promesa->future();
    }

    void responder(const QString &ruta, const QString &direccion)
    {
        const auto promesa = m_promesas.take(ruta);
        if (direccion.isEmpty())
            promesa->setException(std::make_exception_ptr(std::runtime_error("no hay")));
        else
            promesa->addResult(QUrl(direccion));
        promesa->finish();
    }

private:
    QHash<QString, std::shared_ptr<QPromise<QUrl>>> m_promesas;
};

struct Escena
{
    QQmlEngine motor;
    std::unique_ptr<QQuickView> vista;

    QQuickItem *cargar(const QByteArray &qml, const QVariantMap &propiedades = {})
    {
        motor.addImportPath(u"qrc:/qt/qml"_s);
        vista = std::make_unique<QQuickView>(&motor, nullptr);
        vista->setResizeMode(QQuickView::SizeRootObjectToView);
        QQmlComponent componente(&motor);
        componente.setData(qml, QUrl(u"qrc:/prueba.qml"_s));
        auto *raiz = qobject_cast<QQuickItem *>(componente.createWithInitialProperties(propiedades));
        if (!raiz) {
            qWarning() << componente.errors();
            return nullptr;
        }
        vista->setContent(QUrl(), &componente, raiz);
        vista->resize(400, 120);
        vista->show();
        if (!QTest::qWaitForWindowExposed(vista.get()))
            return nullptr;
        return raiz;
    }
};

Entrada archivo(qint64 tamano, QDateTime fecha = {}, QString nombre = u"informe.pdf"_s)
{
    return Entrada(nombre, u"/docs/"_s + nombre, false, tamano, fecha, u"application/pdf"_s);
}

} // namespace

class PruebaPiezasDocs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { idiomas::instalar(u"en"_s); }

    void tamanoLegible_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("en 0") << u"en"_s << qint64(0) << u"0 B"_s;
        QTest::newRow("en 999") << u"en"_s << qint64(999) << u"999 B"_s;
        QTest::newRow("en 1000") << u"en"_s << qint64(1000) << u"1.0 KB"_s;
        QTest::newRow("en 1536") << u"en"_s << qint64(1536) << u"1.5 KB"_s;
        QTest::newRow("en 99 400") << u"en"_s << qint64(99'400) << u"99.4 KB"_s;
        QTest::newRow("en 100 000") << u"en"_s << qint64(100'000) << u"100 KB"_s;
        QTest::newRow("en 123456789") << u"en"_s << qint64(123'456'789) << u"123 MB"_s;
        QTest::newRow("en 2e15") << u"en"_s << qint64(2'000'000'000'000'000) << u"2,000 TB"_s;
        QTest::newRow("en 1e18") << u"en"_s << qint64(1'000'000'000'000'000'000) << u"1,000,000 TB"_s;
        QTest::newRow("es 1536") << u"es"_s << qint64(1536) << u"1,5 KB"_s;
        QTest::newRow("es 99 400") << u"es"_s << qint64(99'400) << u"99,4 KB"_s;
        QTest::newRow("es 0") << u"es"_s << qint64(0) << u"0 B"_s;
        // Spanish groups thousands only from five digits on.
        QTest::newRow("es 2e15") << u"es"_s << qint64(2'000'000'000'000'000) << u"2000 TB"_s;
        QTest::newRow("es 2e16") << u"es"_s << qint64(20'000'000'000'000'000) << u"20.000 TB"_s;
        QTest::newRow("pt 1536") << u"pt"_s << qint64(1536) << u"1,5 KB"_s;
        QTest::newRow("pt 123456789") << u"pt"_s << qint64(123'456'789) << u"123 MB"_s;
        QTest::newRow("pt 2e15") << u"pt"_s << qint64(2'000'000'000'000'000) << u"2.000 TB"_s;
    }

    void tamanoLegible()
    {
        QFETCH(QString, idioma);
        QFETCH(qint64, bytes);
        QFETCH(QString, esperado);
        QCOMPARE(Formato::tamanoLegible(bytes, idioma), esperado);
    }

    void fechaLegible_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QDateTime>("fecha");
        QTest::addColumn<QString>("esperado");
        const QDateTime hace5Minutos = ahora.addSecs(-5 * 60);
        const QDateTime otroDia(QDate(2024, 3, 9), QTime(15, 7));
        const QDateTime anoPasado(QDate(2023, 3, 9), QTime(15, 7));
        const QDateTime ayerTarde(QDate(2024, 6, 14), QTime(23, 59));
        // English puts a narrow no-break space before AM/PM, as the locale data says.
        QTest::newRow("en hoy") << u"en"_s << hace5Minutos << u"11:55\u202FAM"_s;
        QTest::newRow("en tarde") << u"en"_s << QDateTime(ahora.date(), QTime(15, 7)) << u"3:07\u202FPM"_s;
        QTest::newRow("en este año") << u"en"_s << otroDia << u"Mar 9"_s;
        QTest::newRow("en ayer a la noche") << u"en"_s << ayerTarde << u"Jun 14"_s;
        QTest::newRow("en año pasado") << u"en"_s << anoPasado << u"Mar 9, 2023"_s;
        QTest::newRow("es hoy") << u"es"_s << hace5Minutos << u"11:55"_s;
        QTest::newRow("es este año") << u"es"_s << otroDia << u"9 mar"_s;
        QTest::newRow("es año pasado") << u"es"_s << anoPasado << u"9 mar 2023"_s;
        QTest::newRow("pt hoy") << u"pt"_s << QDateTime(ahora.date(), QTime(9, 5)) << u"09:05"_s;
        QTest::newRow("pt este año") << u"pt"_s << otroDia << u"9 de mar."_s;
        QTest::newRow("pt año pasado") << u"pt"_s << anoPasado << u"9 de mar. de 2023"_s;
    }

    void fechaLegible()
    {
        QFETCH(QString, idioma);
        QFETCH(QDateTime, fecha);
        QFETCH(QString, esperado);
        QCOMPARE(Formato::fechaLegible(fecha, idioma, ahora), esperado);
    }

    void detalleDe_data()
    {
        QTest::addColumn<Entrada>("entrada");
        QTest::addColumn<QString>("donde");
        QTest::addColumn<QString>("esperado");
        const QDateTime fecha(QDate(2024, 3, 9), QTime(15, 7));
        QTest::newRow("carpeta sin fecha") << Entrada(u"Fotos"_s, u"/Fotos"_s, true) << QString() << QString();
        QTest::newRow("carpeta con fecha") << Entrada(u"Fotos"_s, u"/Fotos"_s, true, 4096, fecha) << QString()
                                           << u"Mar 9"_s;
        QTest::newRow("archivo") << archivo(1536, fecha) << QString() << u"Mar 9 · 1.5 KB"_s;
        QTest::newRow("archivo sin fecha") << archivo(0) << QString() << u"0 B"_s;
        QTest::newRow("reciente en una carpeta") << archivo(1536, fecha) << u"2024"_s << u"2024 · Mar 9 · 1.5 KB"_s;
        QTest::newRow("reciente en la raíz") << archivo(1536, fecha) << u""_s << u"Mar 9 · 1.5 KB"_s;
    }

    void detalleDe()
    {
        QFETCH(Entrada, entrada);
        QFETCH(QString, donde);
        QFETCH(QString, esperado);
        QCOMPARE(Formato::unir({donde, Formato::detalleDe(entrada, u"en"_s, ahora)}), esperado);
    }

    void colorDeClase_data()
    {
        QTest::addColumn<int>("clase");
        QTest::addColumn<uint>("color");
        const Grises g = Grises::claroDe();
        QTest::newRow("carpeta") << int(Clase::carpeta) << uint(g.acento.rgba());
        QTest::newRow("pdf") << int(Clase::pdf) << 0xFFE5484Du;
        QTest::newRow("documento") << int(Clase::documento) << 0xFF2F6BFFu;
        QTest::newRow("planilla") << int(Clase::planilla) << 0xFF1F9D55u;
        QTest::newRow("presentacion") << int(Clase::presentacion) << 0xFFF76B15u;
        QTest::newRow("imagen") << int(Clase::imagen) << 0xFF12A594u;
        QTest::newRow("video") << int(Clase::video) << 0xFF7A4DFFu;
        QTest::newRow("audio") << int(Clase::audio) << 0xFFE93D82u;
        QTest::newRow("comprimido") << int(Clase::comprimido) << 0xFFA0703Cu;
        QTest::newRow("texto") << int(Clase::texto) << uint(g.tintaMedia.rgba());
        QTest::newRow("otro") << int(Clase::otro) << uint(g.tintaMedia.rgba());
    }

    void colorDeClase()
    {
        QFETCH(int, clase);
        QFETCH(uint, color);
        QCOMPARE(AspectoDeClase::colorDeClase(Clase::Valor(clase), Grises::claroDe()).rgba(), color);
    }

    void fondoDeLaBaldosa()
    {
        AspectoDeClase aspecto;
        QCOMPARE(aspecto.fondo(Clase::pdf, temaDeLaApp(false)).rgba(), qRgba(0xE5, 0x48, 0x4D, 31));
        QCOMPARE(aspecto.fondo(Clase::pdf, temaDeLaApp(true)).rgba(), qRgba(0xE5, 0x48, 0x4D, 56));
        QCOMPARE(aspecto.fondo(Clase::carpeta, temaDeLaApp(true)).rgb(), Grises::oscuroDe().acento.rgb());
        QVERIFY(aspecto.conMiniatura(Clase::imagen));
        QVERIFY(aspecto.conMiniatura(Clase::pdf));
        QVERIFY(!aspecto.conMiniatura(Clase::video));
    }

    void cadaClaseTieneSuIcono()
    {
        QSet<QString> glifos;
        for (int c = Clase::carpeta; c <= Clase::otro; ++c) {
            const QString glifo = Iconos::instancia()->glifo(AspectoDeClase::iconoDeClase(Clase::Valor(c)));
            QVERIFY(!glifo.isEmpty());
            glifos.insert(glifo);
        }
        QCOMPARE(glifos.size(), Clase::otro + 1);
        QCOMPARE(Iconos::instancia()->glifo(AspectoDeClase::iconoDeClase(Clase::carpeta)),
                 Iconos::instancia()->glifo(u"carpeta"_s));
    }

    void iconoSinEntradaEsOtro()
    {
        // Before its entry arrives the icon is the plain file's, not a QML error.
        Escena escena;
        QQuickItem *icono = escena.cargar("import DocsOndrel.Piezas\nIconoDeTipo { width: 40; height: 40 }");
        QVERIFY(icono);
        QCOMPARE(icono->property("clase").toInt(), int(Clase::otro));
    }

    void elNombreDeLugar_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<Lugar>("lugar");
        QTest::addColumn<QString>("nombre");
        const Lugar propio(u"/homes/ana"_s, u"ana"_s, TipoDeLugar::espacio);
        const Lugar ajeno(u"/homes/beto"_s, u"beto"_s, TipoDeLugar::espacio, u"Beto"_s);
        QTest::newRow("casa") << u"en"_s << Lugar(u"/Fotos"_s, u"Fotos"_s, TipoDeLugar::casa) << u"Fotos"_s;
        QTest::newRow("casa de alguien") << u"en"_s << Lugar(u"/F"_s, u"F"_s, TipoDeLugar::casa, u"Beto"_s) << u"F"_s;
        QTest::newRow("propio") << u"en"_s << propio << u"Your NAS Space"_s;
        QTest::newRow("ajeno") << u"en"_s << ajeno << u"Beto’s NAS space"_s;
        QTest::newRow("propio en castellano") << u"es"_s << propio << u"Tu espacio del NAS"_s;
        QTest::newRow("ajeno en portugués") << u"pt"_s << ajeno << u"Espaço do NAS de Beto"_s;
    }

    // The shell's places and the destination picker name places through this one rule.
    void elNombreDeLugar()
    {
        QFETCH(QString, idioma);
        QFETCH(Lugar, lugar);
        QFETCH(QString, nombre);
        idiomas::instalar(idioma);
        QCOMPARE(NombreDeLugar::de(lugar), nombre);
    }

    void ladoDeLaMiniatura_data()
    {
        QTest::addColumn<double>("lado");
        QTest::addColumn<double>("proporcion");
        QTest::addColumn<int>("pedido");
        QTest::newRow("fila") << 40.0 << 1.0 << 128;
        QTest::newRow("fila en 3x") << 40.0 << 3.0 << 128;
        QTest::newRow("celda") << 76.0 << 1.0 << 128;
        QTest::newRow("celda en 2x") << 76.0 << 2.0 << 256;
        QTest::newRow("justo 128") << 128.0 << 1.0 << 128;
        QTest::newRow("apenas más") << 129.0 << 1.0 << 256;
        QTest::newRow("justo 256") << 128.0 << 2.0 << 256;
        QTest::newRow("celda en 4x") << 76.0 << 4.0 << 512;
    }

    void ladoDeLaMiniatura()
    {
        QFETCH(double, lado);
        QFETCH(double, proporcion);
        QFETCH(int, pedido);
        QCOMPARE(EstadoDeMiniatura::ladoPedido(lado, proporcion), pedido);
    }

    void laMiniaturaSePideUnaVezPorEntrada()
    {
        MiniaturasALaEspera fuente;
        EstadoDeMiniatura estado;
        QSignalSpy cambios(&estado, &EstadoDeMiniatura::direccionChanged);
        estado.setProporcion(1);
        estado.setLado(40);
        estado.setRuta(u"/a.jpg"_s);
        QVERIFY(fuente.pedidas.isEmpty());
        estado.setFuente(&fuente);
        QCOMPARE(fuente.pedidas, QStringList{u"/a.jpg@128"_s});
        fuente.responder(u"/a.jpg"_s, u"http://127.0.0.1/a"_s);
        QTRY_COMPARE(estado.direccion(), QUrl(u"http://127.0.0.1/a"_s));

        // The same entry is not asked again; another one drops the address and is asked.
        estado.setRuta(u"/a.jpg"_s);
        estado.setLado(41);
        QCOMPARE(fuente.pedidas.size(), 1);
        estado.setRuta(u"/b.jpg"_s);
        QVERIFY(estado.direccion().isEmpty());
        QCOMPARE(fuente.pedidas.last(), u"/b.jpg@128"_s);

        // The answer for an entry no longer shown is dropped; a failure leaves no address.
        estado.setRuta(u"/c.jpg"_s);
        fuente.responder(u"/b.jpg"_s, u"http://127.0.0.1/b"_s);
        QTest::qWait(20);
        QVERIFY(estado.direccion().isEmpty());
        QCOMPARE(cambios.size(), 2);
        fuente.responder(u"/c.jpg"_s, QString());
        QTest::qWait(20);
        QVERIFY(estado.direccion().isEmpty());
        QCOMPARE(fuente.pedidas.size(), 3);
    }

    // QML sets the properties in no fixed order: the address is asked once, at the side the
    // screen's pixel ratio needs.
    void laMiniaturaEsperaLaProporcion_data()
    {
        QTest::addColumn<QString>("orden");
        QTest::newRow("lado antes que proporción") << u"flrp"_s;
        QTest::newRow("proporción antes que lado") << u"fprl"_s;
        QTest::newRow("fuente al final") << u"lrpf"_s;
        QTest::newRow("ruta en medio") << u"lrfp"_s;
    }

    void laMiniaturaEsperaLaProporcion()
    {
        QFETCH(QString, orden);
        MiniaturasALaEspera fuente;
        EstadoDeMiniatura estado;
        for (const QChar paso : orden) {
            if (paso == u'f')
                estado.setFuente(&fuente);
            else if (paso == u'l')
                estado.setLado(76);
            else if (paso == u'r')
                estado.setRuta(u"/a.jpg"_s);
            else
                estado.setProporcion(2);
        }
        QCOMPARE(fuente.pedidas, QStringList{u"/a.jpg@256"_s});
        fuente.responder(u"/a.jpg"_s, u"http://127.0.0.1/a256"_s);
        QTRY_COMPARE(estado.direccion(), QUrl(u"http://127.0.0.1/a256"_s));

        // Moved to a denser screen: asked again at the larger side; the same side is not asked again.
        estado.setProporcion(4);
        estado.setProporcion(5);
        QCOMPARE(fuente.pedidas, (QStringList{u"/a.jpg@256"_s, u"/a.jpg@512"_s}));
        fuente.responder(u"/a.jpg"_s, u"http://127.0.0.1/a512"_s);
        QTRY_COMPARE(estado.direccion(), QUrl(u"http://127.0.0.1/a512"_s));
    }

    void vitrina()
    {
        QCOMPARE(DisenoDeVitrina::ladoPara(600, 400, false), 224.0);
        QCOMPARE(DisenoDeVitrina::ladoPara(390, 424, true), 390 * 0.62);
        const auto tarjetas = DisenoDeVitrina::tarjetas(100);
        QCOMPARE(tarjetas.size(), 5);
        QCOMPARE(tarjetas[0].lado, 24.0);
        QVERIFY(std::abs(tarjetas[0].x - (-0.78 * 50 * 0.92 + 50 - 12)) < 1e-9);
        QVERIFY(std::abs(tarjetas[0].y - (-0.42 * 50 * 0.82 + 50 - 12)) < 1e-9);
        QCOMPARE(tarjetas[4].giro, 4.0);
        const QList<Clase::Valor> clases = {Clase::pdf, Clase::planilla, Clase::imagen, Clase::documento, Clase::audio};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(tarjetas[i].entrada.clase(), clases[i]);
    }

    void filaDeCarpetaYDeArchivo()
    {
        Escena escena;
        const QVariantMap propiedades{{u"carpeta"_s, QVariant::fromValue(Entrada(u"Fotos"_s, u"/Fotos"_s, true))},
                                      {u"archivo"_s, QVariant::fromValue(archivo(1536, {}, u"Informe anual.pdf"_s))}};
        auto *raiz = escena.cargar("import QtQuick\nimport DocsOndrel.Piezas\n"
                                   "Column { required property var carpeta; required property var archivo\n"
                                   " property alias seleccionando: f.seleccionando\n"
                                   " FilaDeEntrada { id: f; objectName: 'carpeta'; width: 400; entrada: carpeta }\n"
                                   " FilaDeEntrada { objectName: 'archivo'; width: 400; entrada: archivo } }",
                                   propiedades);
        QVERIFY(raiz);
        auto *carpeta = raiz->findChild<QQuickItem *>(u"carpeta"_s);
        auto *archivoFila = raiz->findChild<QQuickItem *>(u"archivo"_s);
        const auto hijo = [](QQuickItem *fila, const QString &nombre) { return fila->findChild<QQuickItem *>(nombre); };

        QVERIFY(hijo(carpeta, u"chevron"_s)->isVisible());
        QVERIFY(!hijo(carpeta, u"detalle"_s)->isVisible());
        QVERIFY(!hijo(archivoFila, u"chevron"_s)->isVisible());
        QCOMPARE(hijo(archivoFila, u"nombre"_s)->property("text").toString(), u"Informe anual"_s);
        QCOMPARE(hijo(archivoFila, u"detalle"_s)->property("text").toString(), u"1.5 KB"_s);

        raiz->setProperty("seleccionando", true);
        QVERIFY(!hijo(carpeta, u"chevron"_s)->isVisible());
    }

    void tocarYPedirElMenu()
    {
        Escena escena;
        auto *raiz = escena.cargar("import QtQuick\nimport DocsOndrel.Piezas\n"
                                   "Tocable { property int toques: 0; property var menus: []\n"
                                   " onTocado: toques++\n"
                                   " onMenuPedido: (p) => menus = menus.concat([p === undefined ? 'sin' : p.x + ',' + p.y]) }");
        QVERIFY(raiz);
        QTest::mouseClick(escena.vista.get(), Qt::LeftButton, {}, {40, 30});
        QTRY_COMPARE(raiz->property("toques").toInt(), 1);
        QCOMPARE(raiz->property("menus").toStringList(), QStringList());

        QTest::mouseClick(escena.vista.get(), Qt::RightButton, {}, {120, 60});
        QTRY_COMPARE(raiz->property("menus").toStringList(), QStringList{u"120,60"_s});
        QCOMPARE(raiz->property("toques").toInt(), 1);

        // A long press asks for the menu with no position, and is no tap.
        QTest::mousePress(escena.vista.get(), Qt::LeftButton, {}, {50, 50});
        QTRY_COMPARE_WITH_TIMEOUT(raiz->property("menus").toStringList().size(), 2, 2000);
        // The release carries the time held, as a real one would.
        QTest::mouseRelease(escena.vista.get(), Qt::LeftButton, {}, {50, 50}, 600);
        QCOMPARE(raiz->property("menus").toStringList().last(), u"sin"_s);
        QCOMPARE(raiz->property("toques").toInt(), 1);
    }
};

QTEST_MAIN(PruebaPiezasDocs)
#include "prueba_piezas_docs.moc"
