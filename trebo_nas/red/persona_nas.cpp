/*
 * Builds a person from the NAS's JSON; a key that is missing, null or of another type gives 0 or
 * empty text, never an error.
 */
#include "red/persona_nas.h"

#include <QJsonValue>

PersonaNas PersonaNas::desdeJson(const QJsonObject &json)
{
    PersonaNas persona;
    persona.id = json.value(QLatin1String("id")).toInteger();
    persona.usuario = json.value(QLatin1String("usuario")).toString();
    persona.nombre = json.value(QLatin1String("nombre")).toString();
    persona.rol = json.value(QLatin1String("rol")).toString();
    persona.espacio = json.value(QLatin1String("espacio")).toString();
    return persona;
}
