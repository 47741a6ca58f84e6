/*
 * Turns the JSON of a session answer into a RespuestaDeSesion. The three token fields are checked
 * together before anything is built; the NAS identity and the person are optional and are filled
 * in afterwards if present.
 */
#include "red/respuesta_de_sesion.h"

#include "red/error_de_protocolo.h"

#include <QJsonValue>

#include <cmath>

RespuestaDeSesion RespuestaDeSesion::leer(const QJsonObject &respuesta, const QDateTime &ahora)
{
    const QJsonValue acceso = respuesta.value(QLatin1String("acceso"));
    const QJsonValue renovacion = respuesta.value(QLatin1String("renovacion"));
    const QJsonValue vence = respuesta.value(QLatin1String("vence_acceso"));
    // JSON numbers read as doubles, so 3600 passes while 3600.5 and the text "3600" are refused.
    const bool venceEntero = vence.isDouble() && std::trunc(vence.toDouble()) == vence.toDouble();
    if (!acceso.isString() || !renovacion.isString() || !venceEntero)
        throw ErrorDeProtocolo("la respuesta de sesión no trae \"acceso\", \"renovacion\" y \"vence_acceso\"");

    RespuestaDeSesion leida{{}, {acceso.toString(), renovacion.toString(), ahora.addSecs(vence.toInteger())}, {}};
    const QJsonValue nas = respuesta.value(QLatin1String("nas"));
    // An empty text counts as absent, which keeps the field's promise.
    if (nas.isString() && !nas.toString().isEmpty())
        leida.nas = nas.toString();
    const QJsonValue persona = respuesta.value(QLatin1String("persona"));
    if (persona.isObject())
        leida.persona = PersonaNas::desdeJson(persona.toObject());
    return leida;
}
