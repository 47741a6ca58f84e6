// The documents pieces' rules: readable sizes and dates in the three languages, the detail line,
// the colour and icon of each kind, the thumbnail side and its asking, the showcase layout, and
// the rows' and the touch surface's behaviour on screen.

#include "docs_ondrel/piezas/aspecto_de_clase.h"
#include "docs_ondrel/piezas/diseno_de_vitrina.h"
#include "docs_ondrel/api/error_docs.h"
#include "docs_ondrel/piezas/estado_de_miniatura.h"
#include "docs_ondrel/piezas/ventana_de_miniaturas.h"
#include "docs_ondrel/piezas/formato.h"
#include "docs_ondrel/piezas/nombre_de_lugar.h"
#include "l10n/idiomas.h"
#include "tema/iconos.h"

#include <QCoro/QCoroFuture>
#include <QPromise>
#include <QScopeGuard>
#include <QQmlComponent>
#include <QQmlIncubationController>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The fixed "now" handed to the date rules. Today, this year and last year are counted from noon
// on 15 June 2024, so the results do not depend on the day of the run.
const QDateTime ahora(QDate(2024, 6, 15), QTime(12, 0));

// Thumbnails whose pictures the test hands out when it wants, or refuses as the NAS would; kept
// in a temporary folder. Records each request that went out and each one that was cut.
class MiniaturasALaEspera : public FuenteDeMiniaturas
{
public:
    // Path and side together, such as "/a.jpg@128", in the order the requests went out. The list
    // of cut requests below holds the path alone.
    QStringList pedidas;
    QStringList cortadas;

    // The folder comes from a static function because the base class is built before the members,
    // so a member folder would not exist yet.
    MiniaturasALaEspera()
        : FuenteDeMiniaturas(u"nas"_s, std::make_shared<CacheDeMiniaturas>(carpeta().path()))
    {
    }

    // Ends the pending request for ruta, with bytes that name the path or with the NAS's refusal.
    // There must be one on its way: take() removes it, so a path can be answered once per request,
    // and not after it was cut.
    void responder(const QString &ruta, bool bien = true)
    {
        const auto promesa = m_promesas.take(ruta);
        if (bien)
            promesa->addResult(QByteArray("picture of ") + ruta.toUtf8());
        else
            promesa->setException(std::make_exception_ptr(ErrorDocs(u"sin_miniatura"_s)));
        // Needed in both cases, since the coroutine waiting in traer() resumes when the future
        // finishes.
        promesa->finish();
    }

protected:
    // Stands in for the download. It notes the request, leaves a promise under its path and sleeps
    // until responder() or a cut finishes that promise. The promise is kept by path alone, so a
    // second request for the same path takes the place of the first.
    QCoro::Task<QByteArray> traer(QString ruta, int lado, QPointer<Corte> corte) override
    {
        pedidas.append(ruta + u'@' + QString::number(lado));
        auto promesa = std::make_shared<QPromise<QByteArray>>();
        m_promesas[ruta] = promesa;
        promesa->start();
        if (corte) {
            // The cut is also the connection's context, so the connection goes away with it.
            // Cutting notes the path, ends the wait with an exception and forgets the promise, in
            // that order.
            QObject::connect(corte.data(), &Corte::alCortar, corte.data(), [this, ruta, promesa] {
                cortadas.append(ruta);
                promesa->setException(std::make_exception_ptr(std::runtime_error("cortada")));
                promesa->finish();
                m_promesas.remove(ruta);
            });
        }
        QFuture<QByteArray> futuro = promesa->future();
        QByteArray bytes = co_await futuro;
        co_return bytes;
    }

private:
    // One folder for the whole run, shared by the objects of this class. A picture stored by one
    // test can be found by a later one, so tests that count requests need paths of their own.
    static QTemporaryDir &carpeta()
    {
        static QTemporaryDir carpeta;
        return carpeta;
    }

    QHash<QString, std::shared_ptr<QPromise<QByteArray>>> m_promesas;
};

// The name is the path without its leading slash. The date is fixed, so two photos of one path are
// the same entry unless tamano differs, which is how a test makes a changed file.
Entrada foto(const QString &ruta, qint64 tamano = 1000)
{
    return Entrada(ruta.mid(1), ruta, false, tamano, QDateTime(QDate(2024, 6, 1), QTime(9, 0)), u"image/jpeg"_s);
}

// Shows a piece of QML in a real window. The engine is declared before the view, so it is
// destroyed after it, as QML objects need their engine until the end.
struct Escena
{
    QQmlEngine motor;
    std::unique_ptr<QQuickView> vista;

    // Returns the root item, or null when the QML has errors or the window does not appear. The
    // view owns the root from setContent() on, so callers do not delete it and must not use it
    // after the scene is gone.
    QQuickItem *cargar(const QByteArray &qml, const QVariantMap &propiedades = {})
    {
        motor.addImportPath(u"qrc:/qt/qml"_s);
        vista = std::make_unique<QQuickView>(&motor, nullptr);
        vista->setResizeMode(QQuickView::SizeRootObjectToView);
        QQmlComponent componente(&motor);
        componente.setData(qml, QUrl(u"qrc:/prueba.qml"_s));
        // Initial properties are set during creation, which is what allows the test QML to declare
        // required properties.
        auto *raiz = qobject_cast<QQuickItem *>(componente.createWithInitialProperties(propiedades));
        if (!raiz) {
            qWarning() << componente.errors();
            return nullptr;
        }
        vista->setContent(QUrl(), &componente, raiz);
        // The resize mode stretches the root to the window, so it measures 400 by 120. The points
        // clicked in the tests, such as 120,60, must lie inside that.
        vista->resize(400, 120);
        vista->show();
        // Until the window is exposed, input and visibility are not reliable, so no test gets its
        // root before that.
        if (!QTest::qWaitForWindowExposed(vista.get()))
            return nullptr;
        return raiz;
    }
};

// The default date is a null one, which stands for a file whose date is not known.
Entrada archivo(qint64 tamano, QDateTime fecha = {}, QString nombre = u"informe.pdf"_s)
{
    return Entrada(nombre, u"/docs/"_s + nombre, false, tamano, fecha, u"application/pdf"_s);
}

} // namespace

// The format, colour and size rules are called directly with their inputs. The thumbnail tests
// drive EstadoDeMiniatura against a source they control, and the last ones load the pieces in a
// window and read them back by object name.
class PruebaPiezasDocs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test and after each row of a table. elNombreDeLugar() installs Spanish and
    // Portuguese, which would otherwise leak into the texts of the next test.
    void cleanup() { idiomas::instalar(u"en"_s); }

    // Units go by 1000, not 1024. One decimal is kept below 100 and none from there on: 1536 is
    // 1.5 KB, 99,400 is 99.4 KB and 100,000 is 100 KB. TB is the last unit, so 2e15 bytes stay
    // 2,000 TB.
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
        // 2e16 / 1e12 is 20000, five digits, so here the Spanish separator appears.
        QTest::newRow("es 2e16") << u"es"_s << qint64(20'000'000'000'000'000) << u"20.000 TB"_s;
        QTest::newRow("pt 1536") << u"pt"_s << qint64(1536) << u"1,5 KB"_s;
        QTest::newRow("pt 123456789") << u"pt"_s << qint64(123'456'789) << u"123 MB"_s;
        // Portuguese already groups at four digits, unlike Spanish for the same number of bytes.
        QTest::newRow("pt 2e15") << u"pt"_s << qint64(2'000'000'000'000'000) << u"2.000 TB"_s;
    }

    // The language is an argument of the rule, so nothing has to be installed for it.
    void tamanoLegible()
    {
        QFETCH(QString, idioma);
        QFETCH(qint64, bytes);
        QFETCH(QString, esperado);
        QCOMPARE(Formato::tamanoLegible(bytes, idioma), esperado);
    }

    // Three cases in each language: the same day shows the time, the same year shows day and
    // month, and another year adds the year.
    void fechaLegible_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QDateTime>("fecha");
        QTest::addColumn<QString>("esperado");
        const QDateTime hace5Minutos = ahora.addSecs(-5 * 60);
        const QDateTime otroDia(QDate(2024, 3, 9), QTime(15, 7));
        const QDateTime anoPasado(QDate(2023, 3, 9), QTime(15, 7));
        // Only 12 hours and 1 minute before the fixed noon, yet on the day before. It must show as
        // a date, so the rule compares calendar days and not the hours gone by.
        const QDateTime ayerTarde(QDate(2024, 6, 14), QTime(23, 59));
        // English puts a narrow no-break space before AM/PM, as the locale data says.
        QTest::newRow("en hoy") << u"en"_s << hace5Minutos << u"11:55\u202FAM"_s;
        // Three hours after the fixed "now" but on the same day, so it still shows the time.
        QTest::newRow("en tarde") << u"en"_s << QDateTime(ahora.date(), QTime(15, 7)) << u"3:07\u202FPM"_s;
        QTest::newRow("en este año") << u"en"_s << otroDia << u"Mar 9"_s;
        QTest::newRow("en ayer a la noche") << u"en"_s << ayerTarde << u"Jun 14"_s;
        QTest::newRow("en año pasado") << u"en"_s << anoPasado << u"Mar 9, 2023"_s;
        QTest::newRow("es hoy") << u"es"_s << hace5Minutos << u"11:55"_s;
        QTest::newRow("es este año") << u"es"_s << otroDia << u"9 mar"_s;
        QTest::newRow("es año pasado") << u"es"_s << anoPasado << u"9 mar 2023"_s;
        // Portuguese writes the hour with two digits, 09:05.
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

    // A folder shows its date but not its size: the 4096 is left out. A file without a date keeps
    // its size, even a size of 0, and with neither part the line is empty.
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
        // An empty place and a null one behave alike: neither leaves a separator at the front.
        QTest::newRow("reciente en la raíz") << archivo(1536, fecha) << u""_s << u"Mar 9 · 1.5 KB"_s;
    }

    // Goes through unir() as well, with the place in front, so the table covers both the detail
    // itself and how empty parts are dropped when joining.
    void detalleDe()
    {
        QFETCH(Entrada, entrada);
        QFETCH(QString, donde);
        QFETCH(QString, esperado);
        QCOMPARE(Formato::unir({donde, Formato::detalleDe(entrada, u"en"_s, ahora)}), esperado);
    }

    // Folders take the theme's accent, and text and unknown files its medium ink, so those are
    // read from the theme. The other kinds have fixed opaque colours, written as alpha, red,
    // green, blue.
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

    // The tile is the kind's own colour made see-through: alpha 31 of 255, about 12%, on the light
    // theme and 56, about 22%, on the dark one. The folder check compares without alpha, and shows
    // that the accent is taken from the theme passed in.
    void fondoDeLaBaldosa()
    {
        AspectoDeClase aspecto;
        QCOMPARE(aspecto.fondo(Clase::pdf, temaDeLaApp(false)).rgba(), qRgba(0xE5, 0x48, 0x4D, 31));
        QCOMPARE(aspecto.fondo(Clase::pdf, temaDeLaApp(true)).rgba(), qRgba(0xE5, 0x48, 0x4D, 56));
        QCOMPARE(aspecto.fondo(Clase::carpeta, temaDeLaApp(true)).rgb(), Grises::oscuroDe().acento.rgb());
        // Pictures and PDFs can have a thumbnail, a video cannot and keeps its icon.
        QVERIFY(aspecto.conMiniatura(Clase::imagen));
        QVERIFY(aspecto.conMiniatura(Clase::pdf));
        QVERIFY(!aspecto.conMiniatura(Clase::video));
    }

    // Glyphs go into a set, so two kinds sharing one would make it smaller than the number of
    // kinds. This counts on the kinds being numbered without gaps from carpeta, at 0, to otro, so
    // a new kind has to go between them.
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
        // No entry is given on purpose, which is the state of a cell before its model data
        // arrives.
        QQuickItem *icono = escena.cargar("import DocsOndrel.Piezas\nIconoDeTipo { width: 40; height: 40 }");
        QVERIFY(icono);
        QCOMPARE(icono->property("clase").toInt(), int(Clase::otro));
    }

    // A space without an owner is the person's own and gets a translated name; with an owner the
    // name is built around it. A house folder keeps its own name even when it belongs to someone.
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
        // Must come before the name is asked for, because the text is looked up in the language
        // installed at that moment.
        idiomas::instalar(idioma);
        QCOMPARE(NombreDeLugar::de(lugar), nombre);
    }

    // The side times the pixel ratio is raised to the next of 128, 256 or 512. 40 × 3 is 120 and
    // asks for 128, 76 × 2 is 152 and asks for 256, 76 × 4 is 304 and asks for 512. An exact 128
    // or 256 is not pushed further.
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

    // Follows one icon through three entries: a picture that arrives, one withdrawn on the way and
    // one refused. The counts at the end cover the whole run, so a step added in between changes
    // them.
    void laMiniaturaSePideUnaVezPorEntrada()
    {
        MiniaturasALaEspera fuente;
        EstadoDeMiniatura estado;
        QSignalSpy cambios(&estado, &EstadoDeMiniatura::direccionChanged);
        estado.setProporcion(1);
        estado.setLado(40);
        estado.setEntrada(foto(u"/a.jpg"_s));
        // Everything but the source is set, so nothing can go out yet. Setting the source is what
        // sends the request, at 128 for a side of 40.
        QVERIFY(fuente.pedidas.isEmpty());
        estado.setFuente(&fuente);
        QCOMPARE(fuente.pedidas, QStringList{u"/a.jpg@128"_s});
        fuente.responder(u"/a.jpg"_s);
        // The bytes are stored on disk first and the icon is given a file address, so the test
        // waits and then reads the file to see that it holds this path's bytes.
        QTRY_VERIFY(estado.direccion().isLocalFile());
        QFile archivo(estado.direccion().toLocalFile());
        QVERIFY(archivo.open(QIODevice::ReadOnly));
        QCOMPARE(archivo.readAll(), "picture of /a.jpg"_ba);

        // The same entry is not asked again; another one drops the picture and is asked.
        estado.setEntrada(foto(u"/a.jpg"_s));
        // 41 still falls in the 128 step, so a small change of size does not cause a new request.
        estado.setLado(41);
        QCOMPARE(fuente.pedidas.size(), 1);
        estado.setEntrada(foto(u"/b.jpg"_s));
        // Checked without waiting: the old picture must go as soon as the entry changes, or a
        // reused cell would show another file's picture for a moment.
        QVERIFY(estado.direccion().isEmpty());
        QCOMPARE(fuente.pedidas.last(), u"/b.jpg@128"_s);

        // An entry no longer shown withdraws its request; a refusal leaves no picture.
        estado.setEntrada(foto(u"/c.jpg"_s));
        QCOMPARE(fuente.cortadas, QStringList{u"/b.jpg"_s});
        fuente.responder(u"/c.jpg"_s, false);
        // Nothing signals a refusal, so the loop gets a short time in which a wrong picture could
        // have appeared.
        QTest::qWait(20);
        QVERIFY(estado.direccion().isEmpty());
        // One change when the picture of a.jpg arrived and one when it was dropped for b.jpg. The
        // refused c.jpg adds none, since the address was empty already.
        QCOMPARE(cambios.size(), 2);
        QCOMPARE(fuente.pedidas.size(), 3);
    }

    // QML sets the properties in no fixed order: the picture is asked once, at the side the
    // screen's pixel ratio needs.
    void laMiniaturaEsperaLaProporcion_data()
    {
        // Each letter of a row is one setter, called from left to right: f for the source, l for
        // the side, r for the entry and p for the pixel ratio.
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
        // The order is part of the path because the disk folder is shared between rows. With one
        // common path, the second row would find the picture there and send no request.
        const QString ruta = u"/proporcion-"_s + orden + u".jpg"_s;
        for (const QChar paso : orden) {
            if (paso == u'f')
                estado.setFuente(&fuente);
            else if (paso == u'l')
                estado.setLado(76);
            else if (paso == u'r')
                estado.setEntrada(foto(ruta));
            else
                estado.setProporcion(2);
        }
        // 76 × 2 is 152, so the side is 256. A request sent before the ratio was known would
        // appear here as an extra "@128".
        QCOMPARE(fuente.pedidas, QStringList{ruta + u"@256"_s});
        fuente.responder(ruta);
        QTRY_VERIFY(!estado.direccion().isEmpty());
        const QUrl a256 = estado.direccion();

        // Moved to a denser screen: asked again at the larger side, the smaller picture shown
        // until the larger one is there; the same side is not asked again.
        estado.setProporcion(4);
        estado.setProporcion(5);
        QCOMPARE(fuente.pedidas, (QStringList{ruta + u"@256"_s, ruta + u"@512"_s}));
        QCOMPARE(estado.direccion(), a256);
        fuente.responder(ruta);
        // The larger picture has an address of its own, so the change can be seen and the smaller
        // file is not overwritten under the icon.
        QTRY_VERIFY(estado.direccion() != a256);
    }

    // A second icon of an entry seen before draws it from disk; the same path changed on the NAS
    // (another date or size) is asked again; a refused picture is not asked for again.
    void laMiniaturaVieneDelDisco()
    {
        MiniaturasALaEspera fuente;
        // Builds a complete icon with the entry set last, so a request goes out, or a stored
        // picture is found, by the time it returns.
        auto icono = [&fuente](const Entrada &entrada) {
            auto estado = std::make_unique<EstadoDeMiniatura>();
            estado->setFuente(&fuente);
            estado->setLado(76);
            estado->setProporcion(1);
            estado->setEntrada(entrada);
            return estado;
        };
        auto primero = icono(foto(u"/disco.jpg"_s));
        fuente.responder(u"/disco.jpg"_s);
        QTRY_VERIFY(!primero->direccion().isEmpty());
        // The first icon is gone before the second is made, so the picture cannot come from an
        // icon still alive.
        primero.reset();

        const auto segundo = icono(foto(u"/disco.jpg"_s));
        // Read with no wait in between: a stored picture is there at once, so a list scrolled back
        // does not flicker.
        QCOMPARE(segundo->direccion().isEmpty(), false);
        QCOMPARE(fuente.pedidas.size(), 1);

        // Same path and date but 2000 bytes instead of 1000. This is another version, so the
        // stored picture must not be shown for it.
        const auto cambiado = icono(foto(u"/disco.jpg"_s, 2000));
        QVERIFY(cambiado->direccion().isEmpty());
        QCOMPARE(fuente.pedidas.size(), 2);
        fuente.responder(u"/disco.jpg"_s, false);
        // Waits until the refusal has been dealt with. Otherwise the next icon could meet a
        // request still on its way, and the test would not show that refusals are remembered.
        QTRY_COMPARE(fuente.enVuelo(), 0);
        const auto otraVez = icono(foto(u"/disco.jpg"_s, 2000));
        QVERIFY(otraVez->direccion().isEmpty());
        QCOMPARE(fuente.pedidas.size(), 2);
    }

    // A handful on their way at once, in the order asked; an icon that stops wanting its picture
    // withdraws it (cut when on its way, dropped when waiting) and frees its place.
    void pocasALaVezYLasPasadasSeRetiran()
    {
        // Declared before the icons, so it outlives them; they hold a plain pointer to it and
        // withdraw their requests when destroyed.
        MiniaturasALaEspera fuente;
        std::vector<std::unique_ptr<EstadoDeMiniatura>> iconos;
        for (int i = 0; i < 10; ++i) {
            iconos.push_back(std::make_unique<EstadoDeMiniatura>());
            iconos.back()->setFuente(&fuente);
            iconos.back()->setLado(76);
            iconos.back()->setProporcion(1);
            // The last icon starts out not wanting its picture. It is kept for the end, to show
            // that wanting it later is enough to ask.
            iconos.back()->setPedir(i != 9);
            iconos.back()->setEntrada(foto(u"/f%1.jpg"_s.arg(i)));
        }
        QCOMPARE(fuente.pedidas.size(), FuenteDeMiniaturas::enVueloMaximo);
        QCOMPARE(fuente.pedidas.first(), u"/f0.jpg@128"_s);

        iconos[0]->setPedir(false); // on its way: cut
        iconos[6]->setPedir(false); // waiting: never goes out
        QCOMPARE(fuente.cortadas, QStringList{u"/f0.jpg"_s});
        // The freed place goes to the next one waiting. The newest request being f4 shows that f0
        // to f3 went out first, which makes the limit four.
        QTRY_COMPARE(fuente.pedidas.size(), FuenteDeMiniaturas::enVueloMaximo + 1);
        QCOMPARE(fuente.pedidas.last(), u"/f4.jpg@128"_s);
        for (const QString &ruta : {u"/f1.jpg"_s, u"/f2.jpg"_s, u"/f3.jpg"_s, u"/f4.jpg"_s})
            fuente.responder(ruta);
        // After the four answers the queue moves on past the dropped f6, so f5, f7 and f8 go out.
        // That makes eight requests in all, f0 to f5, f7 and f8, with the last three still on
        // their way.
        QTRY_COMPARE(fuente.pedidas.size(), 8);
        QTRY_COMPARE(fuente.enVuelo(), 3);
        QVERIFY(!fuente.pedidas.contains(u"/f6.jpg@128"_s));
        QVERIFY(!fuente.pedidas.contains(u"/f9.jpg@128"_s));
        QVERIFY(iconos[0]->direccion().isEmpty());
        QVERIFY(!iconos[1]->direccion().isEmpty());
        // The peak of the whole run, so going over the limit for an instant would show here even
        // if the counts above look right.
        QCOMPARE(fuente.maximoEnVuelo(), FuenteDeMiniaturas::enVueloMaximo);

        // Gone before its answer: the answer is dropped.
        iconos[7].reset();
        QCOMPARE(fuente.cortadas.last(), u"/f7.jpg"_s);
        // Only f5 and f8 are on their way now, so there is room and f9 goes out without a wait.
        iconos[9]->setPedir(true);
        QCOMPARE(fuente.pedidas.last(), u"/f9.jpg@128"_s);
    }

    // Rows on screen, plus one screen of rows ahead in the direction of the last move.
    void ventanaDeMiniaturas_data()
    {
        QTest::addColumn<QList<double>>("posiciones");
        QTest::addColumn<int>("primera");
        QTest::addColumn<int>("ultima");
        // 800 high, rows of 158 (6 rows on screen at most, 6 ahead), 9 columns.
        QTest::newRow("al abrir") << QList<double>{-8} << 0 << 9 * 12;
        // 1580 / 158 is row 10, so the first entry is 9 × 10. Six rows on screen and six below end
        // at row 22. The end is one past the last entry.
        QTest::newRow("bajando") << QList<double>{0, 1580} << 9 * 10 << 9 * 22;
        // The same place reached from below: six rows are added above, 10 - 6 = 4, and the end is
        // that of the screen alone, row 16.
        QTest::newRow("subiendo") << QList<double>{3000, 1580} << 9 * 4 << 9 * 16;
        // At 100 the first row is 0 and there is nothing above it, so the start stays at 0 instead
        // of going negative.
        QTest::newRow("subiendo cerca del principio") << QList<double>{600, 100} << 0 << 9 * 6;
    }

    void ventanaDeMiniaturas()
    {
        QFETCH(QList<double>, posiciones);
        QFETCH(int, primera);
        QFETCH(int, ultima);
        VentanaDeMiniaturas ventana;
        ventana.setAlto(800);
        ventana.setAltoDeFila(158);
        ventana.setColumnas(9);
        // Positions are given one after another because the direction comes from comparing each
        // with the one before. Setting just the last would look like a fresh opening.
        for (const double y : posiciones)
            ventana.setDesde(y);
        QCOMPARE(ventana.primera(), primera);
        QCOMPARE(ventana.ultima(), ultima);
    }

    // A view ends a released cell's context at once and deletes the cell later; a thumbnail still
    // being made in between must be called off, not fail with a warning.
    void unaCeldaSoltadaNoAcabaSuMiniatura()
    {
        // Static because the message handler is a plain function pointer, so its lambda cannot
        // capture a local list. It is emptied first as it outlives the test.
        static QStringList avisos;
        avisos.clear();
        const auto anterior = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &texto) {
            avisos.append(texto);
        });
        // A failed check returns from the function early, and the guard puts the old handler back
        // in that case too.
        const auto restaurar = qScopeGuard([anterior] { qInstallMessageHandler(anterior); });

        MiniaturasALaEspera fuente;
        Escena escena;
        auto *raiz = escena.cargar("import QtQuick\nimport DocsOndrel.Piezas\n"
                                   "ListView { required property var fuente\n"
                                   " delegate: IconoDeTipo { required property var modelData\n"
                                   "  entrada: modelData; miniaturas: fuente; lado: 40 } }",
                                   {{u"fuente"_s, QVariant::fromValue(&fuente)}});
        QVERIFY(raiz);
        QVariantList fotos;
        for (int i = 0; i < 3; ++i)
            fotos.append(QVariant::fromValue(foto(u"/f%1.jpg"_s.arg(i))));
        // Filled and emptied with no event loop in between, so the cells are released while their
        // thumbnails are still being made.
        raiz->setProperty("model", fotos);
        raiz->setProperty("model", QVariantList());
        // Runs the pending creations at once, for at most a second. The short wait after it lets
        // the deferred deletions happen, which is when a late thumbnail would complain.
        escena.motor.incubationController()->incubateFor(1000);
        QTest::qWait(20);
        QVERIFY2(avisos.isEmpty(), qPrintable(avisos.join(u'\n')));
    }

    // For a side of 100 the first card is 24 wide, so 50 - 12 centres it before it is moved. Its x
    // is 38 - 35.88 = 2.12 and its y is 38 - 17.22 = 20.78, compared with a small margin because
    // they are floating point.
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
        // The kinds are checked in order, so each card is tied to its own sample file and not just
        // to the set of kinds.
        const QList<Clase::Valor> clases = {Clase::pdf, Clase::planilla, Clase::imagen, Clase::documento, Clase::audio};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(tarjetas[i].entrada.clase(), clases[i]);
    }

    void filaDeCarpetaYDeArchivo()
    {
        Escena escena;
        // Neither entry has a date. The folder is left with no detail at all, and the file with
        // its size alone.
        const QVariantMap propiedades{{u"carpeta"_s, QVariant::fromValue(Entrada(u"Fotos"_s, u"/Fotos"_s, true))},
                                      {u"archivo"_s, QVariant::fromValue(archivo(1536, {}, u"Informe anual.pdf"_s))}};
        // The alias lets the test switch the folder row's selection mode from the root, and the
        // object names let it find both rows.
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
        // An empty detail line must be hidden and not just blank, so that it takes no space in the
        // row.
        QVERIFY(!hijo(carpeta, u"detalle"_s)->isVisible());
        QVERIFY(!hijo(archivoFila, u"chevron"_s)->isVisible());
        // The row shows the name without its extension.
        QCOMPARE(hijo(archivoFila, u"nombre"_s)->property("text").toString(), u"Informe anual"_s);
        QCOMPARE(hijo(archivoFila, u"detalle"_s)->property("text").toString(), u"1.5 KB"_s);

        // While selecting, a tap no longer opens the folder, so the arrow that promises it must
        // go.
        raiz->setProperty("seleccionando", true);
        QVERIFY(!hijo(carpeta, u"chevron"_s)->isVisible());
    }

    void tocarYPedirElMenu()
    {
        Escena escena;
        // The QML counts taps and writes down each menu request as "x,y", or as "sin" when it
        // comes without a position, so both kinds can be told apart in one list.
        auto *raiz = escena.cargar("import QtQuick\nimport DocsOndrel.Piezas\n"
                                   "Tocable { property int toques: 0; property var menus: []\n"
                                   " onTocado: toques++\n"
                                   " onMenuPedido: (p) => menus = menus.concat([p === undefined ? 'sin' : p.x + ',' + p.y]) }");
        QVERIFY(raiz);
        QTest::mouseClick(escena.vista.get(), Qt::LeftButton, {}, {40, 30});
        // A tap may be confirmed only some time after the release, so the count is waited for.
        // Checking the menus after it shows that a left click asks for none.
        QTRY_COMPARE(raiz->property("toques").toInt(), 1);
        QCOMPARE(raiz->property("menus").toStringList(), QStringList());

        QTest::mouseClick(escena.vista.get(), Qt::RightButton, {}, {120, 60});
        QTRY_COMPARE(raiz->property("menus").toStringList(), QStringList{u"120,60"_s});
        QCOMPARE(raiz->property("toques").toInt(), 1);

        // A long press asks for the menu with no position, and is no tap.
        QTest::mousePress(escena.vista.get(), Qt::LeftButton, {}, {50, 50});
        // The button is still held here: the request must come from the time that passes and not
        // from the release.
        QTRY_COMPARE_WITH_TIMEOUT(raiz->property("menus").toStringList().size(), 2, 2000);
        // The release carries the time held, as a real one would.
        QTest::mouseRelease(escena.vista.get(), Qt::LeftButton, {}, {50, 50}, 600);
        QCOMPARE(raiz->property("menus").toStringList().last(), u"sin"_s);
        // Still the single tap from the beginning. If the release after a long press counted as
        // one, the menu would open and the entry would be activated as well.
        QCOMPARE(raiz->property("toques").toInt(), 1);
    }
};

// Supplies main() with an application object. The moc output is included below because the class
// with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(PruebaPiezasDocs)
#include "prueba_piezas_docs.moc"
