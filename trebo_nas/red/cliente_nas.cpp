/*
 * Keeps the client's shared state and turns it into the pieces its requests are made of. A request
 * takes its address from enUso, its URL from urlEn and its headers from encabezadosPara, and
 * juzgar turns the answer into an object or an exception. Session answers then go through
 * guardarSesion, which records the NAS identity before cambiar replaces the tokens and announces
 * them.
 */
#include "red/cliente_nas.h"

#include "red/eleccion_de_direccion.h"
#include "red/red_con_curl.h"
#include "red/registro_red.h"
#include "red/respuesta_de_sesion.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QNetworkAccessManager>

ClienteNas::ClienteNas(OpcionesCliente opciones, QObject *parent)
    : QObject(parent),
      base_(std::move(opciones.base)),
      app_(std::move(opciones.app)),
      dispositivo_(std::move(opciones.dispositivo)),
      red_(opciones.red),
      alCambiarFichas_(std::move(opciones.alCambiarFichas)),
      puerta_(*this)
{
    // The client owns the manager it creates here, as its parent; one passed in is not reparented.
    if (!red_) {
        red_ = new RedConCurl(this);
    }
}

ClienteNas::~ClienteNas() = default;

void ClienteNas::ponerEleccion(EleccionDeDireccion *eleccion)
{
    // The previous election must stop reporting first, or its measurements would still count as
    // proofs for this client.
    if (eleccion_)
        eleccion_->ponerAlMedir({});
    eleccion_ = eleccion;
    if (!eleccion)
        return;
    // The election may outlive the client, so its callback holds a guarded pointer and does
    // nothing once the client is gone.
    QPointer<ClienteNas> cliente(this);
    eleccion->ponerAlMedir([cliente](const QUrl &direccion, const RespuestaDeSalud &respuesta) {
        if (cliente)
            cliente->puerta_.anotarMedida(direccion, respuesta);
    });
}

void ClienteNas::cambiar(std::optional<Fichas> fichas)
{
    fichas_ = std::move(fichas);
    // The callback runs last because it may end this client; salir checks for that after calling
    // this method.
    if (alCambiarFichas_)
        alCambiarFichas_(fichas_);
}

void ClienteNas::ponerNasEsperado(std::optional<QString> nas)
{
    // An empty identity means none is expected, so guardarSesion can adopt the next one the server
    // gives.
    if (nas && nas->isEmpty())
        nas.reset();
    nasEsperado_ = std::move(nas);
}

QUrl ClienteNas::enUso() const
{
    return eleccion_ ? eleccion_->enUso() : base_;
}

QUrl ClienteNas::urlEn(const QUrl &direccion, const QString &ruta, const Consulta &consulta) const
{
    QUrl url = direccion;
    QString camino = url.path();
    // Routes start with a slash: "/docs/" plus "/api/yo" gives "/docs/api/yo", not a double slash.
    if (camino.endsWith(QLatin1Char('/')))
        camino.chop(1);
    url.setPath(camino + ruta);
    if (!consulta.isEmpty()) {
        // Every reserved character is encoded, "+" included, so a value reaches the server as written.
        QByteArrayList pares;
        for (const auto &[clave, valor] : consulta)
            pares.append(QUrl::toPercentEncoding(clave) + '=' + QUrl::toPercentEncoding(valor));
        url.setQuery(QString::fromLatin1(pares.join('&')), QUrl::StrictMode);
    }
    return url;
}

ClienteNas::Encabezados ClienteNas::deEsteDispositivo() const
{
    if (!dispositivo_)
        return {};
    return {{"X-Vantic-Dispositivo", dispositivo_->id.toUtf8()},
            {"X-Vantic-Tipo", dispositivo_->tipo.toUtf8()}};
}

ClienteNas::Encabezados ClienteNas::encabezadosPara(const QUrl &direccion)
{
    Encabezados encabezados;
    // When puerta_ refuses the address, the headers are still built, just without the token.
    if (fichas_ && puerta_.puedeLlevarFichaA(direccion))
        encabezados.emplace_back("Authorization", "Bearer " + fichas_->acceso.toUtf8());
    encabezados.emplace_back("Accept-Language", idiomaDelSistema().toUtf8());
    encabezados += deEsteDispositivo();
    return encabezados;
}

ClienteNas::Encabezados ClienteNas::conJson()
{
    Encabezados encabezados = this->encabezados();
    encabezados.emplace_back("Content-Type", "application/json");
    return encabezados;
}

QString ClienteNas::idiomaDelSistema()
{
    const QLocale sistema = QLocale::system();
    // The C locale names no real language, so a fixed tag stands in for it.
    if (sistema.language() == QLocale::C)
        return QStringLiteral("en-US");
    QString etiqueta = QLocale::languageToCode(sistema.language());
    if (sistema.territory() != QLocale::AnyTerritory)
        etiqueta += QLatin1Char('-') + QLocale::territoryToCode(sistema.territory());
    return etiqueta;
}

void ClienteNas::ponerEncabezados(QNetworkRequest &pedido, const Encabezados &encabezados)
{
    for (const auto &[nombre, valor] : encabezados)
        pedido.setRawHeader(nombre, valor);
}

QJsonObject ClienteNas::juzgar(const RespuestaHttp &respuesta)
{
    // An empty body counts as an empty object: a 204 succeeds with no fields, and an empty 500
    // becomes "error_interno" with status 500.
    QJsonValue valor = QJsonObject();
    if (!respuesta.cuerpo.isEmpty()) {
        const std::optional<QJsonValue> decodificado = jsonDelCuerpo(respuesta.cuerpo);
        // A body that isn't JSON did not come from the expected route. A web page sent with 200 is
        // reported as "no_existe" with 404; one sent with 502 keeps 502.
        if (!decodificado)
            throw ErrorNas(QStringLiteral("no_existe"), respuesta.estado == 200 ? 404 : respuesta.estado);
        valor = *decodificado;
    }
    if (respuesta.estado < 400)
        return valor.isObject() ? valor.toObject() : QJsonObject();
    const QJsonValue error = valor.toObject().value(QLatin1String("error"));
    const QString codigo = error.isString() && !error.toString().isEmpty() ? error.toString()
                                                                          : QStringLiteral("error_interno");
    throw ErrorNas(codigo, respuesta.estado);
}

ClienteNas::Sesion ClienteNas::guardarSesion(const QJsonObject &respuesta, const QUrl &desde)
{
    // Reading comes first: if it throws, neither the identity nor the tokens have changed.
    const RespuestaDeSesion leida = RespuestaDeSesion::leer(respuesta, reloj());
    if (leida.nas) {
        nasDelServidor_ = leida.nas;
        // The first identity learned becomes the expected one, so the comparison below succeeds at
        // once and `desde` is noted as proven. Later answers count as proof only when they carry
        // that same identity.
        if (!nasEsperado_)
            nasEsperado_ = nasDelServidor_;
        if (*nasDelServidor_ == *nasEsperado_)
            puerta_.anotarComprobada(desde);
    }
    cambiar(leida.fichas);
    // Built from the local copy, since the callback inside cambiar may have changed or ended the
    // client.
    return {leida.persona, leida.fichas};
}
