// The upload queue against the test server, which checks every offset: chunk boundaries, the
// empty file, a 409 half-way, too many mismatches, and resuming after the server went away.
#include "prueba_subidas.h"

#include "docs_ondrel/api/error_docs.h"
#include "docs_ondrel/servicios/diario_de_subidas.h"
#include "docs_ondrel/servicios/subidas.h"
#include "en_curso.h"
#include "red_falsa.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

// Typed qint64 so that products such as 20 * MiB are computed in 64 bits. The queue sends chunks
// of 8 MiB, which the literal offsets below spell out as 8388608.
constexpr qint64 MiB = 1024 * 1024;

// States in queue order, so one QCOMPARE against a list checks both how many uploads there are and
// how each one ended.
QList<Subida::Estado> estados(const Subidas &subidas)
{
    QList<Subida::Estado> lista;
    for (const Subida &s : subidas.todas())
        lista.append(s.estado());
    return lista;
}

// Changes the "desde" of a chunk so the server sees a misstep.
QUrl conDesde(const QUrl &url, qint64 desde)
{
    QUrlQuery consulta(url);
    // addQueryItem appends without replacing, so the old value has to go first or the URL would
    // carry "desde" twice.
    consulta.removeQueryItem(u"desde"_s);
    consulta.addQueryItem(u"desde"_s, QString::number(desde));
    QUrl otra = url;
    otra.setQuery(consulta);
    return otra;
}

// The verb matters as much as the path: a GET on the same path only asks how much the server
// holds, and must not be counted or altered as a chunk.
bool esTramo(const QByteArray &verbo, const QUrl &url)
{
    return verbo == "PUT" && url.path() == "/api/docs/subida"_L1;
}

} // namespace

void PruebaSubidas::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_local.isValid());
    QVERIFY(m_entorno.arrancar());
    // The tests name the expected "no subió" debug lines with ignoreMessage, which fails a test
    // when the announced message never comes. The category must therefore have its debug output
    // on.
    QLoggingCategory::setFilterRules(u"docs.servicios.debug=true"_s);
}

// Runs before each test, because the network spy and the server are shared by them all. The
// request hook is dropped first: the hooks capture locals of the test that installed them, and a
// leftover one would refer to variables that are gone.
void PruebaSubidas::init()
{
    m_entorno.red.alPedir({});
    m_entorno.red.olvidar();
    m_entorno.servidor->limpiarFallas();
}

void PruebaSubidas::cleanupTestCase()
{
    m_entorno.parar();
}

// Runs the event loop in rounds of about 5 ms until the queue is idle or the deadline passes. The
// result is the queue's state at the end, so an upload that finishes in the very last round still
// counts, and a queue that is idle on entry returns true at once.
bool PruebaSubidas::esperarQuieta(Subidas &subidas, int segundos)
{
    // A running event loop, not QTest::qWaitFor, which sleeps between rounds and so slows every
    // upload (the network writes a request body a few kilobytes per round).
    const QDeadlineTimer plazo(segundos * 1000);
    while (subidas.trabajando() && !plazo.hasExpired()) {
        QEventLoop vuelta;
        // The loop itself is the timer's context object, so a timer still pending when the round
        // ends dies with it.
        QTimer::singleShot(5, &vuelta, &QEventLoop::quit);
        vuelta.exec();
    }
    return !subidas.trabajando();
}

// 20 MiB is 20971520 bytes: two full chunks of 8388608 and a remainder of 4194304, starting at 0,
// 8388608 and 16777216. Offsets and body sizes are checked apart, since correct offsets alone
// would not show a chunk that was too long or too short.
void PruebaSubidas::veinteMiBEnTramos()
{
    const QString origen = rutaLocal(u"video.bin"_s);
    const QByteArray sha = crearArchivo(origen, 20 * MiB);
    Subidas subidas(m_entorno.docs.get());
    // Both spies are attached before agregar, so that signals emitted during that call are counted
    // too.
    QSignalSpy llegadas(&subidas, &Subidas::llegada);
    QSignalSpy cambios(&subidas, &Subidas::cambiado);
    subidas.agregar(m_entorno.lugar, {origen});
    QVERIFY(subidas.trabajando());
    QVERIFY(esperarQuieta(subidas));

    QCOMPARE(estados(subidas), QList<Subida::Estado>{Subida::lista});
    QCOMPARE(m_entorno.red.desdes(), QList<qint64>({0, 8388608, 16777216}));
    QList<qint64> largos;
    for (const RedEspia::Visto &v : m_entorno.red.vistos("PUT", u"/api/docs/subida"_s))
        largos.append(v.bytes);
    QCOMPARE(largos, QList<qint64>({8388608, 8388608, 4194304}));
    QCOMPARE(llegadas.count(), 1);
    QCOMPARE(llegadas.first().first().toString(), m_entorno.lugar);
    // added, sending, three chunks, done (the loop's end is one more)
    QVERIFY(cambios.count() >= 6);

    const Subida hecha = subidas.todas().first();
    QCOMPARE(hecha.recibido(), 20 * MiB);
    QCOMPARE(hecha.nombre(), u"video.bin"_s);
    // Checked before the optional is dereferenced below; QVERIFY leaves the test when it fails.
    QVERIFY(hecha.ruta().has_value());
    const QString copia = rutaLocal(u"video.copia"_s);
    // Downloading the file again and comparing hashes proves that the chunks were joined in the
    // right order with the right bytes, which the counts above cannot show.
    esperarTarea(m_entorno.docs->bajarA(*hecha.ruta(), copia), std::chrono::seconds(60));
    QCOMPARE(sha256DeArchivo(copia), sha);
}

// With no bytes to send, the queue must still make one PUT, with an empty body and both "desde"
// and "total" at 0, because that request is what creates the file on the server.
void PruebaSubidas::archivoVacio()
{
    const QString origen = rutaLocal(u"vacio.txt"_s);
    crearArchivo(origen, 0);
    Subidas subidas(m_entorno.docs.get());
    subidas.agregar(m_entorno.lugar, {origen});
    QVERIFY(esperarQuieta(subidas));
    QCOMPARE(estados(subidas), QList<Subida::Estado>{Subida::lista});
    const QList<RedEspia::Visto> tramos = m_entorno.red.vistos("PUT", u"/api/docs/subida"_s);
    QCOMPARE(tramos.size(), 1);
    QCOMPARE(tramos.first().bytes, 0);
    const QUrlQuery consulta(tramos.first().url);
    QCOMPARE(consulta.queryItemValue(u"desde"_s), u"0"_s);
    QCOMPARE(consulta.queryItemValue(u"total"_s), u"0"_s);
}

// 12 MiB goes out as 8 + 4. The second PUT leaves the client at 8388608 but is rewritten to
// 4194304, which is the offset the spy records. The server still holds 8388608 and says so in its
// 409, so the third PUT starts there and finishes the file.
void PruebaSubidas::conflictoAMitad()
{
    const QString origen = rutaLocal(u"conflicto.bin"_s);
    const QByteArray sha = crearArchivo(origen, 12 * MiB);
    int tramos = 0;
    // The && only evaluates ++tramos for chunk PUTs, so the GETs that ask for the server's count
    // do not shift the numbering.
    m_entorno.red.alPedir([&](const QByteArray &verbo, const QUrl &url) {
        // The second chunk claims the wrong offset: the server answers 409 "desfasado" with its count.
        return esTramo(verbo, url) && ++tramos == 2 ? conDesde(url, 4194304) : url;
    });
    Subidas subidas(m_entorno.docs.get());
    subidas.agregar(m_entorno.lugar, {origen});
    QVERIFY(esperarQuieta(subidas));
    QCOMPARE(estados(subidas), QList<Subida::Estado>{Subida::lista});
    QCOMPARE(m_entorno.red.desdes(), QList<qint64>({0, 4194304, 8388608}));
    const QString copia = rutaLocal(u"conflicto.copia"_s);
    esperarTarea(m_entorno.docs->bajarA(*subidas.todas().first().ruta(), copia), std::chrono::seconds(60));
    QCOMPARE(sha256DeArchivo(copia), sha);
}

// Each PUT is rewritten to start at byte 1 while the server holds 0, so no attempt can succeed.
// The file fits in one chunk, which makes the six PUTs six tries at the same bytes: the queue
// gives up at the sixth mismatch and keeps "desfasado" as the error.
void PruebaSubidas::seisDesfases()
{
    const QString origen = rutaLocal(u"desfase.bin"_s);
    crearArchivo(origen, 3 * MiB);
    m_entorno.red.alPedir([](const QByteArray &verbo, const QUrl &url) {
        return esTramo(verbo, url) ? conDesde(url, 1) : url;
    });
    Subidas subidas(m_entorno.docs.get());
    QSignalSpy llegadas(&subidas, &Subidas::llegada);
    QTest::ignoreMessage(QtDebugMsg, "Docs: no subió desfase.bin: ErrorDocs(desfasado)");
    subidas.agregar(m_entorno.lugar, {origen});
    QVERIFY(esperarQuieta(subidas));
    QCOMPARE(estados(subidas), QList<Subida::Estado>{Subida::fallo});
    QCOMPARE(subidas.todas().first().error(), u"desfasado"_s);
    QCOMPARE(m_entorno.red.vistos("PUT", u"/api/docs/subida"_s).size(), 6);
    // A failed upload must not announce an arrival, or listeners would take the folder as changed.
    QCOMPARE(llegadas.count(), 0);
}

// Stops the server once the first 8 MiB of 12 are confirmed, then retries on the same queue after
// a restart. The retry must keep the id, since the server files the partial upload under it, and
// send only the last 4 MiB.
void PruebaSubidas::reintentoTrasReiniciarElServidor()
{
    const QString origen = rutaLocal(u"corte.bin"_s);
    const QByteArray sha = crearArchivo(origen, 12 * MiB);
    Subidas subidas(m_entorno.docs.get());
    bool parado = false;
    connect(&subidas, &Subidas::cambiado, this, [&] {
        const QList<Subida> todas = subidas.todas();
        // The signal can come more than once with the same count, so the flag makes sure the
        // server is stopped a single time. The list is checked for being empty before first() is
        // used.
        if (!parado && !todas.isEmpty() && todas.first().recibido() == 8388608) {
            parado = true;
            m_entorno.servidor->parar();
        }
    });
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^Docs: no subió corte.bin: ErrorNas\\(sin_conexion, 0\\)$"_s));
    subidas.agregar(m_entorno.lugar, {origen});
    QVERIFY(esperarQuieta(subidas));
    QVERIFY(parado);
    QCOMPARE(estados(subidas), QList<Subida::Estado>{Subida::fallo});
    QCOMPARE(subidas.todas().first().error(), u"sin_conexion"_s);
    const QString id = subidas.todas().first().id();

    QVERIFY(m_entorno.reiniciar());
    // Forgets the requests of the failed attempt, so that the offsets compared below belong to the
    // retry alone.
    m_entorno.red.olvidar();
    subidas.reintentar();
    QVERIFY(esperarQuieta(subidas));
    QCOMPARE(estados(subidas), QList<Subida::Estado>{Subida::lista});
    // A successful retry also clears the error left by the failed attempt.
    QCOMPARE(subidas.todas().first().error(), QString());
    QCOMPARE(subidas.todas().first().id(), id);
    QCOMPARE(m_entorno.red.desdes(), QList<qint64>({8388608}));
    // A question about the upload under another id would be answered with some other count, so
    // those sent during the retry must carry the original one.
    for (const RedEspia::Visto &v : m_entorno.red.vistos("GET", u"/api/docs/subida"_s))
        QCOMPARE(QUrlQuery(v.url).queryItemValue(u"subida"_s), id);

    const QString copia = rutaLocal(u"corte.copia"_s);
    esperarTarea(m_entorno.docs->bajarA(*subidas.todas().first().ruta(), copia), std::chrono::seconds(60));
    QCOMPARE(sha256DeArchivo(copia), sha);
}

void PruebaSubidas::reintentoMuestraLaCuentaDelServidor()
{
    // The server got more of the file than the failed attempt heard of: the retried upload's bar
    // starts from the server's count as soon as it is known, before the next chunk is answered.
    const QString origen = rutaLocal(u"mas.bin"_s);
    crearArchivo(origen, 20 * MiB);
    Subidas subidas(m_entorno.docs.get());
    bool parado = false;
    auto conexion = connect(&subidas, &Subidas::cambiado, this, [&] {
        if (!parado && subidas.todas().first().recibido() == 8 * MiB) {
            parado = true;
            m_entorno.servidor->parar();
        }
    });
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^Docs: no subió mas.bin: "_s));
    subidas.agregar(m_entorno.lugar, {origen});
    QVERIFY(esperarQuieta(subidas));
    // The handler that stops the server belongs to the first half only; the retry below passes
    // through cambiado again.
    disconnect(conexion);
    QCOMPARE(subidas.todas().first().estado(), Subida::fallo);
    const Subida fallida = subidas.todas().first();
    QCOMPARE(fallida.recibido(), 8 * MiB);

    QVERIFY(m_entorno.reiniciar());
    // Sends the second chunk straight through the client, behind the queue's back and under the
    // same id. The server now holds 16 MiB while the queue still believes 8, which is the gap the
    // retry has to notice.
    const AvanceDeSubida otroTramo = esperarTarea(m_entorno.docs->subirTramo(
        m_entorno.lugar, fallida.nombre(), 8 * MiB, fallida.total(), fallida.id(), origen, 8 * MiB));
    QCOMPARE(otroTramo.recibido, 16 * MiB);

    QList<qint64> vistos;
    connect(&subidas, &Subidas::cambiado, this, [&] {
        const Subida s = subidas.todas().first();
        // Keeps a value only when it differs from the last one, so repeated signals with the same
        // count collapse. The expected list is then 8 MiB remembered from the failed attempt, 16
        // MiB learnt from the server and 20 MiB after the final chunk of 4.
        if (s.estado() == Subida::subiendo && (vistos.isEmpty() || vistos.last() != s.recibido()))
            vistos.append(s.recibido());
    });
    subidas.reintentar();
    QVERIFY(esperarQuieta(subidas));
    QCOMPARE(subidas.todas().first().estado(), Subida::lista);
    QCOMPARE(vistos, QList<qint64>({8 * MiB, 16 * MiB, 20 * MiB}));
}

// Files added while another is being sent wait behind it, even when they go to a different folder.
// Each finished file gives its own llegada with its own folder, so two files for the same folder
// give two signals.
void PruebaSubidas::colaEnOrdenYLlegadasPorCarpeta()
{
    const Hecho otra = esperarTarea(m_entorno.docs->carpetaNueva(m_entorno.lugar, u"Otra"_s));
    const QString carpetaOtra = otra.rutas().value(0);
    const QString a = rutaLocal(u"a.bin"_s);
    const QString b = rutaLocal(u"b.bin"_s);
    const QString c = rutaLocal(u"c.bin"_s);
    crearArchivo(a, 9 * MiB);
    crearArchivo(b, 100);
    crearArchivo(c, 200);

    Subidas subidas(m_entorno.docs.get());
    QSignalSpy llegadas(&subidas, &Subidas::llegada);
    bool agregado = false;
    connect(&subidas, &Subidas::cambiado, this, [&] {
        // While the first file is on its way, two more are added behind it.
        if (!agregado && subidas.todas().first().estado() == Subida::subiendo) {
            // Set before agregar is called: a cambiado emitted from inside that call would
            // re-enter this handler and add the two files again.
            agregado = true;
            subidas.agregar(carpetaOtra, {b, c});
        }
    });
    subidas.agregar(m_entorno.lugar, {a});
    QVERIFY(esperarQuieta(subidas));
    QCOMPARE(estados(subidas), QList<Subida::Estado>({Subida::lista, Subida::lista, Subida::lista}));
    QStringList orden;
    for (const QList<QVariant> &llegada : std::as_const(llegadas))
        orden.append(llegada.first().toString());
    QCOMPARE(orden, QStringList({m_entorno.lugar, carpetaOtra, carpetaOtra}));
    QStringList nombres;
    for (const RedEspia::Visto &v : m_entorno.red.vistos("PUT", u"/api/docs/subida"_s))
        nombres.append(QUrlQuery(v.url).queryItemValue(u"nombre"_s));
    // a.bin appears twice because its 9 MiB take two chunks, 8 + 1. Both come before b.bin, which
    // shows that files are not interleaved.
    QCOMPARE(nombres, QStringList({u"a.bin"_s, u"a.bin"_s, u"b.bin"_s, u"c.bin"_s}));
}

// A file that cannot be opened fails on its own: it keeps its place in the list with its own
// error, and the queue goes on to the next one.
void PruebaSubidas::archivoIlegible()
{
    const QString bueno = rutaLocal(u"bueno.txt"_s);
    crearArchivo(bueno, 10);
    Subidas subidas(m_entorno.docs.get());
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^Docs: no subió no-existe.txt: no se pudo abrir"_s));
    subidas.agregar(m_entorno.lugar, {rutaLocal(u"no-existe.txt"_s), bueno});
    QVERIFY(esperarQuieta(subidas));
    QCOMPARE(estados(subidas), QList<Subida::Estado>({Subida::fallo, Subida::lista}));
    QCOMPARE(subidas.todas().at(0).error(), u"no_se_pudo_leer"_s);
    QCOMPARE(subidas.todas().at(1).error(), QString());
}

void PruebaSubidas::archivoAcortadoAlSubir()
{
    // The bytes go from the file as they are sent: one that shrinks after the first chunk fails
    // the second half-way, which neither goes out short nor is tried again.
    const QString origen = rutaLocal(u"encoge.bin"_s);
    crearArchivo(origen, 20 * MiB);
    Subidas subidas(m_entorno.docs.get());
    connect(&subidas, &Subidas::cambiado, this, [&] {
        if (subidas.todas().first().recibido() == 8 * MiB) {
            // Repeated signals at this count are harmless, as resizing to the same length changes
            // nothing. Of the second chunk, bytes 8 to 16 MiB, only 2 MiB are left to read.
            QFile archivo(origen);
            // Inside the lambda a failed QVERIFY marks the test as failed but only returns from
            // the handler.
            QVERIFY(archivo.resize(10 * MiB));
        }
    });
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^Docs: no subió encoge.bin: no se pudo leer: "_s));
    subidas.agregar(m_entorno.lugar, {origen});
    QVERIFY(esperarQuieta(subidas));
    const Subida subida = subidas.todas().first();
    QCOMPARE(subida.estado(), Subida::fallo);
    QCOMPARE(subida.error(), u"no_se_pudo_leer"_s);
    QCOMPARE(m_entorno.red.desdes(), QList<qint64>({0, 8 * MiB}));
    QVERIFY(m_entorno.red.vistos("PUT", u"/api/docs/subida"_s).last().porCurl);
    // Asks the server itself: the 2 MiB that may have gone out before the read failed are not
    // counted, so a later attempt could start cleanly at the chunk boundary.
    const qint64 enElServidor = esperarTarea(
        m_entorno.docs->recibido(m_entorno.lugar, subida.nombre(), subida.total(), subida.id()));
    QCOMPARE(enElServidor, 8 * MiB);
}

// limpiar takes out finished uploads and leaves failed ones, which can still be retried, with a
// single signal for the whole operation. After cerrar, reintentar does nothing, even though a
// failed upload is there to be retried.
void PruebaSubidas::limpiar()
{
    const QString bueno = rutaLocal(u"limpio.txt"_s);
    crearArchivo(bueno, 10);
    Subidas subidas(m_entorno.docs.get());
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^Docs: no subió falta.txt: "_s));
    subidas.agregar(m_entorno.lugar, {bueno, rutaLocal(u"falta.txt"_s)});
    QVERIFY(esperarQuieta(subidas));
    // Created only once the queue is idle, so that the signals of the uploads themselves are not
    // counted.
    QSignalSpy cambios(&subidas, &Subidas::cambiado);
    subidas.limpiar();
    QCOMPARE(cambios.count(), 1);
    QCOMPARE(estados(subidas), QList<Subida::Estado>{Subida::fallo});

    subidas.cerrar();
    m_entorno.red.olvidar();
    subidas.reintentar();
    QVERIFY(esperarQuieta(subidas));
    QCOMPARE(cambios.count(), 1); // closed: no more notifications
    QVERIFY(m_entorno.red.vistos("GET", u"/api/docs/subida"_s).isEmpty()); // and nothing sent
}

// The queue must follow the server's count even when it lies behind what was already confirmed.
// PUTs start at 0, at 8388608 (refused, the server claims 4194304), at 4194304, and at 12582912,
// whose 8388608 bytes reach the total of 20971520.
void PruebaSubidas::desfasadoExacto()
{
    // A scripted server that, on the second chunk, holds only 4 MiB.
    int tramos = 0;
    RedFalsa red([&](const PedidoFalso &p) {
        const QUrlQuery q(p.url);
        if (p.verbo == "GET")
            return Contestacion::json(200, {{"recibido"_L1, 0}});
        const qint64 desde = q.queryItemValue(u"desde"_s).toLongLong();
        const qint64 total = q.queryItemValue(u"total"_s).toLongLong();
        if (++tramos == 2)
            return Contestacion::json(409, {{"error"_L1, "desfasado"_L1}, {"recibido"_L1, 4194304}});
        const qint64 fin = desde + p.cuerpo.size();
        QJsonObject respuesta{{"recibido"_L1, fin}, {"listo"_L1, fin == total}};
        // Only the chunk that completes the file gets a path in its answer, and that is the path
        // the queue reports at the end.
        if (fin == total)
            respuesta.insert("ruta"_L1, "/casa/x.bin"_L1);
        return Contestacion::json(200, respuesta);
    });
    auto nas = clienteFalso(&red);
    ClienteDocs docs(nas.get());
    const QString origen = rutaLocal(u"x.bin"_s);
    crearArchivo(origen, 20 * MiB);
    // Declared after the network, the client and the ClienteDocs it works with, so it is destroyed
    // before them.
    Subidas subidas(&docs);
    subidas.agregar(u"/casa"_s, {origen});
    QVERIFY(esperarQuieta(subidas));
    QCOMPARE(estados(subidas), QList<Subida::Estado>{Subida::lista});
    QList<qint64> desdes;
    for (const PedidoFalso &p : red.pedidosA(u"/api/docs/subida"_s)) {
        if (p.verbo == "PUT")
            desdes.append(QUrlQuery(p.url).queryItemValue(u"desde"_s).toLongLong());
    }
    QCOMPARE(desdes, QList<qint64>({0, 8388608, 4194304, 12582912}));
    const QString id = subidas.todas().first().id();
    // The id is made up of 16 lowercase hexadecimal digits, the form the journal test below also
    // uses.
    QCOMPARE(id.size(), 16);
    QVERIFY(QRegularExpression(u"^[0-9a-f]{16}$"_s).match(id).hasMatch());
    QCOMPARE(subidas.todas().first().ruta(), u"/casa/x.bin"_s);
}

// The queue outlives the ClienteDocs it was given. It must end the upload as failed with
// "sesion_vencida" and not touch the deleted client: one PUT is seen, although 12 MiB would need
// two.
void PruebaSubidas::clienteQueSeVaDejaFallida()
{
    const QString origen = rutaLocal(u"huerfana.bin"_s);
    crearArchivo(origen, 12 * MiB);
    auto *docs = new ClienteDocs(m_entorno.nas.get());
    Subidas subidas(docs);
    m_entorno.red.alPedir([docs](const QByteArray &verbo, const QUrl &url) {
        // The session ends while the first chunk is on its way.
        if (esTramo(verbo, url))
            docs->deleteLater();
        return url;
    });
    QTest::ignoreMessage(QtDebugMsg, "Docs: no subió huerfana.bin: ErrorNas(sesion_vencida, 401)");
    subidas.agregar(m_entorno.lugar, {origen});
    QVERIFY(esperarQuieta(subidas));
    QCOMPARE(estados(subidas), QList<Subida::Estado>{Subida::fallo});
    QCOMPARE(subidas.todas().first().error(), u"sesion_vencida"_s);
    QCOMPARE(m_entorno.red.vistos("PUT", u"/api/docs/subida"_s).size(), 1);
}

// Closes the queue 200 ms after the first chunk starts, well inside the 1500 ms the server takes
// to answer. The request must be cut at once, and since that chunk was never confirmed, recibido
// stays at 0.
void PruebaSubidas::cerrarCortaLoQueVa()
{
    const QString origen = rutaLocal(u"cortada.bin"_s);
    crearArchivo(origen, 20 * MiB);
    // The server takes its time with every chunk, so the first one is surely on its way.
    m_entorno.servidor->demora(1500, u"/api/docs/subida"_s);
    Subidas subidas(m_entorno.docs.get());
    bool cerrada = false;
    // Starts at -1 so that the 0 expected later can only come from the reading taken after cerrar.
    int enCursoAlCerrar = -1;
    m_entorno.red.alPedir([&](const QByteArray &verbo, const QUrl &url) {
        if (esTramo(verbo, url) && !cerrada) {
            QTimer::singleShot(200, &subidas, [&] {
                cerrada = true;
                subidas.cerrar();
                // Read in the same call as cerrar, with no event loop in between, which shows that
                // the cut does not wait for a later round.
                enCursoAlCerrar = m_entorno.red.enCurso();
            });
        }
        return url;
    });
    subidas.agregar(m_entorno.lugar, {origen});
    QTRY_VERIFY_WITH_TIMEOUT(cerrada, 10000);
    QCOMPARE(enCursoAlCerrar, 0);
    QVERIFY(esperarQuieta(subidas, 5));
    // Leaves time for a late retry or a second chunk to show itself before the requests are
    // counted.
    QTest::qWait(300);
    QCOMPARE(m_entorno.red.enCurso(), 0);
    QCOMPARE(m_entorno.red.vistos("PUT", u"/api/docs/subida"_s).size(), 1);
    QCOMPARE(subidas.todas().first().recibido(), 0);
    QCOMPARE(subidas.todas().first().error(), u"sin_terminar"_s);
}

// Two queues with the same account share one journal on disk. The first is closed after 8 MiB of
// 20 and destroyed, as if the program had ended; the second knows the upload only through the
// journal and has to finish it with the same id.
void PruebaSubidas::diarioSobreviveAlReinicio()
{
    const QString cuenta = u"cuenta-del-diario"_s;
    DiarioDeSubidas diario(cuenta);
    // A journal left by an earlier run would add entries to the ones counted here.
    QFile::remove(diario.ruta());
    const QString origen = rutaLocal(u"larga.bin"_s);
    const QByteArray sha = crearArchivo(origen, 20 * MiB);
    QString id;
    {
        // The program goes away after the first chunk.
        Subidas primera(m_entorno.docs.get(), cuenta);
        connect(&primera, &Subidas::cambiado, this, [&] {
            if (primera.todas().first().recibido() == 8 * MiB)
                primera.cerrar();
        });
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^Docs: no subió larga.bin: "_s));
        primera.agregar(m_entorno.lugar, {origen});
        QVERIFY(esperarQuieta(primera));
        id = primera.todas().first().id();
    }
    QCOMPARE(diario.leer().size(), 1);
    QCOMPARE(diario.leer().first().id, id);

    Subidas segunda(m_entorno.docs.get(), cuenta);
    segunda.restaurar();
    // restaurar only lists the upload, as failed with "sin_terminar"; nothing is sent until
    // reintentar is called.
    QCOMPARE(estados(segunda), QList<Subida::Estado>{Subida::fallo});
    const Subida restaurada = segunda.todas().first();
    QCOMPARE(restaurada.id(), id);
    QCOMPARE(restaurada.recibido(), 8 * MiB);
    QCOMPARE(restaurada.total(), 20 * MiB);
    QCOMPARE(restaurada.nombre(), u"larga.bin"_s);
    QCOMPARE(restaurada.error(), u"sin_terminar"_s);

    m_entorno.red.olvidar();
    QSignalSpy reanudadas(&segunda, &Subidas::reanudando);
    segunda.reintentar();
    QVERIFY(esperarQuieta(segunda));
    QCOMPARE(estados(segunda), QList<Subida::Estado>{Subida::lista});
    QCOMPARE(m_entorno.red.desdes(), QList<qint64>({8 * MiB, 16 * MiB}));
    QCOMPARE(reanudadas.count(), 1);
    // The second argument of reanudando is the count the upload resumes from.
    QCOMPARE(reanudadas.first().at(1).toLongLong(), 8 * MiB);
    // A finished upload leaves the journal, otherwise the next start would offer it again.
    QVERIFY(diario.leer().isEmpty());
    const QString copia = rutaLocal(u"larga.copia"_s);
    esperarTarea(m_entorno.docs->bajarA(*segunda.todas().first().ruta(), copia), std::chrono::seconds(60));
    QCOMPARE(sha256DeArchivo(copia), sha);
}

// Adding a file again resumes its unfinished upload only if the file has not changed since.
// Otherwise the server would end up with the beginning of the old content joined to the end of the
// new.
void PruebaSubidas::mismoArchivoSigueYCambiadoEmpiezaDeNuevo()
{
    const QString cuenta = u"cuenta-que-repite"_s;
    QFile::remove(DiarioDeSubidas(cuenta).ruta());
    const QString origen = rutaLocal(u"repetida.bin"_s);
    crearArchivo(origen, 12 * MiB);
    QString id;
    {
        Subidas primera(m_entorno.docs.get(), cuenta);
        connect(&primera, &Subidas::cambiado, this, [&] {
            if (primera.todas().first().recibido() == 8 * MiB)
                primera.cerrar();
        });
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^Docs: no subió repetida.bin: "_s));
        primera.agregar(m_entorno.lugar, {origen});
        QVERIFY(esperarQuieta(primera));
        id = primera.todas().first().id();
    }
    {
        // The same file, untouched, added again: the same upload, only the rest is sent.
        m_entorno.red.olvidar();
        // restaurar is not called here: agregar finds the unfinished upload in the journal by
        // itself. Of the 12 MiB, only the chunk at 8 MiB is left to send.
        Subidas otra(m_entorno.docs.get(), cuenta);
        otra.agregar(m_entorno.lugar, {origen});
        QVERIFY(esperarQuieta(otra));
        QCOMPARE(otra.todas().first().id(), id);
        QCOMPARE(estados(otra), QList<Subida::Estado>{Subida::lista});
        QCOMPARE(m_entorno.red.desdes(), QList<qint64>({8 * MiB}));
    }
    {
        // The block above completed the upload, so another one has to be interrupted before the
        // changed file can be tried.
        Subidas primera(m_entorno.docs.get(), cuenta);
        connect(&primera, &Subidas::cambiado, this, [&] {
            if (primera.todas().first().recibido() == 8 * MiB)
                primera.cerrar();
        });
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^Docs: no subió repetida.bin: "_s));
        primera.agregar(m_entorno.lugar, {origen});
        QVERIFY(esperarQuieta(primera));
        id = primera.todas().first().id();
    }
    // The file changes (same size, a later change time): it starts over with a new id.
    QFile archivo(origen);
    // ReadWrite keeps the existing content, so writing four bytes leaves the size as it was.
    // WriteOnly alone would truncate the file, and the size would then give the change away.
    QVERIFY(archivo.open(QIODevice::ReadWrite));
    archivo.write("otro");
    // setFileTime needs an open file, so it has to come before close.
    archivo.setFileTime(QDateTime::currentDateTimeUtc().addSecs(60), QFileDevice::FileModificationTime);
    archivo.close();
    m_entorno.red.olvidar();
    Subidas otra(m_entorno.docs.get(), cuenta);
    otra.agregar(m_entorno.lugar, {origen});
    QVERIFY(esperarQuieta(otra));
    QVERIFY(otra.todas().first().id() != id);
    QCOMPARE(estados(otra), QList<Subida::Estado>{Subida::lista});
    QCOMPARE(m_entorno.red.desdes(), QList<qint64>({0, 8 * MiB}));
    // The entry of the abandoned upload must be gone too, not just that of the new one.
    QVERIFY(DiarioDeSubidas(cuenta).leer().isEmpty());
}

void PruebaSubidas::descartarBorraDelDiario()
{
    const QString cuenta = u"cuenta-que-descarta"_s;
    DiarioDeSubidas diario(cuenta);
    QFile::remove(diario.ruta());
    // Written straight into the journal, for a file this test never creates: restaurar lists the
    // entry without needing the file. The last field, 50, comes back as recibido().
    diario.guardar({rutaLocal(u"vieja.bin"_s), 100, 1, m_entorno.lugar, u"vieja.bin"_s, u"0123456789abcdef"_s, 50});
    Subidas subidas(m_entorno.docs.get(), cuenta);
    subidas.restaurar();
    QCOMPARE(subidas.todas().size(), 1);
    QCOMPARE(subidas.todas().first().recibido(), 50);
    QSignalSpy cambios(&subidas, &Subidas::cambiado);
    subidas.descartar(u"0123456789abcdef"_s);
    QCOMPARE(cambios.count(), 1);
    QVERIFY(subidas.todas().isEmpty());
    QVERIFY(diario.leer().isEmpty());
    // Once its last entry is discarded the journal file itself is removed, not left behind empty.
    QVERIFY(!QFile::exists(diario.ruta()));
}
