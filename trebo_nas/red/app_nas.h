#pragma once

#include "trebo_red_export.h"

#include <QString>

// Describes the client app to the NAS: its name, id, the scheme of the passkey callback and the
// port the Docs server listens on.
struct TREBO_RED_EXPORT AppNas
{
    QString nombre;
    QString id;
    QString esquema;
    int puerto = 0;

    // "Docs", "docs", scheme "docs", port 8091.
    static AppNas docs();
};
