#pragma once

#include "docs_api_export.h"
#include "red/cliente_nas.h"
#include "red/respuesta_http.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QPointer>
#include <QSharedPointer>
#include <QJsonObject>
#include <QString>
#include <QUrl>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>

class Corte;

// A download that its watcher stopped.
class DescargaCancelada : public std::exception
{
public:
    const char *what() const noexcept override { return "descarga cancelada"; }
};

// A local file of an upload could not be read to the end of its chunk (gone, unreadable, or
// shortened while it was being sent).
class ErrorDeLectura : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The documents app's NAS client: everything of ClienteNas, plus the one road of documents
// requests (`pedir`), a download straight to disk (`bajarADisco`) and session-carrying
// addresses for players and image views (`direccionConSesion`).
class DOCS_API_EXPORT ClienteNasDocs : public ClienteNas
{
    Q_OBJECT

public:
    // Bytes [desde, desde + largo) of a local file, read from it as they are sent.
    struct ParteDeArchivo
    {
        QString archivo;
        qint64 desde = 0;
        qint64 largo = 0;
    };
    // Nothing, part of a file ("application/octet-stream"; ErrorDeLectura when it cannot be read),
    // or a JSON object.
    using Cuerpo = std::variant<std::monostate, ParteDeArchivo, QJsonObject>;

    // How long a download may go without receiving a byte before it is given up.
    static inline std::chrono::milliseconds esperaSinDatos{30000};

    using ClienteNas::ClienteNas;

    // What a download to disk holds so far; the caller keeps it across tries.
    // Told the bytes written and the whole size (-1 when unknown) as they arrive; answering false
    // stops the download with DescargaCancelada.
    using Avance = std::function<bool(qint64 hechos, qint64 total)>;

    struct Bajada
    {
        qint64 escritos = 0;         // bytes of the file in the local copy
        std::optional<qint64> largo; // the whole file's length, once an answer announced it
        bool conRangos = false;      // the server said "Accept-Ranges: bytes"
        Avance avance;               // who follows the download, if anyone
        bool cancelada = false;      // `avance` stopped it
    };

    // The whole HTTP answer of one documents request; also an error answer, which the caller
    // judges with revisarRespuesta. Fails with ErrorNas only when no answer arrived at all.
    // `corte`, when given, stops the request (it then fails with ErrorNas "sin_conexion").
    QCoro::Task<RespuestaHttp> pedir(QByteArray metodo, QString ruta, Consulta consulta = {},
                                     Cuerpo cuerpo = {}, QPointer<Corte> corte = {});

    // GET whose successful body goes straight into `archivo` as it arrives, so memory stays flat
    // whatever the size; the answer handed back then has an empty body. The file's bytes are asked
    // for as they are ("Accept-Encoding: identity"). When `bajada` already holds bytes and the
    // server takes ranges, only the rest is asked for (a Range request) and appended; otherwise
    // the file is truncated first. An error answer keeps its body and leaves the file untouched.
    // Fails with ErrorNas "sin_conexion" when the answer stops for `esperaSinDatos`, ends with a
    // network error or short of the announced length; with ErrorDeForma when the server sends
    // the file encoded or another range than the one asked for; and with std::runtime_error when
    // the file cannot be written. `bajada` tells, also after a failure, how far it got.
    QCoro::Task<RespuestaHttp> bajarADisco(QString ruta, Consulta consulta, QString archivo,
                                           std::shared_ptr<Bajada> bajada);

    // The successful body of a large answer, left in the block the network thread wrote it into,
    // so that the UI thread never copies it. Empty when the answer came the ordinary way.
    struct Bloque
    {
        QSharedPointer<char> datos;
        qint64 largo = 0;

        QByteArrayView bytes() const { return QByteArrayView(datos.data(), datos ? largo : 0); }
    };

    // GET like `pedir`, for answers that may be many megabytes (a folder listing): a successful
    // body that announced its length is asked for as it is ("Accept-Encoding: identity") and
    // lands in `bloque`, and the answer handed back has an empty body; any other answer keeps its
    // body as `pedir` does.
    QCoro::Task<RespuestaHttp> pedirEnBloque(QString ruta, Consulta consulta, std::shared_ptr<Bloque> bloque);

    // An absolute address on the NAS in use that carries the access token as "t", only when that
    // address is proven to be the account's NAS.
    QCoro::Task<QUrl> direccionConSesion(QString ruta, Consulta consulta = {});

private:
    struct Destino;
    QCoro::Task<RespuestaHttp> hacerPedido(QByteArray metodo, QString ruta, Consulta consulta,
                                           Cuerpo cuerpo, std::shared_ptr<Destino> destino,
                                           QPointer<Corte> corte, std::shared_ptr<Bloque> bloque = {});
};
