/*
 * Drives the chunked upload endpoint over HTTP and checks both the replies and what ends up on
 * disk. Each test builds its own Banco. A GET on the upload path asks how much has arrived, and a
 * PUT on the same path with an offset delivers the next chunk; subida() builds that path and
 * enviar() sends the PUT. In the replies, recibido is the offset to go on from, and listo with
 * ruta tells that the file is complete and where it was put.
 */
#include "prueba_subida.h"

#include "banco.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QTest>

using namespace prueba;

namespace {
// Eight MiB, 8388608 bytes. A PUT of this size is accepted, while the 9 MiB one in errores_data is
// answered with 413.
constexpr qint64 tramo = 8 * 1024 * 1024;

// The seed is fixed so that a failing run can be repeated with the same generated words.
QByteArray azar(qint64 largo)
{
    QByteArray datos(largo, Qt::Uninitialized);
    QRandomGenerator generador(7);
    // fillRange counts 32-bit words, not bytes, hence the division by four; the plain size would
    // write far past the end.
    generador.fillRange(reinterpret_cast<quint32 *>(datos.data()), datos.size() / 4);
    return datos;
}

// A negative offset leaves desde out, which is the form of the status query and of the "sin desde"
// row. Zero is a real offset and is written as "&desde=0".
QString subida(const QString &carpeta, const QString &nombre, qint64 total, const QString &id, qint64 desde = -1)
{
    QString q = Banco::consulta({{"carpeta", carpeta}, {"nombre", nombre}, {"total", QString::number(total)}, {"subida", id}});
    if (desde >= 0)
        q += QStringLiteral("&desde=%1").arg(desde);
    return QStringLiteral("/api/docs/subida") + q;
}

Respuesta enviar(Banco &banco, const QString &acceso, const QString &camino, const QByteArray &bytes,
                 const httplib::Headers &extra = {})
{
    // A null array is replaced by an empty one that is not null, so that a chunk of zero bytes is
    // still passed on as a body.
    return banco.pedir("PUT", camino, bytes.isNull() ? QByteArray("") : bytes, acceso, extra, "application/octet-stream");
}
} // namespace

// 20 MiB is 20971520 bytes, which makes two full chunks and a last one of 4 MiB.
void PruebaSubida::veinteMegasEnTresTramos()
{
    Banco banco;
    const QString beto = banco.entrar(demo::usuarioBeto, demo::claveBeto);
    const QByteArray datos = azar(20 * 1024 * 1024);
    const QString id = QStringLiteral("a1b2c3d4e5f60718");
    Respuesta r = banco.pedir("GET", subida("/homes/beto", "grande.bin", datos.size(), id), {}, beto);
    QCOMPARE(r.estado, 200);
    QCOMPARE(r.objeto().value("recibido").toInt(), 0);
    QList<qint64> desdes;
    for (qint64 desde = 0; desde < datos.size(); desde += tramo) {
        desdes.append(desde);
        // mid() stops at the end of the data, so the chunk at 16777216 carries the remaining
        // 4194304 bytes without a special case.
        r = enviar(banco, beto, subida("/homes/beto", "grande.bin", datos.size(), id, desde), datos.mid(desde, tramo));
        QCOMPARE(r.estado, 200);
        // Expected in turn: 8388608, 16777216 and 20971520. Without qMin the last would be
        // 25165824, more than the file holds.
        QCOMPARE(qint64(r.objeto().value("recibido").toDouble()), qMin<qint64>(desde + tramo, datos.size()));
    }
    QCOMPARE(desdes, (QList<qint64>{0, 8388608, 16777216}));
    // r still holds the reply to the last PUT, the one that completed the file.
    QCOMPARE(r.objeto().value("listo"), QJsonValue(true));
    QCOMPARE(r.objeto().value("ruta").toString(), QStringLiteral("/homes/beto/grande.bin"));

    const Respuesta bajada = banco.pedir("GET", "/api/docs/archivo" + Banco::consulta({{"ruta", "/homes/beto/grande.bin"}}), {}, beto);
    QCOMPARE(bajada.estado, 200);
    // Equal digests show that the three chunks were joined in order, with nothing lost or written
    // twice.
    QCOMPARE(QCryptographicHash::hash(bajada.cuerpo, QCryptographicHash::Sha256),
             QCryptographicHash::hash(datos, QCryptographicHash::Sha256));
    // Asked again, a finished upload says so.
    r = banco.pedir("GET", subida("/homes/beto", "grande.bin", datos.size(), id), {}, beto);
    QCOMPARE(r.objeto().value("listo"), QJsonValue(true));
    QCOMPARE(qint64(r.objeto().value("recibido").toDouble()), qint64(datos.size()));
}

// With 1000 of 3000 bytes in place, 1000 is the one offset the server takes. A refusal reports
// that number, so a client can resume from it.
void PruebaSubida::desfasado()
{
    Banco banco;
    const QString beto = banco.entrar(demo::usuarioBeto, demo::claveBeto);
    const QByteArray datos = azar(3000);
    const QString id = QStringLiteral("desfase");
    QCOMPARE(enviar(banco, beto, subida("/Familia", "d.bin", 3000, id, 0), datos.left(1000)).estado, 200);

    // Offset 0 repeats the accepted chunk, 500 overlaps it and 2000 leaves a gap. The count
    // staying at 1000 shows that no refused bytes were added.
    for (qint64 desde : {0, 500, 2000}) {
        const Respuesta r = enviar(banco, beto, subida("/Familia", "d.bin", 3000, id, desde), datos.mid(desde, 1000));
        QCOMPARE(r.estado, 409);
        QCOMPARE(r.error(), QStringLiteral("desfasado"));
        QCOMPARE(r.objeto().value("recibido").toInt(), 1000);
    }
    // The offset is right but the body has 2005 bytes where 2000 are left, so the answer is a 400
    // about the chunk and not the 409 about the offset.
    Respuesta r = enviar(banco, beto, subida("/Familia", "d.bin", 3000, id, 1000), datos.mid(1000) + "extra");
    QCOMPARE(r.estado, 400);
    QCOMPARE(r.error(), QStringLiteral("tramo_invalido"));
    // The same offset is accepted right after the oversized chunk, which therefore did not advance
    // the upload.
    r = enviar(banco, beto, subida("/Familia", "d.bin", 3000, id, 1000), datos.mid(1000));
    QCOMPARE(r.objeto().value("listo"), QJsonValue(true));
    QFile f(banco.enDisco("/Familia/d.bin"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), datos);
}

// The upload is cut after its first chunk by a server restart, and must go on from there with the
// same id, folder, name and total.
void PruebaSubida::siguePuesDeReiniciar()
{
    Banco banco;
    QString beto = banco.entrar(demo::usuarioBeto, demo::claveBeto);
    const QByteArray datos = azar(tramo + 1234);
    const QString id = QStringLiteral("reinicio");
    QCOMPARE(enviar(banco, beto, subida("/homes/beto", "r.bin", datos.size(), id, 0), datos.left(tramo)).estado, 200);
    banco.reiniciar();
    // A new sign-in keeps the result from depending on whether the old access token outlives the
    // restart.
    beto = banco.entrar(demo::usuarioBeto, demo::claveBeto);
    Respuesta r = banco.pedir("GET", subida("/homes/beto", "r.bin", datos.size(), id), {}, beto);
    // 8388608 of 8389842 bytes are remembered, so a final PUT of 1234 bytes completes the file.
    QCOMPARE(qint64(r.objeto().value("recibido").toDouble()), tramo);
    // Another file under the same id is another upload.
    r = banco.pedir("GET", subida("/homes/beto", "otro.bin", datos.size(), id), {}, beto);
    QCOMPARE(r.objeto().value("recibido").toInt(), 0);
    r = enviar(banco, beto, subida("/homes/beto", "r.bin", datos.size(), id, tramo), datos.mid(tramo));
    QCOMPARE(r.objeto().value("listo"), QJsonValue(true));
    QFile f(banco.enDisco("/homes/beto/r.bin"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), datos);
}

// With a total of 0 there is nothing to send, yet one empty PUT at offset 0 is made and its reply
// carries listo. The accented name also has to come through the query, the JSON reply and the disk
// path unchanged.
void PruebaSubida::archivoVacio()
{
    Banco banco;
    const QString beto = banco.entrar(demo::usuarioBeto, demo::claveBeto);
    QCOMPARE(banco.pedir("GET", subida("/homes/beto", "vacío.txt", 0, "v"), {}, beto).objeto().value("recibido").toInt(), 0);
    const Respuesta r = enviar(banco, beto, subida("/homes/beto", "vacío.txt", 0, "v", 0), QByteArray(""));
    QCOMPARE(r.estado, 200);
    QCOMPARE(r.objeto().value("listo"), QJsonValue(true));
    QCOMPARE(r.objeto().value("ruta").toString(), QStringLiteral("/homes/beto/vacío.txt"));
    QCOMPARE(QFileInfo(banco.enDisco("/homes/beto/vacío.txt")).size(), 0);
}

// Counts on the demo data already holding /Familia/Gastos.csv: the first upload of that name
// becomes "(2)" and the second "(3)", and the existing file keeps its name.
void PruebaSubida::nombreOcupado()
{
    Banco banco;
    const QString beto = banco.entrar(demo::usuarioBeto, demo::claveBeto);
    int id = 0;
    for (const char *esperada : {"/Familia/Gastos (2).csv", "/Familia/Gastos (3).csv"}) {
        // Each round takes a new id, since the same id, folder, name and total would denote the
        // upload already finished. The body is exactly the 4 bytes declared, so one PUT completes
        // it.
        const Respuesta r = enviar(banco, beto, subida("/Familia", "Gastos.csv", 4, QString::number(++id), 0), "a,b\n");
        QCOMPARE(r.objeto().value("ruta").toString(), QString::fromUtf8(esperada));
    }
    QVERIFY(QFileInfo::exists(banco.enDisco("/Familia/Gastos.csv")));
}

// Repeats a PUT as a client would after losing the reply. The total of 20 with chunks of 10 keeps
// the upload open, so a chunk counted twice would show.
void PruebaSubida::tramoRepetidoConLaMismaLlave()
{
    Banco banco;
    const QString beto = banco.entrar(demo::usuarioBeto, demo::claveBeto);
    const httplib::Headers llave{{"Vantic-Una-Vez", "0123456789abcdef0123456789abcdef"}};
    const QString camino = subida("/homes/beto", "k.bin", 20, "llave", 0);
    const Respuesta primera = enviar(banco, beto, camino, QByteArray(10, 'k'), llave);
    QCOMPARE(primera.estado, 200);
    const Respuesta repetida = enviar(banco, beto, camino, QByteArray(10, 'k'), llave);
    QCOMPARE(repetida.estado, 200);
    // The first reply comes back byte for byte. Judged by its offset alone, the repeat would have
    // been a 409, as happens below without the key.
    QCOMPARE(repetida.cuerpo, primera.cuerpo);
    // Without the key the same chunk is out of step: the bytes went in once.
    const Respuesta sinLlave = enviar(banco, beto, camino, QByteArray(10, 'k'));
    QCOMPARE(sinLlave.estado, 409);
    QCOMPARE(sinLlave.objeto().value("recibido").toInt(), 10);
}

// Each row gives the user, the method, the path, the body length for a PUT, and the status and
// error code expected.
void PruebaSubida::errores_data()
{
    QTest::addColumn<QString>("quien");
    QTest::addColumn<QString>("metodo");
    QTest::addColumn<QString>("camino");
    QTest::addColumn<qint64>("largo");
    QTest::addColumn<int>("estado");
    QTest::addColumn<QString>("error");
    QTest::newRow("nombre con barra") << "beto" << "GET" << subida("/homes/beto", "a/b", 1, "x") << qint64(0) << 400 << "ruta_invalida";
    QTest::newRow("nombre oculto") << "beto" << "GET" << subida("/homes/beto", ".x", 1, "x") << qint64(0) << 400 << "ruta_invalida";
    QTest::newRow("carpeta ajena") << "beto" << "GET" << subida("/homes/ana", "a", 1, "x") << qint64(0) << 403 << "no_permitido";
    QTest::newRow("escapando") << "beto" << "GET" << subida("/homes/beto/..", "a", 1, "x") << qint64(0) << 400 << "ruta_invalida";
    QTest::newRow("invitada") << "caro" << "GET" << subida("/Familia", "a", 1, "x") << qint64(0) << 403 << "no_permitido";
    QTest::newRow("id malo") << "beto" << "GET" << subida("/homes/beto", "a", 1, "../x") << qint64(0) << 400 << "falta_dato";
    QTest::newRow("total negativo") << "beto" << "GET" << subida("/homes/beto", "a", -1, "x") << qint64(0) << 400 << "numero_invalido";
    // This total is beyond the range of qint64, the type subida() takes, so the path is written by
    // hand. The next row does the same because subida() always adds a total.
    QTest::newRow("total enorme") << "beto" << "GET"
        << QStringLiteral("/api/docs/subida?carpeta=%2Fhomes%2Fbeto&nombre=a&total=99999999999999999999999&subida=x")
        << qint64(0) << 400 << "numero_invalido";
    QTest::newRow("sin total") << "beto" << "GET" << QStringLiteral("/api/docs/subida?carpeta=%2Fhomes%2Fbeto&nombre=a&subida=x")
                               << qint64(0) << 400 << "falta_dato";
    QTest::newRow("sin sesión") << "" << "GET" << subida("/homes/beto", "a", 1, "x") << qint64(0) << 401 << "sesion_vencida";
    QTest::newRow("sin desde") << "beto" << "PUT" << subida("/homes/beto", "a", 10, "x") << qint64(10) << 400 << "falta_dato";
    // The 9437184 bytes sent are fewer than the 20000000 declared, so the refusal concerns the
    // size of one request and not that of the file.
    QTest::newRow("tramo demasiado grande") << "beto" << "PUT" << subida("/homes/beto", "a", 20000000, "x", 0)
                                            << qint64(9 * 1024 * 1024) << 413 << "pedido_grande";
    // 2^49 bytes, 512 TiB, is a valid number and so gets past the check that stops the two totals
    // above. The lack of space is reported on the query, before a byte is sent.
    QTest::newRow("no cabe") << "beto" << "GET" << subida("/homes/beto", "a", qint64(1) << 49, "x") << qint64(0) << 507
                             << "sin_espacio";
}

void PruebaSubida::errores()
{
    QFETCH(QString, quien);
    QFETCH(QString, metodo);
    QFETCH(QString, camino);
    QFETCH(qint64, largo);
    QFETCH(int, estado);
    QFETCH(QString, error);
    Banco banco;
    // An empty user signs nobody in and leaves the token empty, which is what the 401 row needs.
    const QString acceso = quien == QLatin1String("beto")   ? banco.entrar(demo::usuarioBeto, demo::claveBeto)
                           : quien == QLatin1String("caro") ? banco.entrar(demo::usuarioCaro, demo::claveCaro)
                                                            : QString();
    const Respuesta r = metodo == QLatin1String("GET") ? banco.pedir("GET", camino, {}, acceso)
                                                       : enviar(banco, acceso, camino, QByteArray(largo, 'x'));
    QCOMPARE(r.estado, estado);
    QCOMPARE(r.error(), error);
    // After the refusal the server must still answer an ordinary request.
    QCOMPARE(banco.pedir("GET", "/api/salud").estado, 200);
}
