#include "red/respuesta_http.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QScopeGuard>
#include <QSharedPointer>
#include <QStringDecoder>
#include <QTimer>

#include <coroutine>
#include <memory>

QByteArray RespuestaHttp::encabezado(const QByteArray &nombre) const
{
    for (const auto &[clave, valor] : encabezados) {
        if (clave.compare(nombre, Qt::CaseInsensitive) == 0)
            return valor;
    }
    return {};
}

std::optional<QJsonValue> jsonDelCuerpo(const QByteArray &cuerpo)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString texto = utf8(cuerpo);
    if (utf8.hasError())
        return std::nullopt;
    // Wrapped in an array so that any JSON value parses, not only objects and arrays.
    QJsonParseError error;
    const QJsonDocument documento =
        QJsonDocument::fromJson(QByteArray("[") + texto.toUtf8() + QByteArray("]"), &error);
    if (error.error != QJsonParseError::NoError || documento.array().size() != 1)
        return std::nullopt;
    return documento.array().at(0);
}

namespace {
// Whether a reply that carries an HTTP status holds the whole answer. Qt's error code is not a
// status table (400 and 418 come as ProtocolInvalidOperationError, 407 as
// ProxyAuthenticationRequiredError): only a connection lost after the status line (codes below
// 100) leaves the answer incomplete.
bool respuestaEntera(QNetworkReply::NetworkError error)
{
    const int codigo = int(error);
    return codigo == 0 || codigo >= 100;
}

// Waits until the reply finishes or is destroyed (its access manager went away). After a
// destruction the coroutine resumes from the event loop, once the objects being torn down are gone.
class FinDeRespuesta
{
public:
    explicit FinDeRespuesta(QNetworkReply *reply) : reply_(reply) {}

    bool await_ready() const noexcept { return !reply_ || reply_->isFinished(); }

    void await_suspend(std::coroutine_handle<> seguir)
    {
        fin_ = QObject::connect(reply_, &QNetworkReply::finished, [this, seguir] {
            desconectar();
            seguir.resume();
        });
        destruida_ = QObject::connect(reply_, &QObject::destroyed, [this, seguir] {
            desconectar();
            QMetaObject::invokeMethod(QCoreApplication::instance(), [seguir] { seguir.resume(); },
                                      Qt::QueuedConnection);
        });
    }

    void await_resume() const noexcept {}

private:
    void desconectar()
    {
        QObject::disconnect(fin_);
        QObject::disconnect(destruida_);
    }

    QPointer<QNetworkReply> reply_;
    QMetaObject::Connection fin_;
    QMetaObject::Connection destruida_;
};
} // namespace

QCoro::Task<Recepcion> recibirRespuesta(QNetworkReply *reply, std::chrono::milliseconds plazo)
{
    Recepcion recepcion;
    QPointer<QNetworkReply> vigilada(reply);
    const auto soltar = qScopeGuard([&vigilada] {
        if (vigilada)
            vigilada->deleteLater();
    });
    if (!reply)
        co_return recepcion;

    const auto vencio = std::make_shared<bool>(false);
    QTimer limite;
    limite.setSingleShot(true);
    // The time-out is judged after the events already waiting: an answer that came while this
    // thread was held up past the limit (a first TLS set-up, a slow disk) is an answer. Queued also
    // because the timer lives in this coroutine's frame, which may be gone by the time an abort
    // made inside the timer's own signal would return.
    QObject::connect(&limite, &QTimer::timeout, reply, [vencio, reply] {
        QMetaObject::invokeMethod(
            reply,
            [vencio, reply] {
                if (reply->isFinished())
                    return;
                *vencio = true;
                reply->abort();
            },
            Qt::QueuedConnection);
    });
    if (!reply->isFinished()) {
        limite.start(plazo);
        co_await FinDeRespuesta(reply);
        limite.stop();
    }

    if (*vencio) {
        recepcion.fin = Recepcion::Fin::plazoVencido;
        co_return recepcion;
    }
    if (!vigilada)
        co_return recepcion; // sinRed: its access manager is gone
    if (reply->error() == QNetworkReply::OperationCanceledError) {
        recepcion.fin = Recepcion::Fin::cortada;
        co_return recepcion;
    }
    const QVariant estado = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!estado.isValid() || !respuestaEntera(reply->error())) {
        recepcion.fin = Recepcion::Fin::sinRed;
        co_return recepcion;
    }
    recepcion.fin = Recepcion::Fin::completa;
    recepcion.respuesta.estado = estado.toInt();
    recepcion.respuesta.encabezados = reply->rawHeaderPairs();
    // A body that Qt wrote into a block of its own (the request asked for one) stays there for
    // the request's owner: copying megabytes here would hold up the UI thread.
    const bool enBloque = reply->request().attribute(QNetworkRequest::MaximumDownloadBufferSizeAttribute).isValid()
                          && reply->attribute(QNetworkRequest::DownloadBufferAttribute).value<QSharedPointer<char>>();
    if (!enBloque)
        recepcion.respuesta.cuerpo = reply->readAll();
    co_return recepcion;
}
