#pragma once

#include "trebo_red_export.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QJsonValue>
#include <QList>
#include <QNetworkReply>

#include <chrono>
#include <optional>

// A complete HTTP answer: status, headers and body.
struct TREBO_RED_EXPORT RespuestaHttp
{
    int estado = 0;
    QList<QNetworkReply::RawHeaderPair> encabezados;
    QByteArray cuerpo;

    // The value of a header (names compare case-insensitively); empty when absent.
    QByteArray encabezado(const QByteArray &nombre) const;
};

// The body decoded as UTF-8 and then as any JSON value; nothing when either decoding fails.
TREBO_RED_EXPORT std::optional<QJsonValue> jsonDelCuerpo(const QByteArray &cuerpo);

// How waiting for an answer ended.
struct TREBO_RED_EXPORT Recepcion
{
    enum class Fin { completa, sinRed, plazoVencido, cortada };
    Fin fin = Fin::sinRed;
    RespuestaHttp respuesta; // only when `fin` is `completa`
};

// Waits for the whole answer of `reply` (body included) for at most `plazo`, aborting it when the
// limit passes. Takes ownership of the reply. A reply without an HTTP status (DNS, refused
// connection, TLS failure, connection cut mid-answer) ends as `sinRed`; one aborted on this side
// before it finished (its owner stopped it) as `cortada`, which says nothing of the network.
TREBO_RED_EXPORT QCoro::Task<Recepcion> recibirRespuesta(QNetworkReply *reply, std::chrono::milliseconds plazo);
