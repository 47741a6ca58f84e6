#pragma once

#include "trebo_entrada_export.h"
#include "red/eleccion_de_direccion.h"

#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <optional>

// The stored address set of one account, as read from "docs.direcciones{sufijo}": the address it
// signed in with, its home and away addresses, the last address in use and the preference.
struct TREBO_ENTRADA_EXPORT DireccionesGuardadas {
    std::optional<QUrl> afuera;
    std::optional<QUrl> casa;
    PreferenciaDireccion preferencia = PreferenciaDireccion::automatica;
    std::optional<QUrl> servidor;
    std::optional<QUrl> ultima;

    // Lenient: anything that is not an object is the empty set; an address counts only when it is
    // a non-empty text that parses; an unknown preference is "automatica".
    static DireccionesGuardadas desdeTexto(const std::optional<QString> &texto);
    // Whether the set belongs to an account reached at `direccion`: one of its server, home, away
    // and last addresses is that address.
    bool incluye(const QUrl &direccion) const;

    // What is written: "servidor", "casa" and "afuera" when there are, "ultima", "preferencia".
    static QByteArray aJson(const QUrl &servidor, const std::optional<QUrl> &casa, const std::optional<QUrl> &afuera,
                             const QUrl &ultima, PreferenciaDireccion preferencia);

    static QString nombreDe(PreferenciaDireccion preferencia);
};
