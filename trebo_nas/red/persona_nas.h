#pragma once

#include "trebo_red_export.h"

#include <QJsonObject>
#include <QString>

// The person signed in on the NAS. The empty person has id 0 and every text empty.
struct TREBO_RED_EXPORT PersonaNas
{
    qint64 id = 0;
    QString usuario; // the email address used to sign in
    QString nombre;  // display name, empty when absent
    QString rol;     // "administrador", "usuario", "invitado", ...
    QString espacio; // the person's NAS space, empty when absent

    // Reads "id", "usuario", "nombre" (text or null), "rol", "espacio" (text or null).
    static PersonaNas desdeJson(const QJsonObject &json);
    bool esAdministrador() const { return rol == QLatin1String("administrador"); }

    friend bool operator==(const PersonaNas &, const PersonaNas &) = default;
};
