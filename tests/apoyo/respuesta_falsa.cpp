/*
 * Plays a scripted answer through the QNetworkReply interface. An answer is first scheduled on a
 * timer, and when that fires the state is filled in and the signals go out in order; aborting
 * takes the same final steps with a cancellation error. One flag marks the reply as settled, so it
 * finishes only once, whichever comes first.
 */
#include "respuesta_falsa.h"

#include "red/error_de_estado.h"

#include <cstring>

RespuestaFalsa::RespuestaFalsa(const QNetworkRequest &pedido, QNetworkAccessManager::Operation operacion,
                               const QByteArray &verbo, QObject *parent)
    : QNetworkReply(parent)
{
    setRequest(pedido);
    setUrl(pedido.url());
    setOperation(operacion);
    if (operacion == QNetworkAccessManager::CustomOperation)
        setAttribute(QNetworkRequest::CustomVerbAttribute, verbo);
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    demora_.setSingleShot(true);
}

void RespuestaFalsa::contestar(const Contestacion &contestacion)
{
    if (contestada_)
        return;
    // Drops an answer still waiting for its delay, so the latest call wins and only one handler is
    // connected.
    demora_.disconnect();
    connect(&demora_, &QTimer::timeout, this, [this, contestacion] { terminar(contestacion); });
    // Never inside createRequest: a real reply always finishes later.
    demora_.start(std::max(contestacion.demora, std::chrono::milliseconds(0)));
}

void RespuestaFalsa::terminar(const Contestacion &contestacion)
{
    if (contestada_)
        return;
    // Set before any signal, so a slot that calls abort or contestar in response has no effect.
    contestada_ = true;
    if (contestacion.tipo == Contestacion::Tipo::fallaDeRed) {
        setError(contestacion.error, QStringLiteral("falla de red simulada"));
        Q_EMIT errorOccurred(contestacion.error);
        setFinished(true);
        Q_EMIT finished();
        return;
    }
    setAttribute(QNetworkRequest::HttpStatusCodeAttribute, contestacion.estado);
    for (const auto &[nombre, valor] : contestacion.encabezados)
        setRawHeader(nombre, valor);
    setHeader(QNetworkRequest::ContentLengthHeader, contestacion.cuerpo.size());
    // The body is in place before the first signal, so a slot can read it at once.
    cuerpo_ = contestacion.cuerpo;
    Q_EMIT metaDataChanged();
    // An error status still delivers its body: errorOccurred comes first, then readyRead and
    // finished.
    if (contestacion.estado >= 400) {
        const NetworkError error = errorDeEstadoHttp(contestacion.estado);
        setError(error, QStringLiteral("estado %1").arg(contestacion.estado));
        Q_EMIT errorOccurred(error);
    }
    if (!cuerpo_.isEmpty())
        Q_EMIT readyRead();
    setFinished(true);
    Q_EMIT finished();
}

void RespuestaFalsa::abort()
{
    if (contestada_)
        return;
    contestada_ = true;
    demora_.stop();
    setError(OperationCanceledError, QStringLiteral("cancelada"));
    Q_EMIT errorOccurred(OperationCanceledError);
    setFinished(true);
    Q_EMIT finished();
}

qint64 RespuestaFalsa::bytesAvailable() const
{
    return cuerpo_.size() - leido_ + QNetworkReply::bytesAvailable();
}

// Returns 0 while data may still come and -1 once the reply has finished and been read to the end,
// which is how a sequential device reports its end.
qint64 RespuestaFalsa::readData(char *datos, qint64 maximo)
{
    const qint64 cuantos = std::min(maximo, qint64(cuerpo_.size()) - leido_);
    if (cuantos <= 0)
        return contestada_ && isFinished() ? -1 : 0;
    std::memcpy(datos, cuerpo_.constData() + leido_, size_t(cuantos));
    leido_ += cuantos;
    return cuantos;
}
