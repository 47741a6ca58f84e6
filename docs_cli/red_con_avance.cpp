/*
 * Follows requests from creation to end, to count those on their way, report the bytes they move
 * and keep how uploads fared. createRequest() puts the reply in a set and connects handlers chosen
 * by its path; terminado() takes it out and announces when the set becomes empty. The outcome of
 * an upload's latest request is stored under the upload's id, for callers to look up after the
 * reply is gone. Cutting is permanent: later requests are aborted as well.
 */
#include "red_con_avance.h"

#include <QJsonObject>
#include <QTimer>
#include <QNetworkReply>
#include <QUrlQuery>

RedConAvance::~RedConAvance()
{
    // The base class deletes the replies nobody deleted yet after this object's members are
    // gone: none of them may call back into it then.
    for (QNetworkReply *respuesta : findChildren<QNetworkReply *>())
        disconnect(respuesta, nullptr, this, nullptr);
}

QNetworkReply *RedConAvance::createRequest(Operation operacion, const QNetworkRequest &pedido,
                                           QIODevice *datos)
{
    QNetworkReply *respuesta = RedConCurl::createRequest(operacion, pedido, datos);
    m_enCurso.insert(respuesta);
    if (m_cortada)
        QTimer::singleShot(0, respuesta, &QNetworkReply::abort);
    // Both the end and the destruction of a reply lead to terminado(), since one deleted before
    // finishing would otherwise stay counted. The second call finds it already removed and does
    // nothing.
    connect(respuesta, &QNetworkReply::finished, this, [this, respuesta] { terminado(respuesta); });
    connect(respuesta, &QObject::destroyed, this, [this](QObject *cual) { terminado(cual); });
    const QUrl direccion = pedido.url();
    const QUrlQuery consulta(direccion);
    const QString camino = direccion.path();
    if (operacion == GetOperation && camino.endsWith(QLatin1String("/api/docs/archivo"))) {
        const QString ruta = consulta.queryItemValue(QStringLiteral("ruta"), QUrl::FullyDecoded);
        connect(respuesta, &QNetworkReply::downloadProgress, this,
                [this, ruta](qint64 recibidos, qint64 total) { Q_EMIT bajando(ruta, recibidos, total); });
    } else if (camino.endsWith(QLatin1String("/api/docs/subida"))) {
        const QString subida = consulta.queryItemValue(QStringLiteral("subida"), QUrl::FullyDecoded);
        // Connected before the client waits for the answer, so the body is still there to read.
        connect(respuesta, &QNetworkReply::finished, this,
                [this, subida, respuesta] { anotarSubida(subida, respuesta); });
        // uploadProgress counts within this request, so `desde` travels along: a chunk that starts
        // at byte 4096 with 100 bytes sent stands for 4196 bytes of the file.
        if (operacion == PutOperation) {
            const qint64 desde = consulta.queryItemValue(QStringLiteral("desde")).toLongLong();
            connect(respuesta, &QNetworkReply::uploadProgress, this,
                    [this, subida, desde](qint64 enviados, qint64) { Q_EMIT subiendo(subida, desde, enviados); });
        }
    }
    return respuesta;
}

void RedConAvance::cortar()
{
    m_cortada = true;
    // Queued, so whoever waits for an answer is already listening when it ends.
    for (QObject *respuesta : std::as_const(m_enCurso))
        if (auto *pedido = qobject_cast<QNetworkReply *>(respuesta))
            QTimer::singleShot(0, pedido, &QNetworkReply::abort);
}

// The pointer serves as a key and is not dereferenced: when it comes from destroyed(), the
// QNetworkReply part of the object no longer exists.
void RedConAvance::terminado(QObject *respuesta)
{
    if (m_enCurso.remove(respuesta) && m_enCurso.isEmpty())
        Q_EMIT sinPedidos();
}

void RedConAvance::anotarSubida(const QString &subida, QNetworkReply *respuesta)
{
    // What is kept is what the upload's latest request met.
    m_sinRespuesta.remove(subida);
    m_rechazos.remove(subida);
    const QVariant estado = respuesta->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Without a status code no HTTP answer arrived, which is kept apart from a refusal.
    if (!estado.isValid()) {
        m_sinRespuesta.insert(subida);
        return;
    }
    // peek() leaves the body in the reply for the client that reads it afterwards.
    RespuestaHttp rechazo{estado.toInt(), respuesta->rawHeaderPairs(), respuesta->peek(respuesta->bytesAvailable())};
    if (rechazo.estado < 400)
        return;
    const auto json = jsonDelCuerpo(rechazo.cuerpo);
    if (rechazo.estado == 409 && json && json->toObject().value(QLatin1String("error")) == QLatin1String("desfasado"))
        return;
    m_rechazos.insert(subida, rechazo);
}

std::optional<RespuestaHttp> RedConAvance::rechazoDe(const QString &subida) const
{
    const auto rechazo = m_rechazos.constFind(subida);
    if (rechazo == m_rechazos.constEnd())
        return std::nullopt;
    // Returned as a copy, so it outlives a later request of the upload that clears the entry.
    return *rechazo;
}
