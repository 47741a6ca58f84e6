/*
 * Checks file transfers from three sides: the requests recorded by the network spy, the headers
 * kept by the test server, and the hash of the bytes that come back. Most tests write a file under
 * m_local, send it through m_entorno.docs or a Subidas queue, and upset the exchange with a server
 * fault or a hook set by alPedir. Server and spy outlive each test, so init resets both before the
 * next one. Waiting turns the event loop, since transfers advance only while it runs.
 */
#include "prueba_transporte.h"

#include "docs_ondrel/servicios/subidas.h"
#include "en_curso.h"
#include "red/red_con_curl.h"
#include "red/respuesta_curl.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>
#include <QCryptographicHash>

#include <optional>

using namespace Qt::StringLiterals;

// Lets proxyComoQt carry an optional proxy as a column of its data table.
Q_DECLARE_METATYPE(std::optional<QNetworkProxy>)

namespace {

constexpr qint64 MiB = 1024 * 1024;

// Runs the event loop until `hecho` or the limit; whether it came.
template<typename Condicion>
bool esperarA(Condicion hecho, int ms = 30000)
{
    const QDeadlineTimer plazo(ms);
    while (!hecho() && !plazo.hasExpired()) {
        // Each turn runs a nested loop for about 5 ms, so sockets, timers and signals are served
        // between checks. Sleeping here would stall the very transfer being waited for.
        QEventLoop vuelta;
        QTimer::singleShot(5, &vuelta, &QEventLoop::quit);
        vuelta.exec();
    }
    // Asked once more, so a condition met during the last turn counts even if the limit passed
    // meanwhile.
    return hecho();
}

} // namespace

void PruebaTransporte::initTestCase()
{
    QVERIFY(m_local.isValid());
    QVERIFY(m_entorno.arrancar());
}

void PruebaTransporte::init()
{
    // A failed QVERIFY or QCOMPARE leaves its test at once, so tests don't undo their own faults
    // and hooks; it is done here. A hook may also hold a reference to a local of the test that set
    // it, and must be gone before the next request.
    m_entorno.servidor->limpiarFallas();
    m_entorno.red.alPedir({});
    // Tests count recorded requests from zero.
    m_entorno.red.olvidar();
}

void PruebaTransporte::cleanupTestCase()
{
    m_entorno.servidor->limpiarFallas();
    m_entorno.parar();
}

QString PruebaTransporte::enElServidor(const QString &nombre, qint64 largo, QByteArray *sha)
{
    const QString origen = rutaLocal(nombre);
    *sha = crearArchivo(origen, largo);
    // The low bit is forced on so the id is never zero, and the hex is padded to 16 digits: 0x2a
    // becomes 000000000000002b.
    const QString id = QString::number(QRandomGenerator::global()->generate64() | 1, 16).rightJustified(16, u'0');
    const AvanceDeSubida avance =
        esperarTarea(m_entorno.docs->subirTramo(m_entorno.lugar, nombre, 0, largo, id, origen, largo));
    // Empty when the server gave no path; callers check that before using it.
    return avance.ruta.value_or(QString());
}

void PruebaTransporte::tramoConLosEncabezadosDelCamino()
{
    m_entorno.nas->ponerDispositivo(Dispositivo{u"aparato-de-prueba"_s, u"windows"_s});
    const QString origen = rutaLocal(u"encabezados.bin"_s);
    const qint64 largo = 300000;
    crearArchivo(origen, largo);
    const AvanceDeSubida avance = esperarTarea(m_entorno.docs->subirTramo(
        m_entorno.lugar, u"encabezados.bin"_s, 0, largo, u"00112233aabbccdd"_s, origen, largo));
    // Restored before the first check, because a failing one returns from here and would leave the
    // device set for later tests.
    m_entorno.nas->ponerDispositivo(std::nullopt);
    QCOMPARE(avance.recibido, largo);
    QVERIFY(avance.ruta.has_value());

    const QList<RedEspia::Visto> tramos = m_entorno.red.vistos("PUT", u"/api/docs/subida"_s);
    QCOMPARE(tramos.size(), 1);
    QVERIFY(tramos.first().porCurl);
    // The pipeline's headers and the body's own, nothing of libcurl's ("Accept", "Expect").
    QMap<QString, QString> vistos = m_entorno.servidor->ultimosEncabezados(u"/api/docs/subida"_s);
    // The server's map also holds entries with these prefixes, which would spoil the exact
    // comparison of names below.
    vistos.removeIf([](const auto &par) { return par.key().startsWith("remote_"_L1) || par.key().startsWith("local_"_L1); });
    // QMap gives its keys sorted, so the expected names must stay in alphabetical order.
    QCOMPARE(QStringList(vistos.keys()),
             QStringList({u"accept-language"_s, u"authorization"_s, u"content-length"_s, u"content-type"_s, u"host"_s,
                          u"vantic-una-vez"_s, u"x-vantic-dispositivo"_s, u"x-vantic-tipo"_s}));
    QCOMPARE(vistos.value(u"authorization"_s), u"Bearer "_s + m_entorno.nas->fichas()->acceso);
    QCOMPARE(vistos.value(u"accept-language"_s), ClienteNas::idiomaDelSistema());
    QCOMPARE(vistos.value(u"content-type"_s), u"application/octet-stream"_s);
    QCOMPARE(vistos.value(u"content-length"_s), QString::number(largo));
    QVERIFY(QRegularExpression(u"^[0-9a-f]{32}$"_s).match(vistos.value(u"vantic-una-vez"_s)).hasMatch());
    QCOMPARE(vistos.value(u"x-vantic-dispositivo"_s), u"aparato-de-prueba"_s);
    QCOMPARE(vistos.value(u"x-vantic-tipo"_s), u"windows"_s);
}

void PruebaTransporte::accesoVencidoAMitadRenuevaYRepite()
{
    const QString origen = rutaLocal(u"vence.bin"_s);
    const QByteArray sha = crearArchivo(origen, 20 * MiB);
    // Counts only PUTs of chunks, as the increment comes last in the condition. The repeated chunk
    // is number 3, so the tokens are expired once and the repeat can succeed.
    int tramos = 0;
    prueba::ServidorPrueba *servidor = m_entorno.servidor.get();
    m_entorno.red.alPedir([&tramos, servidor](const QByteArray &verbo, const QUrl &url) {
        // The access token dies just before the second chunk goes out.
        if (verbo == "PUT" && url.path() == "/api/docs/subida"_L1 && ++tramos == 2)
            servidor->vencerAccesos();
        return url;
    });
    // The server's count runs across tests, so only the difference is compared.
    const int renovaciones = servidor->pedidosA(u"/api/sesion/renovar"_s);
    Subidas subidas(m_entorno.docs.get());
    subidas.agregar(m_entorno.lugar, {origen});
    QVERIFY(esperarA([&] { return !subidas.trabajando(); }));

    QCOMPARE(subidas.todas().first().estado(), Subida::lista);
    QCOMPARE(servidor->pedidosA(u"/api/sesion/renovar"_s) - renovaciones, 1);
    // The refused chunk goes again, whole, from the same offset; every chunk through libcurl.
    QCOMPARE(m_entorno.red.desdes(), QList<qint64>({0, 8 * MiB, 8 * MiB, 16 * MiB}));
    for (const RedEspia::Visto &v : m_entorno.red.vistos("PUT", u"/api/docs/subida"_s))
        QVERIFY(v.porCurl);
    // Bringing the file back shows that the repeated chunk left no duplicated or missing bytes.
    const QString copia = rutaLocal(u"vence.copia"_s);
    esperarTarea(m_entorno.docs->bajarA(*subidas.todas().first().ruta(), copia), std::chrono::seconds(60));
    QCOMPARE(sha256DeArchivo(copia), sha);
}

void PruebaTransporte::subidaCortadaNoDejaPedidos()
{
    const QString origen = rutaLocal(u"cortada.bin"_s);
    crearArchivo(origen, 20 * MiB);
    prueba::ServidorPrueba *servidor = m_entorno.servidor.get();
    m_entorno.red.alPedir([servidor](const QByteArray &verbo, const QUrl &url) {
        // The server keeps the first chunk without answering.
        if (verbo == "PUT" && url.path() == "/api/docs/subida"_L1)
            servidor->colgarEn(u"/api/docs/subida"_s);
        return url;
    });
    Subidas subidas(m_entorno.docs.get());
    subidas.agregar(m_entorno.lugar, {origen});
    // Closing before the request is out would prove nothing about stopping it.
    QVERIFY(esperarA([&] { return !m_entorno.red.vistos("PUT", u"/api/docs/subida"_s).isEmpty(); }));
    QCOMPARE(m_entorno.red.enCurso(), 1);

    subidas.cerrar();
    QCOMPARE(m_entorno.red.enCurso(), 0); // stopped at once, not at the time limit
    // The transfer is already stopped, but the queue may need some turns of the loop to settle its
    // state.
    QVERIFY(esperarA([&] { return !subidas.trabajando(); }, 5000));
    QCOMPARE(subidas.todas().first().estado(), Subida::fallo);
    // A retry would appear as one more PUT during the 300 ms that follow, while the event loop
    // keeps running.
    const qsizetype enviados = m_entorno.red.vistos("PUT", u"/api/docs/subida"_s).size();
    QTest::qWait(300);
    QCOMPARE(m_entorno.red.vistos("PUT", u"/api/docs/subida"_s).size(), enviados);
    QCOMPARE(m_entorno.red.enCurso(), 0);
}

void PruebaTransporte::bajadaCanceladaNoDejaPedidos()
{
    QByteArray sha;
    const QString ruta = enElServidor(u"cancelada.bin"_s, 6 * MiB, &sha);
    QVERIFY(!ruta.isEmpty());
    m_entorno.servidor->demora(50, u"/api/docs/archivo"_s);
    // A folder of its own, so that the check for leftovers sees no files from other tests.
    const QString carpeta = rutaLocal(u"cancelada"_s);
    QDir().mkpath(carpeta);
    const QString destino = carpeta + "/cancelada.bin"_L1;
    // Stopped by whoever follows it once a mebibyte is in.
    EnCurso<void> bajada(m_entorno.docs->bajarA(ruta, destino, [](qint64 hechos, qint64) { return hechos < MiB; }));
    QVERIFY(bajada.esperar(std::chrono::seconds(30)));
    // The wait ends normally even when the task failed; the exception comes out when its value is
    // asked for.
    QVERIFY_THROWS_EXCEPTION(DescargaCancelada, bajada.valor());
    QCOMPARE(m_entorno.red.enCurso(), 0);
    // A cancelled download must not be resumed as a cut one is: bajadaCortadaSigueDondeQuedo
    // expects two requests, this one a single one.
    QCOMPARE(m_entorno.red.vistos("GET", u"/api/docs/archivo"_s).size(), 1);
    QVERIFY(m_entorno.red.vistos("GET", u"/api/docs/archivo"_s).first().porCurl);
    // Hidden files are listed too, so a partial file left under a hidden name would also fail.
    QVERIFY(QDir(carpeta).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void PruebaTransporte::cuerpoEsperaALaCabecera()
{
    // The head's listener chooses where the body goes: nothing of it may have piled up in the
    // reply by then, however much libcurl read in the same round (megabytes on loopback).
    QByteArray sha;
    const qint64 largo = 8 * MiB;
    const QString ruta = enElServidor(u"cabecera.bin"_s, largo, &sha);
    QVERIFY(!ruta.isEmpty());
    QUrl direccion = m_entorno.servidor->direccion();
    direccion.setPath(u"/api/docs/archivo"_s);
    direccion.setQuery(QUrlQuery{{u"ruta"_s, ruta}});
    QNetworkRequest pedido(direccion);
    // This request is built by hand and skips m_entorno.docs, so it has to carry the session's
    // token itself.
    pedido.setRawHeader("Authorization", "Bearer " + m_entorno.nas->fichas()->acceso.toUtf8());
    RedConCurl::deArchivo(pedido);
    // Declared before the reply, so it is destroyed after it.
    RedConCurl red;
    std::unique_ptr<QNetworkReply> respuesta(red.get(pedido));
    auto *curl = qobject_cast<RespuestaCurl *>(respuesta.get());
    QVERIFY(curl);
    // Starts at -1 to tell a signal that never came from one that found zero bytes waiting.
    qint64 esperandoALaCabecera = -1;
    qint64 tomados = 0;
    QCryptographicHash suma(QCryptographicHash::Sha256);
    connect(curl, &QNetworkReply::metaDataChanged, this, [&] {
        esperandoALaCabecera = curl->bytesAvailable();
        // The sink is set inside the head's signal, before any body is delivered; it hashes and
        // counts each piece.
        curl->volcarEn([&](const char *datos, qint64 n) {
            suma.addData(QByteArrayView(datos, n));
            tomados += n;
            return true;
        });
    });
    QVERIFY(esperarA([&] { return curl->isFinished(); }));
    QCOMPARE(curl->error(), QNetworkReply::NoError);
    QCOMPARE(esperandoALaCabecera, qint64(0));
    // All 8 MiB went through the sink, and the last check finds none left in the reply's buffer.
    QCOMPARE(tomados, largo);
    QCOMPARE(suma.result().toHex(), sha);
    QCOMPARE(curl->bytesAvailable(), qint64(0));
}

void PruebaTransporte::bajadaCortadaSigueDondeQuedo_data()
{
    QTest::addColumn<qint64>("largo");
    QTest::addColumn<qint64>("corte");
    // The first row has 2 MiB left to fetch. The second resumes from offset 1, the smallest that
    // is not a fresh start, with 1048578 bytes to go.
    QTest::newRow("un corte a mitad") << 3 * MiB << MiB;
    QTest::newRow("un corte tras el primer byte") << MiB + 3 << qint64(1);
}

void PruebaTransporte::bajadaCortadaSigueDondeQuedo()
{
    QFETCH(qint64, largo);
    QFETCH(qint64, corte);
    QByteArray sha;
    // The cut is part of the name, so the two rows use different files.
    const QString ruta = enElServidor(QStringLiteral("cortada-%1.bin").arg(corte), largo, &sha);
    QVERIFY(!ruta.isEmpty());
    m_entorno.servidor->cortarArchivo(corte, 1);
    const QString copia = rutaLocal(QStringLiteral("cortada-%1.copia").arg(corte));
    esperarTarea(m_entorno.docs->bajarA(ruta, copia), std::chrono::seconds(30));
    QCOMPARE(QFileInfo(copia).size(), largo);
    // The size alone would not reveal a piece written at the wrong offset.
    QCOMPARE(sha256DeArchivo(copia), sha);
    const QList<RedEspia::Visto> pedidos = m_entorno.red.vistos("GET", u"/api/docs/archivo"_s);
    QCOMPARE(pedidos.size(), 2);
    QVERIFY(pedidos.at(0).porCurl && pedidos.at(1).porCurl);
    const QMap<QString, QString> vistos = m_entorno.servidor->ultimosEncabezados(u"/api/docs/archivo"_s);
    // These are the headers of the second request, the resumed one: "bytes=1048576-" in the first
    // row, "bytes=1-" in the second.
    QCOMPARE(vistos.value(u"range"_s), u"bytes=%1-"_s.arg(corte));
    // The offset counts bytes of the file itself, which would not hold if the body came
    // compressed.
    QCOMPARE(vistos.value(u"accept-encoding"_s), u"identity"_s);
}

void PruebaTransporte::proxyComoQt_data()
{
    QTest::addColumn<QNetworkProxy>("delManejador");
    QTest::addColumn<QUrl>("url");
    // An empty value means that no proxy serves the address, which is not the same as NoProxy, a
    // direct connection.
    QTest::addColumn<std::optional<QNetworkProxy>>("esperado");
    // The only row with a user, so the comparison of users has something to tell apart.
    const QNetworkProxy http(QNetworkProxy::HttpProxy, u"127.0.0.1"_s, 3128, u"ana"_s, u"clave"_s);
    const QNetworkProxy cache(QNetworkProxy::HttpCachingProxy, u"127.0.0.1"_s, 3129);
    const QNetworkProxy socks(QNetworkProxy::Socks5Proxy, u"127.0.0.1"_s, 1080);
    const QNetworkProxy ninguno(QNetworkProxy::NoProxy);
    const QUrl plana(u"http://127.0.0.1:8091/api/docs/archivo"_s);
    const QUrl segura(u"https://127.0.0.1:8091/api/docs/archivo"_s);
    using Elegido = std::optional<QNetworkProxy>;
    QTest::newRow("ninguno") << ninguno << plana << Elegido(ninguno);
    QTest::newRow("http") << http << segura << Elegido(http);
    QTest::newRow("socks") << socks << plana << Elegido(socks);
    QTest::newRow("caché con http") << cache << plana << Elegido(cache);
    // Qt takes a caching proxy for plain HTTP only, and then fails rather than go direct.
    QTest::newRow("caché con https") << cache << segura << Elegido();
}

void PruebaTransporte::proxyComoQt()
{
    QFETCH(QNetworkProxy, delManejador);
    QFETCH(QUrl, url);
    QFETCH(std::optional<QNetworkProxy>, esperado);
    RedConCurl red;
    red.setProxy(delManejador);
    // Only the choice is asked for; nothing is sent, so no proxy needs to be listening on these
    // ports.
    const std::optional<QNetworkProxy> elegido = red.proxyPara(url);
    QCOMPARE(elegido.has_value(), esperado.has_value());
    // With both sides known to agree, an empty expectation ends the row here, before either
    // optional is dereferenced.
    if (!esperado)
        return;
    QCOMPARE(elegido->type(), esperado->type());
    QCOMPARE(elegido->hostName(), esperado->hostName());
    QCOMPARE(elegido->port(), esperado->port());
    QCOMPARE(elegido->user(), esperado->user());
}
