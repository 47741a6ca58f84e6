#include "red/respuesta_http.h"

#include <QCoro/QCoroNetworkReply>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringDecoder>
#include <QTimer>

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
struct BorrarLuego
{
    void operator()(QNetworkReply *reply) const { reply->deleteLater(); }
};

// Errors that still come with a complete HTTP answer (4xx and 5xx statuses).
bool esRespuestaHttp(QNetworkReply::NetworkError error)
{
    const int codigo = int(error);
    return codigo == 0 || (codigo >= 201 && codigo <= 299) || (codigo >= 401 && codigo <= 499);
}
} // namespace

QCoro::Task<Recepcion> recibirRespuesta(QNetworkReply *reply, std::chrono::milliseconds plazo)
{
    Recepcion recepcion;
    if (!reply)
        co_return recepcion;
    std::unique_ptr<QNetworkReply, BorrarLuego> duenio(reply);

    bool vencio = false;
    QTimer limite;
    limite.setSingleShot(true);
    // The abort is queued: the timer lives in this coroutine's frame, which may be gone by the
    // time an abort made inside the timer's own signal would return.
    QObject::connect(&limite, &QTimer::timeout, reply, [&vencio, reply] {
        vencio = true;
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    });
    if (!reply->isFinished()) {
        limite.start(plazo);
        co_await qCoro(reply).waitForFinished();
        limite.stop();
    }

    if (vencio) {
        recepcion.fin = Recepcion::Fin::plazoVencido;
        co_return recepcion;
    }
    const QVariant estado = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!estado.isValid() || !esRespuestaHttp(reply->error())) {
        recepcion.fin = Recepcion::Fin::sinRed;
        co_return recepcion;
    }
    recepcion.fin = Recepcion::Fin::completa;
    recepcion.respuesta.estado = estado.toInt();
    recepcion.respuesta.encabezados = reply->rawHeaderPairs();
    recepcion.respuesta.cuerpo = reply->readAll();
    co_return recepcion;
}
