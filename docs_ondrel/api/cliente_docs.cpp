/*
 * Speaks the document API over a ClienteNasDocs: listings, previews, downloads, thumbnails,
 * changes and uploads in stretches. Most calls go through pedirJson, which sends, lets
 * revisarRespuesta turn a failed status into ErrorDocs, and only then parses the body. Calls that
 * need raw bytes, a cancel handle or a special status use the client directly and must call
 * revisarRespuesta themselves before trusting the body. The client is held by a QPointer and
 * looked up through vivo when a request starts, since it can disappear between requests.
 */
#include "cliente_docs.h"

#include "docs_ondrel/api/corte.h"
#include "docs_ondrel/api/error_de_forma.h"
#include "docs_ondrel/api/error_docs.h"
#include "docs_ondrel/api/lectura_json.h"
#include "docs_ondrel/api/lector_de_carpeta.h"
#include "docs_ondrel/api/poner_en_su_lugar.h"

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRandomGenerator>
#include <QtConcurrent/QtConcurrentRun>
#include <stdexcept>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

// These are the codes used when the body brings none of its own. A status without a word keeps its
// number, so 500 gives "error_500".
QString textoDeEstado(int estado)
{
    switch (estado) {
    case 403:
        return u"no_permitido"_s;
    case 404:
        return u"no_existe"_s;
    case 409:
        return u"ya_existe"_s;
    default:
        return "error_"_L1 + QString::number(estado);
    }
}

QJsonObject objetoDe(const std::optional<QJsonValue> &valor, QLatin1StringView que)
{
    if (!valor)
        throw ErrorDeForma(QStringLiteral("respuesta vacía de %1").arg(que));
    return lectura::objeto(*valor, que);
}

// Checks the pointer at the moment of use. Callers that wait and then send again must call it
// again, as bajarA does for each attempt.
ClienteNasDocs &vivo(const QPointer<ClienteNasDocs> &nas)
{
    if (!nas)
        throw std::logic_error("ClienteDocs sin su ClienteNasDocs");
    return *nas;
}

// A hidden name beside `destino` that no other file has; created empty.
QString reservarParcial(const QString &destino)
{
    // The partial is placed in the folder of the destination, so the later ponerEnSuLugar works
    // within one folder.
    const QString carpeta = QFileInfo(destino).absolutePath();
    for (int intento = 0; intento < 8; ++intento) {
        const quint64 azar = QRandomGenerator::system()->generate64();
        const QString ruta = carpeta + "/.docs-"_L1 + QString::number(azar, 16) + ".parte"_L1;
        QFile archivo(ruta);
        // NewOnly fails when the name exists, which makes the test and the creation one step with
        // no gap for another process.
        if (archivo.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return ruta;
        // A failed open with the file present means the name was taken, so another is tried. With
        // no file there, the cause is something else, such as a missing folder, and new names
        // would not help.
        if (!archivo.exists())
            throw std::runtime_error(("no se pudo crear " + ruta + ": " + archivo.errorString()).toStdString());
    }
    throw std::runtime_error("no se pudo reservar un nombre temporal");
}

// Removes the partial file unless the download was completed.
struct BorrarSiFalla
{
    // The guard lives in the coroutine frame of bajarA, so its destructor also runs when an
    // exception leaves or the suspended coroutine is destroyed. bajarA fills it by position, so
    // the order of the fields matters.
    QString ruta;
    bool completa = false;
    ~BorrarSiFalla()
    {
        if (!completa)
            QFile::remove(ruta);
    }
};

} // namespace

// Returns quietly for 200 to 299 and throws for any other status. Callers rely on this to read a
// body only after success.
void revisarRespuesta(const RespuestaHttp &respuesta)
{
    if (respuesta.estado >= 200 && respuesta.estado <= 299)
        return;
    QString codigo = textoDeEstado(respuesta.estado);
    // A refusal of the session stays one whatever the body says: the caller must sign in again.
    if (respuesta.estado == 401)
        throw ErrorDocs(codigo);
    try {
        const std::optional<QJsonValue> cuerpo = cuerpoJson(respuesta);
        // A text in "error" replaces the code taken from the status: a 409 with
        // {"error":"desfasado"} throws "desfasado", not "ya_existe". Any other shape leaves the
        // status code in place.
        if (cuerpo && cuerpo->isObject()) {
            const QJsonValue error = cuerpo->toObject().value("error"_L1);
            if (error.isString())
                codigo = error.toString();
        }
    } catch (const ErrorDeForma &) {
        // Not JSON (an HTML page from a proxy): the status says it all.
    }
    throw ErrorDocs(codigo);
}

std::optional<QJsonValue> cuerpoJson(const RespuestaHttp &respuesta)
{
    // No body is a valid answer and differs from the JSON value null, which comes back as a value.
    if (respuesta.cuerpo.isEmpty())
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument documento = QJsonDocument::fromJson(respuesta.cuerpo, &error);
    if (error.error == QJsonParseError::NoError)
        return documento.isArray() ? QJsonValue(documento.array()) : QJsonValue(documento.object());
    // A document holds only objects and arrays; a bare text, number, boolean or null is read
    // as the single element of a list.
    const QJsonDocument envuelto = QJsonDocument::fromJson('[' + respuesta.cuerpo + ']', &error);
    // The size check matters because wrapping can make bad input valid: "1,2" becomes [1,2], which
    // parses but has two elements. A body of blanks becomes an empty list and is refused too.
    if (error.error != QJsonParseError::NoError || envuelto.array().size() != 1)
        throw ErrorDeForma(u"la respuesta no es JSON"_s);
    return envuelto.array().first();
}

// Gives nullopt when a successful answer has no body, so callers that need a value must check for
// it.
QCoro::Task<std::optional<QJsonValue>> pedirJson(ClienteNasDocs &nas, QByteArray metodo, QString ruta,
                                                 ClienteNas::Consulta consulta,
                                                 std::optional<QJsonObject> json)
{
    ClienteNasDocs::Cuerpo cuerpo;
    if (json)
        cuerpo = *json;
    const RespuestaHttp respuesta = co_await nas.pedir(std::move(metodo), std::move(ruta),
                                                       std::move(consulta), std::move(cuerpo));
    // The status comes before the parsing, so a refusal with an HTML page is reported as ErrorDocs
    // and not as malformed JSON.
    revisarRespuesta(respuesta);
    co_return cuerpoJson(respuesta);
}

ClienteDocs::ClienteDocs(ClienteNasDocs *nas, QObject *parent)
    : QObject(parent)
    , m_nas(nas)
{
}

QCoro::Task<QList<Lugar>> ClienteDocs::lugares()
{
    const auto cuerpo = co_await pedirJson(vivo(m_nas), "GET", u"/api/docs/lugares"_s);
    // An empty body is an error here, while an empty array is a valid answer with no places.
    if (!cuerpo || !cuerpo->isArray())
        throw ErrorDeForma(u"los lugares no son una lista"_s);
    QList<Lugar> lugares;
    for (const QJsonValue &v : cuerpo->toArray())
        lugares.append(Lugar::desde(lectura::objeto(v, "lugar"_L1)));
    co_return lugares;
}

QCoro::Task<Contenido> ClienteDocs::carpeta(QString ruta)
{
    const ClienteNas::Consulta consulta{{u"ruta"_s, ruta}};
    // A listing of many thousand entries is megabytes: its bytes are neither copied nor read on
    // the UI thread.
    auto bloque = std::make_shared<ClienteNasDocs::Bloque>();
    // The bytes arrive either in the shared block or, when its datos is null, in the body of the
    // response; the reader below accepts both.
    const RespuestaHttp respuesta = co_await vivo(m_nas).pedirEnBloque(u"/api/docs/carpeta"_s, consulta, bloque);
    revisarRespuesta(respuesta);
    // The exchange empties the outer pointer, so this coroutine keeps no share of the block while
    // the worker runs. A form error travels back as a value and is thrown again below, so callers
    // see the same type as from the other methods.
    QFuture<std::variant<Contenido, ErrorDeForma>> lectura = QtConcurrent::run(
        [bloque = std::exchange(bloque, {}), cuerpo = respuesta.cuerpo]() mutable -> std::variant<Contenido, ErrorDeForma> {
            // The block is let go here, off the UI thread.
            const auto suyo = std::exchange(bloque, {});
            try {
                // The reader works on a view, so suyo and the captured body must both outlive this
                // call.
                return LectorDeCarpeta::leer(suyo->datos ? suyo->bytes() : QByteArrayView(cuerpo));
            } catch (const ErrorDeForma &error) {
                return error;
            }
        });
    std::variant<Contenido, ErrorDeForma> leido = co_await lectura;
    if (const auto *error = std::get_if<ErrorDeForma>(&leido))
        throw *error;
    co_return std::get<Contenido>(std::move(leido));
}

QCoro::Task<QString> ClienteDocs::vista(QString ruta)
{
    const ClienteNas::Consulta consulta{{u"ruta"_s, ruta}};
    const auto cuerpo = co_await pedirJson(vivo(m_nas), "GET", u"/api/docs/vista"_s, consulta);
    // From here on each kind of JSON value is turned into text, because a preview may be a bare
    // value as well as an object.
    if (!cuerpo)
        co_return QString();
    if (cuerpo->isObject()) {
        const QJsonObject objeto = cuerpo->toObject();
        const QJsonValue texto = objeto.value("texto"_L1);
        // "contenido" is used only when "texto" is absent or null; an empty "texto" is kept as the
        // preview.
        const auto clave = !texto.isUndefined() && !texto.isNull() ? "texto"_L1 : "contenido"_L1;
        co_return lectura::textoO(objeto, clave, {});
    }
    if (cuerpo->isString())
        co_return cuerpo->toString();
    if (cuerpo->isArray())
        co_return QString::fromUtf8(QJsonDocument(cuerpo->toArray()).toJson(QJsonDocument::Compact));
    if (cuerpo->isBool())
        co_return cuerpo->toBool() ? u"true"_s : u"false"_s;
    // Seventeen significant digits are enough to tell any two doubles apart: 3 gives "3", and 0.1
    // gives "0.10000000000000001".
    if (cuerpo->isDouble())
        co_return QString::number(cuerpo->toDouble(), 'g', 17);
    // Only null is left at this point.
    co_return u"null"_s;
}

// Holds the whole file in memory; bajarA writes to disk instead.
QCoro::Task<QByteArray> ClienteDocs::bajar(QString ruta)
{
    const ClienteNas::Consulta consulta{{u"ruta"_s, ruta}};
    const RespuestaHttp respuesta = co_await vivo(m_nas).pedir("GET", u"/api/docs/archivo"_s, consulta);
    revisarRespuesta(respuesta);
    co_return respuesta.cuerpo;
}

QCoro::Task<void> ClienteDocs::bajarA(QString ruta, QString destino, ClienteNasDocs::Avance avance,
                                      QString parcialQueQueda)
{
    // A local copy of the pointer, so the retries find the client without reading m_nas again
    // after a wait.
    const QPointer<ClienteNasDocs> nas = m_nas;
    // Checked before a partial is reserved, so a client that is gone leaves no file to clean up.
    vivo(nas);
    // This also becomes the initial value of completa, which disarms the guard for a partial that
    // belongs to the caller.
    const bool queda = !parcialQueQueda.isEmpty();
    // A partial that stays is never removed here: its bytes are what a later call goes on from.
    BorrarSiFalla parcial{queda ? parcialQueQueda : reservarParcial(destino), queda};
    const ClienteNas::Consulta consulta{{u"ruta"_s, ruta}};
    // Shared by all the attempts, so the bytes written and the range support recorded in one
    // decide whether and from where the next goes on.
    const auto bajada = std::make_shared<ClienteNasDocs::Bajada>();
    bajada->avance = std::move(avance);
    if (queda) {
        // A missing file has size 0 and starts from the beginning. With bytes already there,
        // conRangos starts as true, which also meets the retry condition below.
        bajada->escritos = QFileInfo(parcial.ruta).size();
        bajada->conRangos = bajada->escritos > 0;
    }
    RespuestaHttp respuesta;
    // The loop ends with an answer, whatever its status, or by rethrowing. If intentosDeBajada
    // were 3, cuts in attempts 1 and 2 could be resumed and a cut in the third would reach the
    // caller.
    for (int intento = 1;; ++intento) {
        bool seguir = false;
        try {
            respuesta = co_await vivo(nas).bajarADisco(u"/api/docs/archivo"_s, consulta, parcial.ruta, bajada);
        } catch (const ErrorNas &error) {
            // A cut after some bytes goes on from them, when the server takes ranges.
            seguir = error.codigo() == "sin_conexion"_L1 && intento < intentosDeBajada && bajada->conRangos
                     && bajada->escritos > 0;
            if (!seguir)
                throw;
        }
        if (!seguir)
            break;
    }
    // Must come before the file is put in place, so that a refused download does not replace an
    // existing destination.
    revisarRespuesta(respuesta);
    ponerEnSuLugar(parcial.ruta, destino);
    // Set last: if ponerEnSuLugar throws, a partial reserved here is still removed.
    parcial.completa = true;
}

QCoro::Task<QUrl> ClienteDocs::direccionDelArchivo(QString ruta)
{
    const ClienteNas::Consulta consulta{{u"ruta"_s, ruta}};
    co_return co_await vivo(m_nas).direccionConSesion(u"/api/docs/archivo"_s, consulta);
}

QCoro::Task<QUrl> ClienteDocs::direccionDeMiniatura(QString ruta, int lado)
{
    // The same path and query as miniatura, for a caller that wants an address and not the bytes.
    const ClienteNas::Consulta consulta{{u"ruta"_s, ruta}, {u"lado"_s, QString::number(lado)}};
    co_return co_await vivo(m_nas).direccionConSesion(u"/api/docs/miniatura"_s, consulta);
}

QCoro::Task<QByteArray> ClienteDocs::miniatura(QString ruta, int lado, QPointer<Corte> corte)
{
    const ClienteNas::Consulta consulta{{u"ruta"_s, ruta}, {u"lado"_s, QString::number(lado)}};
    // The empty braces stand for no request body, and the cancel handle is passed on to the
    // client.
    const RespuestaHttp respuesta = co_await vivo(m_nas).pedir("GET", u"/api/docs/miniatura"_s, consulta, {},
                                                              std::move(corte));
    revisarRespuesta(respuesta);
    co_return respuesta.cuerpo;
}

QCoro::Task<Hecho> ClienteDocs::eliminar(QStringList rutas)
{
    const QJsonObject json{{"rutas"_L1, QJsonArray::fromStringList(rutas)}};
    co_return co_await pedirHecho("/api/docs/eliminar", json);
}

QCoro::Task<void> ClienteDocs::deshacer(qint64 movimiento)
{
    const QJsonObject json{{"movimiento"_L1, movimiento}};
    // The answer is not used; returning without an exception is the sign of success.
    co_await pedirJson(vivo(m_nas), "POST", u"/api/docs/deshacer"_s, {}, json);
}

QCoro::Task<Hecho> ClienteDocs::mover(QStringList rutas, QString destino, bool copiar)
{
    // One request serves both moving and copying, and the "copiar" member tells them apart.
    const QJsonObject json{{"rutas"_L1, QJsonArray::fromStringList(rutas)},
                           {"destino"_L1, destino},
                           {"copiar"_L1, copiar}};
    co_return co_await pedirHecho("/api/docs/mover", json);
}

QCoro::Task<Hecho> ClienteDocs::renombrar(QString ruta, QString nombre)
{
    const QJsonObject json{{"ruta"_L1, ruta}, {"nombre"_L1, nombre}};
    co_return co_await pedirHecho("/api/docs/renombrar", json);
}

QCoro::Task<Hecho> ClienteDocs::carpetaNueva(QString carpeta, QString nombre)
{
    const QJsonObject json{{"ruta"_L1, carpeta}, {"nombre"_L1, nombre}};
    co_return co_await pedirHecho("/api/docs/carpeta-nueva", json);
}

// The shared end of the calls that change files: it posts the JSON and reads the object that
// describes the change. An empty answer throws, although the status was a success. Routes are
// converted as Latin-1, which suits the plain ASCII ones passed here.
QCoro::Task<Hecho> ClienteDocs::pedirHecho(QByteArray ruta, QJsonObject json)
{
    const auto cuerpo = co_await pedirJson(vivo(m_nas), "POST", QString::fromLatin1(ruta), {}, json);
    co_return Hecho::desde(objetoDe(cuerpo, "cambio"_L1));
}

QCoro::Task<qint64> ClienteDocs::recibido(QString carpeta, QString nombre, qint64 total, QString subida,
                                          QPointer<Corte> corte)
{
    // subirTramo sends these same four values, so both must be given the same ones to speak of one
    // upload.
    const ClienteNas::Consulta consulta{{u"carpeta"_s, carpeta},
                                        {u"nombre"_s, nombre},
                                        {u"total"_s, QString::number(total)},
                                        {u"subida"_s, subida}};
    const RespuestaHttp respuesta = co_await vivo(m_nas).pedir("GET", u"/api/docs/subida"_s, consulta, {},
                                                              std::move(corte));
    revisarRespuesta(respuesta);
    const auto cuerpo = cuerpoJson(respuesta);
    // An object without "recibido" counts as nothing received, so the upload starts from byte 0.
    // An empty body throws instead.
    co_return lectura::enteroOpcional(objetoDe(cuerpo, "subida"_L1), "recibido"_L1).value_or(0);
}

// Sends one stretch of the file, largo bytes from desde, and reports how far the upload has come.
// The caller takes its next offset from recibido and not from its own count, because the server
// may hold a different amount.
QCoro::Task<AvanceDeSubida> ClienteDocs::subirTramo(QString carpeta, QString nombre, qint64 desde,
                                                    qint64 total, QString subida, QString archivo,
                                                    qint64 largo, QPointer<Corte> corte)
{
    const ClienteNas::Consulta consulta{{u"carpeta"_s, carpeta},
                                        {u"nombre"_s, nombre},
                                        {u"desde"_s, QString::number(desde)},
                                        {u"total"_s, QString::number(total)},
                                        {u"subida"_s, subida}};
    // Named, not a temporary inside the co_await: GCC 12 destroys such a temporary twice.
    ClienteNasDocs::ParteDeArchivo parte{std::move(archivo), desde, largo};
    const RespuestaHttp respuesta = co_await vivo(m_nas).pedir("PUT", u"/api/docs/subida"_s, consulta,
                                                              std::move(parte), std::move(corte));
    // Must come before revisarRespuesta, which would throw on any 409. Here "desfasado" is a
    // usable answer: it brings the count the server holds, so the caller can go on from there.
    if (respuesta.estado == 409) {
        std::optional<QJsonValue> cuerpo;
        // An unreadable body is ignored here because revisarRespuesta below then throws with the
        // code of the status.
        try {
            cuerpo = cuerpoJson(respuesta);
        } catch (const ErrorDeForma &) {
        }
        if (cuerpo && cuerpo->isObject() && cuerpo->toObject().value("error"_L1) == "desfasado"_L1) {
            const QJsonObject objeto = cuerpo->toObject();
            // No path is given, so the upload is not over; without a count it goes back to 0.
            co_return AvanceDeSubida{lectura::enteroOpcional(objeto, "recibido"_L1).value_or(0), std::nullopt};
        }
    }
    revisarRespuesta(respuesta);
    const QJsonObject objeto = objetoDe(cuerpoJson(respuesta), "subida"_L1);
    AvanceDeSubida avance;
    // Without a count the whole stretch is taken as received: desde 1000 and largo 500 give 1500.
    avance.recibido = lectura::enteroOpcional(objeto, "recibido"_L1).value_or(desde + largo);
    // A "listo" that is missing or not a boolean counts as false, and "ruta" is then not looked
    // at.
    if (objeto.value("listo"_L1).toBool(false)) {
        // "ruta" may be null even when complete; the upload then ends only when a path comes.
        const QJsonValue ruta = objeto.value("ruta"_L1);
        // Null or absent leaves the path unset, while a value of another type, such as a number,
        // is refused.
        if (ruta.isString())
            avance.ruta = ruta.toString();
        else if (!ruta.isNull() && !ruta.isUndefined())
            throw ErrorDeForma(u"\"ruta\" no es texto"_s);
    }
    co_return avance;
}
