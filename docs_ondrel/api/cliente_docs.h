#pragma once

#include "docs_api_export.h"
#include "docs_ondrel/api/cliente_nas_docs.h"
#include "docs_ondrel/api/contenido.h"
#include "docs_ondrel/api/hecho.h"
#include "docs_ondrel/api/lugar.h"

#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <optional>

// Throws ErrorDocs unless the status is 200 to 299: the server's "error" when its body is a JSON
// object that names one, else "no_permitido" (403), "no_existe" (404), "ya_existe" (409) or
// "error_" and the status.
DOCS_API_EXPORT void revisarRespuesta(const RespuestaHttp &respuesta);
// Nothing for an empty body; else the body as JSON of any kind. Throws ErrorDeForma when it is not
// UTF-8 JSON.
DOCS_API_EXPORT std::optional<QJsonValue> cuerpoJson(const RespuestaHttp &respuesta);
// pedir, revisarRespuesta, cuerpoJson.
QCoro::Task<std::optional<QJsonValue>> pedirJson(ClienteNasDocs &nas, QByteArray metodo, QString ruta,
                                                 ClienteNas::Consulta consulta = {},
                                                 std::optional<QJsonObject> json = {});

// What the server holds of an upload after a chunk, and the stored file's path once it is complete.
struct DOCS_API_EXPORT AvanceDeSubida
{
    qint64 recibido = 0;
    std::optional<QString> ruta;
};

// The documents API, one operation per endpoint of "/api/docs/". HTTP failures become ErrorDocs,
// failures on the way to the NAS stay ErrorNas, and a body of the wrong shape throws ErrorDeForma.
class DOCS_API_EXPORT ClienteDocs : public QObject
{
    Q_OBJECT

public:
    explicit ClienteDocs(ClienteNasDocs *nas, QObject *parent = nullptr);

    ClienteNasDocs *nas() const { return m_nas; }

    QCoro::Task<QList<Lugar>> lugares();
    QCoro::Task<Contenido> carpeta(QString ruta);
    // The text of a file for the text preview.
    QCoro::Task<QString> vista(QString ruta);
    // The whole file in memory; for files of any size use bajarA.
    QCoro::Task<QByteArray> bajar(QString ruta);
    // Streams the file to `destino`: it is written under a temporary name beside it and takes the
    // final name only when complete (the answer ended without error and, when the server
    // announced a length, every byte of it arrived); on any failure nothing is left behind and an
    // existing file at `destino` is untouched. A connection that breaks mid-way is resumed from
    // the bytes already written when the server takes ranges, up to `intentosDeBajada` tries.
    // `avance` follows it and may stop it (see ClienteNasDocs::Avance).
    // With `parcial`, the bytes go into that file instead, which a failure leaves in place: a
    // later call with the same `parcial` asks only for the rest (a Range request) and appends
    // it. The caller names it so that it changes whenever the file on the NAS changes.
    QCoro::Task<void> bajarA(QString ruta, QString destino, ClienteNasDocs::Avance avance = {},
                             QString parcial = {});
    static constexpr int intentosDeBajada = 3;
    QCoro::Task<QUrl> direccionDelArchivo(QString ruta);
    QCoro::Task<QUrl> direccionDeMiniatura(QString ruta, int lado);
    // The picture of that thumbnail as the server encoded it, through the same road as every other
    // request (the icons keep it on disk). `corte`, when given, stops the request.
    QCoro::Task<QByteArray> miniatura(QString ruta, int lado, QPointer<Corte> corte = {});
    QCoro::Task<Hecho> eliminar(QStringList rutas);
    QCoro::Task<void> deshacer(qint64 movimiento);
    // `copiar` false moves, true copies; `destino` is the target folder.
    QCoro::Task<Hecho> mover(QStringList rutas, QString destino, bool copiar);
    QCoro::Task<Hecho> renombrar(QString ruta, QString nombre);
    QCoro::Task<Hecho> carpetaNueva(QString carpeta, QString nombre);

    // How many bytes of an upload the server holds. `corte`, when given, stops the request.
    QCoro::Task<qint64> recibido(QString carpeta, QString nombre, qint64 total, QString subida,
                                 QPointer<Corte> corte = {});
    // Sends the chunk starting at `desde`: `largo` bytes of the local file `archivo` from that same
    // offset, read as they go out (ErrorDeLectura when they cannot be). A 409 "desfasado" is no
    // failure: it gives the server's count, from which the next chunk starts. `corte`, when given,
    // stops the request.
    QCoro::Task<AvanceDeSubida> subirTramo(QString carpeta, QString nombre, qint64 desde, qint64 total,
                                           QString subida, QString archivo, qint64 largo,
                                           QPointer<Corte> corte = {});

private:
    QCoro::Task<Hecho> pedirHecho(QByteArray ruta, QJsonObject json);

    QPointer<ClienteNasDocs> m_nas;
};
