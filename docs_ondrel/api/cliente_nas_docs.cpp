#include "cliente_nas_docs.h"

#include "red/con_llave.h"
#include "red/plazos.h"

#include <QFile>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QTimer>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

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
    qint64 escritos = 0;
    bool sinDatos = false;
    QString fallaDeEscritura;
    Avance avance;
    bool cancelada = false;

    Destino(const QString &ruta, Avance avance)
        : archivo(ruta)
        , avance(std::move(avance))
    {
    }

    // Starts a try: empties the file and drains every successful byte of `reply` into it.
    void vigilar(QNetworkReply *reply, const std::shared_ptr<Destino> &yo)
    {
        escritos = 0;
        sinDatos = false;
        fallaDeEscritura.clear();
        if (cancelada) {
            reply->abort();
            reply->deleteLater();
            throw DescargaCancelada();
        }
        if ((!archivo.isOpen() && !archivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            || !archivo.resize(0) || !archivo.seek(0)) {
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
        QObject::connect(reply, &QNetworkReply::metaDataChanged, vigia, qOverload<>(&QTimer::start));
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [yo, reply, vigia] {
            vigia->start();
            if (!esExito(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()))
                return; // an error answer stays in the reply, to be judged
            while (reply->bytesAvailable() > 0) {
                const QByteArray trozo = reply->read(trozoDeDescarga);
                if (yo->archivo.write(trozo) != trozo.size()) {
                    yo->fallaDeEscritura = yo->archivo.errorString();
                    reply->abort();
                    return;
                }
                yo->escritos += trozo.size();
            }
            if (yo->avance) {
                const QVariant largo = reply->header(QNetworkRequest::ContentLengthHeader);
                if (!yo->avance(yo->escritos, largo.isValid() ? largo.toLongLong() : -1)) {
                    yo->cancelada = true;
                    reply->abort();
                }
            }
        });
        vigia->start();
    }

    // Judges the end of a try: a cut, stalled or unwritable transfer never counts as an answer.
    void revisar(const RespuestaHttp &respuesta)
    {
        if (cancelada)
            throw DescargaCancelada();
        if (!fallaDeEscritura.isEmpty())
            throw std::runtime_error(("no se pudo escribir: " + fallaDeEscritura).toStdString());
        if (sinDatos)
            throw ErrorNas::sinConexion();
        if (!esExito(respuesta.estado))
            return;
        bool hayLargo = false;
        const qint64 largo = respuesta.encabezado("content-length").toLongLong(&hayLargo);
        if (hayLargo && largo != escritos)
            throw ErrorNas::sinConexion();
        if (!archivo.flush())
            throw std::runtime_error(("no se pudo escribir: " + archivo.errorString()).toStdString());
    }
};

QCoro::Task<RespuestaHttp> ClienteNasDocs::pedir(QByteArray metodo, QString ruta, Consulta consulta,
                                                 Cuerpo cuerpo)
{
    co_return co_await hacerPedido(std::move(metodo), std::move(ruta), std::move(consulta),
                                   std::move(cuerpo), nullptr);
}

QCoro::Task<RespuestaHttp> ClienteNasDocs::bajarADisco(QString ruta, Consulta consulta, QString archivo,
                                                       Avance avance)
{
    auto destino = std::make_shared<Destino>(archivo, std::move(avance));
    co_return co_await hacerPedido("GET", std::move(ruta), std::move(consulta), {}, destino);
}

QCoro::Task<RespuestaHttp> ClienteNasDocs::hacerPedido(QByteArray metodo, QString ruta,
                                                       Consulta consulta, Cuerpo cuerpo,
                                                       std::shared_ptr<Destino> destino)
{
    const bool conBytes = std::holds_alternative<QByteArray>(cuerpo);
    auto empezar = [this, metodo, ruta, consulta, cuerpo, destino](ConLlave &http,
                                                                  const QUrl &direccion) {
        QNetworkRequest pedido(urlEn(direccion, ruta, consulta));
        Encabezados encabezados = encabezadosPara(direccion);
        QByteArray datos;
        if (const auto *json = std::get_if<QJsonObject>(&cuerpo)) {
            encabezados.append(std::pair<QByteArray, QByteArray>("Content-Type", "application/json"));
            datos = QJsonDocument(*json).toJson(QJsonDocument::Compact);
        } else if (const auto *bytes = std::get_if<QByteArray>(&cuerpo)) {
            encabezados.append(std::pair<QByteArray, QByteArray>("Content-Type", "application/octet-stream"));
            datos = *bytes;
        }
        ponerEncabezados(pedido, encabezados);
        QNetworkReply *reply = http.send(pedido, metodo, datos);
        if (destino)
            destino->vigilar(reply, destino);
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

    const auto espera = destino ? esperaDeDescarga : (conBytes ? Plazos::subida : Plazos::docs);
    std::exception_ptr falla;
    try {
        co_await conSesion(Pedido(std::move(empezar), std::move(alResponder)), espera);
    } catch (const ErrorNas &) {
        falla = std::current_exception();
    }
    if (destino) {
        destino->archivo.close();
        if (destino->cancelada)
            throw DescargaCancelada();
        // A full disk aborts the transfer, which the pipeline sees as a cut connection.
        if (!destino->fallaDeEscritura.isEmpty())
            throw std::runtime_error(("no se pudo escribir: " + destino->fallaDeEscritura).toStdString());
    }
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
