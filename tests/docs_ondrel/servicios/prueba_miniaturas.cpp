/*
 * Tests the thumbnail cache on disk by itself, then the client source and the icon state that use
 * it against a running test server. The cache tests use folders of their own and keys derived from
 * one base key. The server tests upload a picture, let an icon state ask the source for it, and
 * compare the request counters with their values at the start, since the server is shared by the
 * whole class. Short waits separate uses of the cache, whose order is read from file times, and
 * give late replies a chance to show up.
 */
#include "prueba_miniaturas.h"

#include "docs_ondrel/piezas/estado_de_miniatura.h"
#include "docs_ondrel/piezas/miniaturas_del_cliente.h"
#include "docs_ondrel/servicios/cache_de_miniaturas.h"
#include "en_curso.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>
#include <chrono>
#include <filesystem>

using namespace Qt::StringLiterals;

// Lets a key travel inside a QVariant, as the data table's columns and QFETCH require. It has to
// stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(CacheDeMiniaturas::Clave)

namespace {

using Clave = CacheDeMiniaturas::Clave;

const Clave base{u"nas-1"_s, u"/Fotos/a.jpg"_s, 1717232400000, 2048, 128};

// Hidden files are listed too, so that a temporary leftover with a leading dot would not go
// unnoticed.
QStringList archivosEn(const QString &carpeta)
{
    return QDir(carpeta).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

Clave con(const QString &ruta)
{
    Clave clave = base;
    clave.ruta = ruta;
    return clave;
}

// Coarse file clocks: two steps apart in time leave different times on disk.
void pasoDelReloj()
{
    QTest::qWait(15);
}

// The entry is set last, so the source, side and proportion are already in place when there is a
// picture to ask for.
std::unique_ptr<EstadoDeMiniatura> icono(FuenteDeMiniaturas *fuente, const Entrada &entrada)
{
    auto estado = std::make_unique<EstadoDeMiniatura>();
    estado->setFuente(fuente);
    estado->setLado(76);
    estado->setProporcion(1);
    estado->setEntrada(entrada);
    return estado;
}

} // namespace

void PruebaMiniaturas::initTestCase()
{
    // Moves the standard locations to test ones before anything asks for them, so that
    // seBorraConLaCuenta() writes and deletes outside the user's real cache.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_local.isValid());
    QVERIFY(m_entorno.arrancar());
}

void PruebaMiniaturas::cleanupTestCase()
{
    QStandardPaths::setTestModeEnabled(false);
    m_entorno.parar();
}

// Returns the entry as the server lists it, not one built by hand, so it carries the server's own
// date and size. On failure it returns an empty entry, which the callers detect by its empty path.
Entrada PruebaMiniaturas::subir(const QString &nombre, const QByteArray &bytes)
{
    const QString origen = m_local.filePath(nombre);
    QFile archivo(origen);
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(bytes) != bytes.size())
        return {};
    archivo.close();
    const QString id = QString::number(QRandomGenerator::global()->generate64(), 16);
    // The whole content goes as one piece from offset 0, so a single call is expected to finish
    // the upload and give the path.
    const AvanceDeSubida avance = esperarTarea(
        m_entorno.docs->subirTramo(m_entorno.lugar, nombre, 0, bytes.size(), id, origen, bytes.size()));
    const auto listado = esperarTarea(m_entorno.docs->carpeta(m_entorno.lugar));
    for (const Entrada &entrada : listado.entradas()) {
        if (avance.ruta && entrada.ruta() == *avance.ruta)
            return entrada;
    }
    return {};
}

void PruebaMiniaturas::laClaveDistingueCadaParte_data()
{
    QTest::addColumn<Clave>("otra");
    QTest::addColumn<bool>("igual");
    auto cambiar = [](auto &&cambio) {
        Clave clave = base;
        cambio(clave);
        return clave;
    };
    QTest::newRow("la misma") << base << true;
    QTest::newRow("otro NAS") << cambiar([](Clave &c) { c.nas = u"nas-2"_s; }) << false;
    QTest::newRow("otra ruta") << cambiar([](Clave &c) { c.ruta = u"/Fotos/b.jpg"_s; }) << false;
    QTest::newRow("modificado después") << cambiar([](Clave &c) { c.modificadoMs = *c.modificadoMs + 1; }) << false;
    QTest::newRow("sin fecha") << cambiar([](Clave &c) { c.modificadoMs.reset(); }) << false;
    QTest::newRow("otro tamaño") << cambiar([](Clave &c) { c.tamano = 2049; }) << false;
    QTest::newRow("otro lado") << cambiar([](Clave &c) { c.lado = 256; }) << false;
    // Glued together, both keys read "nas-1/Fotos/a.jpg". The name must therefore also depend on
    // where one part ends and the next begins.
    QTest::newRow("partes corridas") << cambiar([](Clave &c) {
        c.nas = u"nas-1/Fotos"_s;
        c.ruta = u"/a.jpg"_s;
    }) << false;
}

void PruebaMiniaturas::laClaveDistingueCadaParte()
{
    QFETCH(Clave, otra);
    QFETCH(bool, igual);
    QCOMPARE(CacheDeMiniaturas::nombreDe(otra) == CacheDeMiniaturas::nombreDe(base), igual);
}

void PruebaMiniaturas::unArchivoCambiadoNoHallaLaVieja()
{
    QTemporaryDir carpeta;
    CacheDeMiniaturas cache(carpeta.path());
    QVERIFY(!cache.buscar(base));
    const auto archivo = cache.guardar(base, "vieja"_ba);
    QVERIFY(archivo);
    QCOMPARE(cache.buscar(base), archivo);
    Clave cambiada = base;
    // A minute more in the date, and further down one byte more in the size, are each enough to
    // miss the stored picture. The old file is not found because its name no longer matches.
    cambiada.modificadoMs = *base.modificadoMs + 60000;
    QVERIFY(!cache.buscar(cambiada));
    cambiada = base;
    cambiada.tamano += 1;
    QVERIFY(!cache.buscar(cambiada));
}

void PruebaMiniaturas::sobreElLimiteSaleLaMenosUsada()
{
    QTemporaryDir carpeta;
    const QByteArray mil(1000, 'x');
    {
        // Room for exactly three pictures of 1000 bytes, so a fourth forces one out.
        CacheDeMiniaturas cache(carpeta.path(), 3000);
        for (const QString &ruta : {u"/a"_s, u"/b"_s, u"/c"_s}) {
            QVERIFY(cache.guardar(con(ruta), mil));
            pasoDelReloj();
        }
        // Finding a picture counts as using it. /a was stored first, but after this it is newer
        // than /b, which becomes the one to go when /d arrives.
        QVERIFY(cache.buscar(con(u"/a"_s)));
        pasoDelReloj();
        QVERIFY(cache.guardar(con(u"/d"_s), mil));
        QVERIFY(!cache.buscar(con(u"/b"_s)));
        for (const QString &ruta : {u"/a"_s, u"/c"_s, u"/d"_s})
            QVERIFY(cache.buscar(con(ruta)));
        QCOMPARE(cache.ocupado(), qint64(3000));
        QCOMPARE(archivosEn(carpeta.path()).size(), 3);
    }
    pasoDelReloj();
    // After a restart the order of use is still known: /a, /c, /d were used in that order, then
    // /a and /d again, so /c goes first.
    CacheDeMiniaturas cache(carpeta.path(), 3000);
    QVERIFY(cache.buscar(con(u"/a"_s)));
    pasoDelReloj();
    QVERIFY(cache.buscar(con(u"/d"_s)));
    pasoDelReloj();
    // A newly opened cache counts the files already there; starting from zero would let it grow
    // past its bound.
    QCOMPARE(cache.ocupado(), qint64(3000));
    QVERIFY(cache.guardar(con(u"/e"_s), mil));
    QVERIFY(!cache.buscar(con(u"/c"_s)));
    QVERIFY(cache.buscar(con(u"/a"_s)));
    QVERIFY(cache.buscar(con(u"/e"_s)));
    // A picture larger than the whole bound is not kept.
    QVERIFY(!cache.guardar(con(u"/f"_s), QByteArray(3001, 'x')));
    QVERIFY(cache.ocupado() <= 3000);
}

void PruebaMiniaturas::unaEscrituraCortadaNoDejaNada()
{
    QTemporaryDir carpeta;
    // What a crash in the middle of a write leaves: half a picture under its temporary name.
    const QString parte = carpeta.filePath(CacheDeMiniaturas::nombreDe(base) + u".1a2b3c4d.parte"_s);
    {
        QFile archivo(parte);
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        archivo.write(QByteArray(500, 'x'));
    }
    // Five minutes in the past, so the leftover does not look like a write still going on when the
    // cache opens.
    std::filesystem::last_write_time(QFile::encodeName(parte).toStdString(),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5));
    CacheDeMiniaturas cache(carpeta.path());
    QVERIFY(!cache.buscar(base));
    // The leftover is neither found as a picture nor counted as used space, and by now it has been
    // deleted.
    QCOMPARE(cache.ocupado(), qint64(0));
    QVERIFY(!QFile::exists(parte));
    QVERIFY(cache.guardar(base, "entera"_ba));
    QCOMPARE(archivosEn(carpeta.path()), QStringList{CacheDeMiniaturas::nombreDe(base)});
}

void PruebaMiniaturas::seBorraConLaCuenta()
{
    const QString deAna = CacheDeMiniaturas::carpetaDeCuenta(u"a1b2c3d4"_s);
    const QString deBeto = CacheDeMiniaturas::carpetaDeCuenta(u"principal"_s);
    QVERIFY(deAna != deBeto);
    QVERIFY(deAna.startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)));
    CacheDeMiniaturas deLaCuenta(deAna);
    CacheDeMiniaturas deOtra(deBeto);
    QVERIFY(deLaCuenta.guardar(base, "de Ana"_ba));
    // The same key is stored in both folders, so only the folder separates the accounts, and
    // removing one must leave the other's picture in place.
    QVERIFY(deOtra.guardar(base, "de Beto"_ba));

    CacheDeMiniaturas::borrarDeCuenta(u"a1b2c3d4"_s);
    QVERIFY(!QDir(deAna).exists());
    QVERIFY(deOtra.buscar(base));
    // A picture arriving after the removal does not bring the folder back.
    QVERIFY(!deLaCuenta.guardar(con(u"/tarde.jpg"_s), "tarde"_ba));
    QVERIFY(!QDir(deAna).exists());
    CacheDeMiniaturas::borrarDeCuenta(u"principal"_s);
    QVERIFY(!QDir(deBeto).exists());
}

// The icon scrolls away while its thumbnail is on its way: the request is cut (the server holds
// it, so only an abort ends it) and nothing is drawn or stored. The cut says nothing of the
// network: the next request goes to the proven address with no new identity check. Asked again,
// the thumbnail arrives at its size and is kept; a second visit, also after a restart, draws it
// from disk with no request.
void PruebaMiniaturas::laPasadaSeCortaEnCamino()
{
    QImage imagen(900, 600, QImage::Format_RGB32);
    imagen.fill(QColor(30, 120, 200));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(imagen.save(&buffer, "JPEG"));
    const Entrada foto = subir(u"pasada.jpg"_s, jpeg);
    QVERIFY(!foto.ruta().isEmpty());

    QTemporaryDir carpeta;
    const auto cache = std::make_shared<CacheDeMiniaturas>(carpeta.path());
    MiniaturasDelCliente fuente(m_entorno.docs.get(), u"nas"_s, cache);
    const QString miniatura = u"/api/docs/miniatura"_s;
    const int antes = m_entorno.servidor->pedidosA(miniatura);
    const int pruebasAntes = m_entorno.servidor->pedidosA(u"/api/salud"_s);
    m_entorno.servidor->colgarEn(miniatura);
    const auto estado = icono(&fuente, foto);
    // Waits until the server has the request, so the cut below happens on the way and not before
    // sending.
    QTRY_COMPARE(m_entorno.servidor->pedidosA(miniatura), antes + 1);
    QCOMPARE(fuente.enVuelo(), 1);
    estado->setPedir(false);
    QTRY_COMPARE(fuente.enVuelo(), 0);
    m_entorno.servidor->limpiarFallas();
    // Leaves time for a late reply to be drawn or stored by mistake before checking that neither
    // happened.
    QTest::qWait(50);
    QVERIFY(estado->direccion().isEmpty());
    QVERIFY(archivosEn(carpeta.path()).isEmpty());

    estado->setPedir(true);
    QTRY_VERIFY(!estado->direccion().isEmpty());
    QCOMPARE(m_entorno.servidor->pedidosA(miniatura), antes + 2);
    QCOMPARE(m_entorno.servidor->pedidosA(u"/api/salud"_s), pruebasAntes);
    const QSize tamano = QImageReader(estado->direccion().toLocalFile()).size();
    // The 900 by 600 picture comes back with its longer side at 128, for an icon whose side is 76.
    QCOMPARE(qMax(tamano.width(), tamano.height()), 128);

    MiniaturasDelCliente otraVez(m_entorno.docs.get(), u"nas"_s, std::make_shared<CacheDeMiniaturas>(carpeta.path()));
    const auto segundo = icono(&otraVez, foto);
    // Compared without waiting: a picture already on disk is given while the entry is being set,
    // with no turn of the event loop.
    QCOMPARE(segundo->direccion(), estado->direccion());
    QCOMPARE(otraVez.pedidosHechos(), 0);
    QCOMPARE(m_entorno.servidor->pedidosA(miniatura), antes + 2);
}

// A damaged picture: the NAS refuses its thumbnail, the icon keeps its plain tile, and scrolling
// back to it asks no more.
void PruebaMiniaturas::laRechazadaSePideUnaVez()
{
    QByteArray rota = "\xFF\xD8\xFF\xE0"_ba;
    // Under a .jpg name, a long run of equal bytes gives the server no picture to make a thumbnail
    // from.
    rota.append(QByteArray(3000, '\x11'));
    const Entrada foto = subir(u"rota.jpg"_s, rota);
    QVERIFY(!foto.ruta().isEmpty());

    QTemporaryDir carpeta;
    MiniaturasDelCliente fuente(m_entorno.docs.get(), u"nas"_s, std::make_shared<CacheDeMiniaturas>(carpeta.path()));
    auto estado = icono(&fuente, foto);
    QTRY_COMPARE(fuente.pedidosHechos(), 1);
    QTRY_COMPARE(fuente.enVuelo(), 0);
    QVERIFY(estado->direccion().isEmpty());
    // A new icon state for the same picture, then a pause and a resume. The refusal has to be
    // remembered by the source, as this state knows nothing of the first try.
    estado = icono(&fuente, foto);
    estado->setPedir(false);
    estado->setPedir(true);
    // Gives an unwanted second request time to be made before the count is checked.
    QTest::qWait(50);
    QCOMPARE(fuente.pedidosHechos(), 1);
    QVERIFY(estado->direccion().isEmpty());
}
