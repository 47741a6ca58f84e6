#pragma once

#include "docs_api_export.h"
#include "red/cliente_nas.h"
#include "red/respuesta_http.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QUrl>
#include <chrono>
#include <variant>

// The documents app's NAS client: everything of ClienteNas, plus the one road of documents
// requests (`pedir`), a download straight to disk (`bajarADisco`) and session-carrying
// addresses for players and image views (`direccionConSesion`).
class DOCS_API_EXPORT ClienteNasDocs : public ClienteNas
{
    Q_OBJECT

public:
    // Nothing, raw bytes ("application/octet-stream"), or a JSON object.
    using Cuerpo = std::variant<std::monostate, QByteArray, QJsonObject>;

    // How long a download may go without receiving a byte before it is given up.
    static inline std::chrono::milliseconds esperaSinDatos{30000};

    using ClienteNas::ClienteNas;

    // The whole HTTP answer of one documents request; also an error answer, which the caller
    // judges with revisarRespuesta. Fails with ErrorNas only when no answer arrived at all.
    QCoro::Task<RespuestaHttp> pedir(QByteArray metodo, QString ruta, Consulta consulta = {},
                                     Cuerpo cuerpo = {});

    // GET whose successful body goes straight into `archivo` (truncated first) as it arrives, so
    // memory stays flat whatever the size; the answer handed back then has an empty body. An error
    // answer keeps its body and leaves the file empty. Fails with ErrorNas "sin_conexion" when the
    // answer stops for `esperaSinDatos` or arrives cut short, and with std::runtime_error when the
    // file cannot be written.
    QCoro::Task<RespuestaHttp> bajarADisco(QString ruta, Consulta consulta, QString archivo);

    // An absolute address on the NAS in use that carries the access token as "t", only when that
    // address is proven to be the account's NAS.
    QCoro::Task<QUrl> direccionConSesion(QString ruta, Consulta consulta = {});

private:
    struct Destino;
    QCoro::Task<RespuestaHttp> hacerPedido(QByteArray metodo, QString ruta, Consulta consulta,
                                           Cuerpo cuerpo, std::shared_ptr<Destino> destino);
};
