/*
 * Probes one address: builds the health URL, sends a GET whose answer recibirRespuesta awaits
 * under the deadline, and reads the JSON into a RespuestaDeSalud. Every early exit returns the
 * untouched defaults, which mean no answer.
 */
#include "red/direcciones.h"

#include "red/respuesta_http.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

QCoro::Task<RespuestaDeSalud> medirSalud(QNetworkAccessManager *red, QUrl direccion,
                                         std::chrono::milliseconds plazo)
{
    RespuestaDeSalud salud;
    if (!red)
        co_return salud;
    QString ruta = direccion.path();
    // Avoids a double slash while keeping a base path: "/trebo/" becomes "/trebo/api/salud".
    if (ruta.endsWith(QLatin1Char('/')))
        ruta.chop(1);
    direccion.setPath(ruta + QStringLiteral("/api/salud"));
    direccion.setQuery(QString());
    direccion.setFragment(QString());

    QNetworkRequest pedido(direccion);
    // A followed redirect would measure some other address.
    pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    const Recepcion recepcion = co_await recibirRespuesta(red->get(pedido), plazo);
    if (recepcion.fin != Recepcion::Fin::completa)
        co_return salud;

    const std::optional<QJsonValue> valor = jsonDelCuerpo(recepcion.respuesta.cuerpo);
    if (!valor || !valor->isObject())
        co_return salud;
    const QJsonObject json = valor->toObject();
    // Either key is enough, so an error object also counts as an answer, whereas unrelated JSON
    // such as {"ok": true} does not.
    if (!json.contains(QLatin1String("estado")) && !json.contains(QLatin1String("error")))
        co_return salud;

    salud.contesto = true;
    // A missing or unknown value leaves llegada empty without undoing the answer.
    const QJsonValue llegada = json.value(QLatin1String("llegada"));
    if (llegada == QLatin1String("casa"))
        salud.llegada = Llegada::casa;
    else if (llegada == QLatin1String("tailscale"))
        salud.llegada = Llegada::tailscale;
    else if (llegada == QLatin1String("afuera"))
        salud.llegada = Llegada::afuera;
    const QJsonValue nas = json.value(QLatin1String("nas"));
    if (nas.isString() && !nas.toString().isEmpty())
        salud.nas = nas.toString();
    co_return salud;
}
