/*
 * Compares the fake network with Qt's own on loopback, and checks how recibirRespuesta classifies
 * what arrives. For each status, a small server and RedFalsa give the same answer, and the error
 * code, status attribute and body read through QNetworkReply must match. The last test puts its
 * server on a second thread, so that an answer can arrive while the test's thread is blocked.
 */
#include "prueba_red_falsa.h"

#include "en_curso.h"
#include "red/respuesta_http.h"
#include "red_falsa.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

namespace {

// Answers every connection with one fixed status and a small JSON body, then closes it.
class ServidorDeUnEstado : public QTcpServer
{
public:
    explicit ServidorDeUnEstado(int estado) : estado_(estado)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    pedido_ += socket->readAll();
                    // Request headers may arrive in several reads, so the text is gathered until
                    // the blank line that ends them.
                    if (!pedido_.contains("\r\n\r\n"))
                        return;
                    const QByteArray cuerpo = R"({"error":"prueba"})";
                    socket->write("HTTP/1.1 " + QByteArray::number(estado_) + " Estado\r\n"
                                  "Content-Type: application/json\r\n"
                                  "Content-Length: " + QByteArray::number(cuerpo.size()) + "\r\n"
                                  "Connection: close\r\n\r\n" + cuerpo);
                    // Closes after the pending bytes are written, so the answer is not cut short.
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

private:
    int estado_;
    QByteArray pedido_;
};

// Holds every request until told to answer, on a thread of its own: it answers while the test's
// thread is busy.
class ServidorQueEspera : public QTcpServer
{
public:
    ServidorQueEspera()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                socket_ = socket;
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    pedido_ += socket->readAll();
                    if (pedido_.contains("\r\n\r\n"))
                        recibido_ = true;
                });
            }
        });
    }
    bool recibido() const { return recibido_; }
    // Must run on the server's thread, since a socket may not be used from another one, and after
    // recibido() is true, because socket_ is set when the connection arrives.
    void contestar()
    {
        socket_->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\n"
                       "Connection: close\r\n\r\n{}");
        socket_->disconnectFromHost();
    }

private:
    QPointer<QTcpSocket> socket_;
    QByteArray pedido_;
    // Written on the server's thread and polled from the test's, hence atomic.
    std::atomic<bool> recibido_ = false;
};

struct Resultado
{
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    // Kept as a QVariant so that a missing status differs from a status of 0, and the comparison
    // covers the type too.
    QVariant estado;
    QByteArray cuerpo;
};

// Fetches one URL and waits up to 5 s, reporting TimeoutError itself if nothing comes.
// isFinished() is asked first because the spy would miss a signal emitted before it existed, and
// the wait would then run out.
Resultado pedir(QNetworkAccessManager &red, const QUrl &url)
{
    std::unique_ptr<QNetworkReply> reply(red.get(QNetworkRequest(url)));
    QSignalSpy fin(reply.get(), &QNetworkReply::finished);
    if (!reply->isFinished() && !fin.wait(5000))
        return {QNetworkReply::TimeoutError, {}, {}};
    return {reply->error(), reply->attribute(QNetworkRequest::HttpStatusCodeAttribute), reply->readAll()};
}

} // namespace

void PruebaRedFalsa::comoQt_data()
{
    QTest::addColumn<int>("estado");
    // Mixes statuses that Qt maps to an error of their own, such as 404, with ones that fall into
    // a general group, such as 418, plus 200 for success.
    for (const int estado : {200, 400, 401, 403, 404, 405, 407, 409, 410, 418, 422, 429, 500, 501, 502, 503})
        QTest::addRow("%d", estado) << estado;
}

void PruebaRedFalsa::comoQt()
{
    QFETCH(int, estado);
    ServidorDeUnEstado servidor(estado);
    QVERIFY(servidor.listen(QHostAddress::LocalHost));
    QUrl url(QStringLiteral("http://127.0.0.1/cosa"));
    url.setPort(servidor.serverPort());

    QNetworkAccessManager real;
    const Resultado deQt = pedir(real, url);
    // Makes sure there is a real answer to compare with; otherwise a failed fetch would become the
    // reference.
    QVERIFY(deQt.error != QNetworkReply::TimeoutError);
    QCOMPARE(deQt.estado.toInt(), estado);

    RedFalsa falsa([estado](const PedidoFalso &) {
        return Contestacion::crudo(estado, R"({"error":"prueba"})", "application/json");
    });
    const Resultado deLaFalsa = pedir(falsa, url);
    QCOMPARE(deLaFalsa.error, deQt.error);
    QCOMPARE(deLaFalsa.estado, deQt.estado);
    QCOMPARE(deLaFalsa.cuerpo, deQt.cuerpo);

    // Both are complete answers to the one road that reads replies.
    for (QNetworkAccessManager *red : {&real, static_cast<QNetworkAccessManager *>(&falsa)}) {
        // The error code Qt sets for statuses from 400 up must not turn a whole answer into a
        // failed reception.
        EnCurso<Recepcion> recepcion(recibirRespuesta(red->get(QNetworkRequest(url)), std::chrono::seconds(5)));
        QVERIFY(recepcion.esperar());
        QCOMPARE(recepcion.valor().fin, Recepcion::Fin::completa);
        QCOMPARE(recepcion.valor().respuesta.estado, estado);
    }
}

// The answer came while this thread was held up past the limit (under Wine a first TLS set-up held
// the UI thread 1.7 s): it is an answer, not a time-out.
void PruebaRedFalsa::respuestaLlegadaDuranteUnaPausa()
{
    QThread hilo;
    hilo.start();
    // Created without a parent, because an object with a parent cannot be moved to another thread.
    auto *servidor = new ServidorQueEspera;
    servidor->moveToThread(&hilo);
    // Also runs when a check returns early. The server is deleted on its own thread, and wait()
    // keeps the QThread from being destroyed while running.
    const auto terminar = qScopeGuard([&] {
        QMetaObject::invokeMethod(servidor, &QObject::deleteLater);
        hilo.quit();
        hilo.wait();
    });
    quint16 puerto = 0;
    // Listening has to happen on the server's thread. The blocking call makes sure puerto, a local
    // variable, is written before it is read; 0 means that listening failed.
    QMetaObject::invokeMethod(
        servidor, [servidor, &puerto] { puerto = servidor->listen(QHostAddress::LocalHost) ? servidor->serverPort() : 0; },
        Qt::BlockingQueuedConnection);
    QVERIFY(puerto);
    QUrl url(QStringLiteral("http://127.0.0.1/api/salud"));
    url.setPort(puerto);

    QNetworkAccessManager red;
    const std::chrono::milliseconds plazo(1000);
    EnCurso<Recepcion> recepcion(recibirRespuesta(red.get(QNetworkRequest(url)), plazo));
    QTRY_VERIFY(servidor->recibido());
    QMetaObject::invokeMethod(servidor, [servidor] { servidor->contestar(); });
    // Sleeps 2000 ms against a limit of 1000 ms without running the event loop. When the loop
    // resumes, both the expired limit and the answer are waiting, and the answer must win.
    QThread::msleep(2000);

    QVERIFY(recepcion.esperar());
    QCOMPARE(recepcion.valor().fin, Recepcion::Fin::completa);
    QCOMPARE(recepcion.valor().respuesta.estado, 200);
}
