#include "cliente_nas_docs.h"

#include "docs_ondrel/api/corte.h"
#include "docs_ondrel/api/error_de_forma.h"
#include "docs_ondrel/api/tramo_de_archivo.h"
#include "red/con_llave.h"
#include "red/plazos.h"
#include "red/red_con_curl.h"
#include "red/respuesta_curl.h"

#include <QFile>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTimer>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The largest answer taken into one block by the network thread (pedirEnBloque).
constexpr qint64 bloqueMaximo = qint64(1) << 30;
// Bytes taken from the network per read while streaming to disk.
constexpr qint64 trozoDeDescarga = 1 << 20;
// The whole-answer limit of a download to disk. A transfer of any size must fit in it; a dead
// connection is caught much earlier by the limit without data (esperaSinDatos).
constexpr std::chrono::milliseconds esperaDeDescarga = std::chrono::hours(12);

bool esExito(int estado)
{
    return estado >= 200 && estado <= 299;
}

} // namespace

// The file a download streams into, and how the streaming went on the latest try.
struct ClienteNasDocs::Destino
{
    QFile archivo;
    std::shared_ptr<Bajada> bajada;
    qint64 pedidoDesde = 0; // the first byte this try asked for
    bool aceptada = false;  // the answer's head was judged good: its body goes into the file
    bool sinDatos = false;
    QNetworkReply::NetworkError errorDeRed = QNetworkReply::NoError;
    QString fallaDeEscritura;
    QString fallaDeForma;

    Destino(const QString &ruta, std::shared_ptr<Bajada> bajada_)
        : archivo(ruta)
        , bajada(std::move(bajada_))
    {
    }

    // Before each try: the file's bytes as they are, and only the rest when there is a part
    // already and the server takes ranges.
    void preparar(QNetworkRequest &pedido)
    {
        pedido.setRawHeader("Accept-Encoding", "identity");
        pedidoDesde = bajada->escritos > 0 && bajada->conRangos ? bajada->escritos : 0;
        if (pedidoDesde > 0)
            pedido.setRawHeader("Range", "bytes=" + QByteArray::number(pedidoDesde) + '-');
    }

    // Starts a try: judges the head of the answer and drains every successful byte into the file.
    void vigilar(QNetworkReply *reply, const std::shared_ptr<Destino> &yo)
    {
        aceptada = false;
        sinDatos = false;
        errorDeRed = QNetworkReply::NoError;
        fallaDeEscritura.clear();
        fallaDeForma.clear();
        if (!archivo.isOpen() && !archivo.open(QIODevice::ReadWrite)) {
            reply->abort();
            reply->deleteLater();
            throw std::runtime_error(("no se pudo escribir: " + archivo.errorString()).toStdString());
        }
        // The network may not run ahead of the disk by more than this.
        reply->setReadBufferSize(4 * trozoDeDescarga);

        auto *vigia = new QTimer(reply);
        vigia->setSingleShot(true);
        vigia->setInterval(esperaSinDatos);
        QObject::connect(vigia, &QTimer::timeout, reply, [yo, reply] {
            yo->sinDatos = true;
            reply->abort();
        });
        QObject::connect(reply, &QNetworkReply::errorOccurred, reply,
                         [yo](QNetworkReply::NetworkError error) { yo->errorDeRed = error; });
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [yo, reply, vigia] {
            vigia->start();
            yo->juzgarCabecera(reply);
            // libcurl's answer hands its bytes over as they come, with one copy into the file.
            auto *curl = qobject_cast<RespuestaCurl *>(reply);
            if (curl && yo->aceptada)
                curl->volcarEn([yo](const char *datos, qint64 largo) { return yo->volcar(datos, largo); });
        });
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [yo, reply, vigia] {
            vigia->start();
            if (yo->aceptada)
                yo->escribir(reply);
        });
        vigia->start();
    }

    void juzgarCabecera(QNetworkReply *reply)
    {
        if (aceptada)
            return;
        const int estado = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (!esExito(estado))
            return; // an error answer stays in the reply, to be judged
        const QByteArray codificacion = reply->rawHeader("Content-Encoding").trimmed().toLower();
        if (!codificacion.isEmpty() && codificacion != "identity") {
            fallaDeForma = u"el archivo llegó codificado ("_s + QString::fromLatin1(codificacion) + u')';
            reply->abort();
            return;
        }
        bajada->conRangos = reply->rawHeader("Accept-Ranges").toLower().contains("bytes");
        qint64 inicio = 0;
        if (estado == 206) {
            // "bytes {first}-{last}/{length}"
            static const QRegularExpression forma(u"^bytes (\\d+)-(\\d+)/(\\d+)$"_s);
            const auto partes = forma.match(QString::fromLatin1(reply->rawHeader("Content-Range").trimmed()));
            if (!partes.hasMatch() || partes.captured(1).toLongLong() != pedidoDesde) {
                fallaDeForma = u"el servidor mandó otra parte del archivo"_s;
                reply->abort();
                return;
            }
            inicio = pedidoDesde;
            bajada->largo = partes.captured(3).toLongLong();
        } else {
            bool hay = false;
            const qint64 largo = reply->rawHeader("Content-Length").toLongLong(&hay);
            bajada->largo = hay ? std::optional<qint64>(largo) : std::nullopt;
        }
        if (!archivo.resize(inicio) || !archivo.seek(inicio)) {
            fallaDeEscritura = archivo.errorString();
            reply->abort();
            return;
        }
        bajada->escritos = inicio;
        aceptada = true;
    }

    // Takes bytes from inside libcurl: it only writes and counts.
    bool volcar(const char *datos, qint64 largo)
    {
        if (archivo.write(datos, largo) != largo) {
            fallaDeEscritura = archivo.errorString();
            return false;
        }
        bajada->escritos += largo;
        return true;
    }

    void escribir(QNetworkReply *reply)
    {
        while (reply->bytesAvailable() > 0) {
            const QByteArray trozo = reply->read(trozoDeDescarga);
            if (archivo.write(trozo) != trozo.size()) {
                fallaDeEscritura = archivo.errorString();
                reply->abort();
                return;
            }
            bajada->escritos += trozo.size();
        }
        if (bajada->avance && !bajada->avance(bajada->escritos, bajada->largo.value_or(-1))) {
            bajada->cancelada = true;
            reply->abort();
        }
    }

    // What went wrong on the local side or with the answer's form, which no retry mends.
    void revisarPropias() const
    {
        if (bajada->cancelada)
            throw DescargaCancelada();
        if (!fallaDeEscritura.isEmpty())
            throw std::runtime_error(("no se pudo escribir: " + fallaDeEscritura).toStdString());
        if (!fallaDeForma.isEmpty())
            throw ErrorDeForma(fallaDeForma);
    }

    // Judges the end of a try: a cut, stalled, failed or short transfer never counts as an answer.
    void revisar(const RespuestaHttp &respuesta)
    {
        revisarPropias();
        if (sinDatos)
            throw ErrorNas::sinConexion();
        if (!esExito(respuesta.estado))
            return;
        // Qt still gives the status when the body failed: a body it could not decompress (a
        // gzip bomb) comes as 299, and no retry mends it.
        if (errorDeRed == QNetworkReply::UnknownContentError)
            throw ErrorDeForma(QStringLiteral("el cuerpo de la respuesta no se pudo leer"));
        if (!aceptada || errorDeRed != QNetworkReply::NoError)
            throw ErrorNas::sinConexion();
        if (bajada->largo && *bajada->largo != bajada->escritos)
            throw ErrorNas::sinConexion();
        if (!archivo.flush())
            throw std::runtime_error(("no se pudo escribir: " + archivo.errorString()).toStdString());
    }
};

QCoro::Task<RespuestaHttp> ClienteNasDocs::pedir(QByteArray metodo, QString ruta, Consulta consulta,
                                                 Cuerpo cuerpo, QPointer<Corte> corte)
{
    co_return co_await hacerPedido(std::move(metodo), std::move(ruta), std::move(consulta),
                                   std::move(cuerpo), nullptr, std::move(corte));
}

QCoro::Task<RespuestaHttp> ClienteNasDocs::bajarADisco(QString ruta, Consulta consulta, QString archivo,
                                                       std::shared_ptr<Bajada> bajada)
{
    auto destino = std::make_shared<Destino>(archivo, std::move(bajada));
    co_return co_await hacerPedido("GET", std::move(ruta), std::move(consulta), {}, destino, {});
}

QCoro::Task<RespuestaHttp> ClienteNasDocs::pedirEnBloque(QString ruta, Consulta consulta,
                                                         std::shared_ptr<Bloque> bloque)
{
    co_return co_await hacerPedido("GET", std::move(ruta), std::move(consulta), {}, nullptr, {},
                                   std::move(bloque));
}

QCoro::Task<RespuestaHttp> ClienteNasDocs::hacerPedido(QByteArray metodo, QString ruta,
                                                       Consulta consulta, Cuerpo cuerpo,
                                                       std::shared_ptr<Destino> destino,
                                                       QPointer<Corte> corte, std::shared_ptr<Bloque> bloque)
{
    const bool conParte = std::holds_alternative<ParteDeArchivo>(cuerpo);
    const bool conCorte = !corte.isNull();
    // Why the file part could not be read on some try; no later try sends it again.
    auto fallaDeLectura = std::make_shared<QString>();
    auto empezar = [this, metodo, ruta, consulta, cuerpo, destino, corte, conCorte, bloque, fallaDeLectura](
                       ConLlave &http, const QUrl &direccion) -> QNetworkReply * {
        // A stopped request never goes out again, whatever try the pipeline is on.
        if ((conCorte && (!corte || corte->cortado())) || !fallaDeLectura->isEmpty())
            return nullptr;
        QNetworkRequest pedido(urlEn(direccion, ruta, consulta));
        Encabezados encabezados = encabezadosPara(direccion);
        QByteArray datos;
        TramoDeArchivo *tramo = nullptr;
        if (const auto *json = std::get_if<QJsonObject>(&cuerpo)) {
            encabezados.append(std::pair<QByteArray, QByteArray>("Content-Type", "application/json"));
            datos = QJsonDocument(*json).toJson(QJsonDocument::Compact);
        } else if (const auto *parte = std::get_if<ParteDeArchivo>(&cuerpo)) {
            encabezados.append(std::pair<QByteArray, QByteArray>("Content-Type", "application/octet-stream"));
            tramo = new TramoDeArchivo(parte->archivo, parte->desde, parte->largo);
            if (!tramo->abrir()) {
                *fallaDeLectura = tramo->falla();
                delete tramo;
                return nullptr;
            }
        }
        ponerEncabezados(pedido, encabezados);
        if (destino || tramo)
            RedConCurl::deArchivo(pedido);
        if (destino)
            destino->preparar(pedido);
        if (bloque) {
            // Qt writes an uncompressed body of known length straight into one block of its own.
            pedido.setRawHeader("Accept-Encoding", "identity");
            pedido.setAttribute(QNetworkRequest::MaximumDownloadBufferSizeAttribute, bloqueMaximo);
            *bloque = {};
        }
        QNetworkReply *reply = tramo ? http.send(pedido, metodo, tramo) : http.send(pedido, metodo, datos);
        if (tramo) {
            if (!reply) {
                delete tramo;
                return nullptr;
            }
            tramo->setParent(reply);
            // Connected before the pipeline waits for the end, so the failure is known first.
            QObject::connect(reply, &QNetworkReply::finished, tramo, [tramo, fallaDeLectura] {
                if (!tramo->falla().isEmpty())
                    *fallaDeLectura = tramo->falla();
            });
        }
        if (destino && reply)
            destino->vigilar(reply, destino);
        if (bloque && reply) {
            // Connected before the pipeline waits for the end, so the block is taken first.
            QObject::connect(reply, &QNetworkReply::finished, reply, [bloque, reply] {
                const auto datos = reply->attribute(QNetworkRequest::DownloadBufferAttribute).value<QSharedPointer<char>>();
                const qint64 largo = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
                if (datos && reply->error() == QNetworkReply::NoError && reply->bytesAvailable() == largo)
                    *bloque = {datos, largo};
            });
        }
        if (corte && reply)
            QObject::connect(corte, &Corte::alCortar, reply, &QNetworkReply::abort);
        return reply;
    };

    // The pipeline only judges a stand-in, so that it neither parses nor judges the real body
    // (a file, a list, bytes); the real answer is kept here and handed back.
    auto ultima = std::make_shared<std::optional<RespuestaHttp>>();
    auto alResponder = [ultima, destino](const RespuestaHttp &respuesta) -> RespuestaHttp {
        if (destino)
            destino->revisar(respuesta);
        *ultima = respuesta;
        if (respuesta.estado < 400)
            return RespuestaHttp{200, {}, "{}"};
        if (!respuesta.encabezado("content-type").contains("json")) {
            return RespuestaHttp{respuesta.estado, {{"Content-Type", "application/json"}},
                                 R"({"error":"error_)" + QByteArray::number(respuesta.estado) + R"("})"};
        }
        return respuesta;
    };

    const auto espera = destino ? esperaDeDescarga : (conParte ? Plazos::subida : Plazos::docs);
    std::exception_ptr falla;
    try {
        co_await conSesion(Pedido(std::move(empezar), std::move(alResponder)), espera);
    } catch (const ErrorNas &) {
        falla = std::current_exception();
    }
    if (destino) {
        destino->archivo.close();
        // A full disk or a wrong answer aborts the transfer, which the pipeline sees as a cut
        // connection.
        destino->revisarPropias();
    }
    // So does a file that could not be read.
    if (!fallaDeLectura->isEmpty())
        throw ErrorDeLectura(("no se pudo leer: " + *fallaDeLectura).toStdString());
    if (falla && !ultima->has_value())
        std::rethrow_exception(falla);
    co_return ultima->value();
}

QCoro::Task<QUrl> ClienteNasDocs::direccionConSesion(QString ruta, Consulta consulta)
{
    co_await asegurarAcceso();
    const QUrl direccion = enUso();
    const std::optional<bool> esElNas = co_await puerta().esElNas(direccion);
    if (esElNas.value_or(false) && fichas())
        consulta.append({u"t"_s, fichas()->acceso});
    co_return urlEn(direccion, ruta, consulta);
}
