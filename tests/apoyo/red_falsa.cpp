/*
 * Stands in for Qt's network layer in tests. Each request is turned into a plain record and
 * stored, a reply object is created, and the handler's answer is handed to that reply, which
 * delivers it later from the event loop. The builders of Contestacion only fill in data; nothing
 * is sent until the reply acts on it.
 */
#include "red_falsa.h"

#include "respuesta_falsa.h"

#include <QJsonDocument>

bool PedidoFalso::tiene(const QByteArray &nombre) const
{
    for (const auto &[clave, valor] : encabezados) {
        if (clave.compare(nombre, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QByteArray PedidoFalso::encabezado(const QByteArray &nombre) const
{
    for (const auto &[clave, valor] : encabezados) {
        if (clave.compare(nombre, Qt::CaseInsensitive) == 0)
            return valor;
    }
    return {};
}

// A body that is not valid JSON, or whose top level is not an object, gives an empty object.
QJsonObject PedidoFalso::json() const
{
    return QJsonDocument::fromJson(cuerpo).object();
}

Contestacion Contestacion::json(int estado, const QJsonObject &cuerpo)
{
    return crudo(estado, QJsonDocument(cuerpo).toJson(QJsonDocument::Compact), "application/json");
}

Contestacion Contestacion::crudo(int estado, const QByteArray &cuerpo, const QByteArray &tipoDeContenido)
{
    Contestacion contestacion;
    contestacion.estado = estado;
    contestacion.cuerpo = cuerpo;
    // An empty type leaves the header out altogether, so a test can answer without a Content-Type.
    if (!tipoDeContenido.isEmpty())
        contestacion.encabezados.append({"Content-Type", tipoDeContenido});
    return contestacion;
}

Contestacion Contestacion::html(int estado, const QByteArray &cuerpo)
{
    return crudo(estado, cuerpo, "text/html");
}

Contestacion Contestacion::falla(QNetworkReply::NetworkError error)
{
    Contestacion contestacion;
    contestacion.tipo = Tipo::fallaDeRed;
    contestacion.error = error;
    return contestacion;
}

Contestacion Contestacion::nunca()
{
    Contestacion contestacion;
    contestacion.tipo = Tipo::nunca;
    return contestacion;
}

// Changes a copy, so one answer can be reused with different delays.
Contestacion Contestacion::tras(std::chrono::milliseconds espera) const
{
    Contestacion contestacion = *this;
    contestacion.demora = espera;
    return contestacion;
}

RedFalsa::RedFalsa(Manejador manejador, QObject *parent)
    : QNetworkAccessManager(parent), manejador_(std::move(manejador))
{
}

QList<PedidoFalso> RedFalsa::pedidosA(const QString &ruta) const
{
    QList<PedidoFalso> encontrados;
    for (const PedidoFalso &pedido : pedidos_) {
        if (pedido.url.path() == ruta)
            encontrados.append(pedido);
    }
    return encontrados;
}

QList<RespuestaFalsa *> RedFalsa::enEspera() const
{
    QList<RespuestaFalsa *> abiertas;
    for (const QPointer<RespuestaFalsa> &respuesta : respuestas_) {
        // Replies deleted meanwhile have become null and are skipped. A reply whose delay is still
        // running also counts as waiting, since it is marked as answered only when the timer
        // fires.
        if (respuesta && !respuesta->contestada())
            abiertas.append(respuesta);
    }
    return abiertas;
}

QNetworkReply *RedFalsa::createRequest(Operation operacion, const QNetworkRequest &pedido, QIODevice *datos)
{
    QByteArray verbo;
    switch (operacion) {
    case HeadOperation: verbo = "HEAD"; break;
    case GetOperation: verbo = "GET"; break;
    case PutOperation: verbo = "PUT"; break;
    case PostOperation: verbo = "POST"; break;
    case DeleteOperation: verbo = "DELETE"; break;
    // Verbs without an operation of their own, such as PATCH, travel in this attribute.
    default: verbo = pedido.attribute(QNetworkRequest::CustomVerbAttribute).toByteArray(); break;
    }
    // Reading the body here uses up the device; requests without one pass null.
    PedidoFalso falso{verbo, pedido.url(), {}, datos ? datos->readAll() : QByteArray()};
    const QList<QByteArray> nombres = pedido.rawHeaderList();
    for (const QByteArray &nombre : nombres)
        falso.encabezados.append({nombre, pedido.rawHeader(nombre)});
    // Recorded before the handler runs, so the handler already finds the current request in
    // pedidos.
    pedidos_.append(falso);

    auto *respuesta = new RespuestaFalsa(pedido, operacion, verbo, this);
    respuestas_.append(respuesta);
    // Without a handler, each request fails with ConnectionRefusedError, the default of falla.
    const Contestacion contestacion = manejador_ ? manejador_(falso) : Contestacion::falla();
    if (contestacion.tipo != Contestacion::Tipo::nunca)
        respuesta->contestar(contestacion);
    return respuesta;
}
