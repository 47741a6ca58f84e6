#pragma once

#include "trebo_red_export.h"

#include "red/fichas.h"
#include "red/persona_nas.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

// What a session answer ("entrar", "primera", a renewal) carries, read without touching any client.
struct TREBO_RED_EXPORT RespuestaDeSesion
{
    PersonaNas persona;
    Fichas fichas;
    // The NAS identity the server gave; never the empty text.
    std::optional<QString> nas;

    // `ahora` is the local time the expiry counts from. Throws ErrorDeProtocolo when "acceso",
    // "renovacion" or "vence_acceso" are missing or of the wrong kind.
    static RespuestaDeSesion leer(const QJsonObject &respuesta, const QDateTime &ahora);
};
