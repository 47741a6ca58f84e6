/*
 * Turns the stored JSON text into an address set, tests an address against that set, and builds
 * the JSON to store again. Reading goes field by field through two tolerant helpers, so one bad
 * member leaves the others usable. The member names and preference words read by desdeTexto have
 * to stay equal to those written by aJson and nombreDe.
 */
#include "entrada/direcciones_guardadas.h"

#include "entrada/json_en_orden.h"
#include "red/direcciones.h"

#include <QJsonDocument>

namespace {

std::optional<QUrl> direccionDe(const QJsonValue &valor)
{
    if (!valor.isString() || valor.toString().isEmpty())
        return std::nullopt;
    const QUrl url(valor.toString());
    return url.isValid() ? std::optional<QUrl>(url) : std::nullopt;
}

// A missing or non-text value gives an empty string here and so ends as automatica. The match is
// case-sensitive: "Casa" is automatica too.
PreferenciaDireccion preferenciaDe(const QJsonValue &valor)
{
    const QString nombre = valor.toString();
    if (nombre == QLatin1String("casa"))
        return PreferenciaDireccion::casa;
    if (nombre == QLatin1String("afuera"))
        return PreferenciaDireccion::afuera;
    return PreferenciaDireccion::automatica;
}

} // namespace

DireccionesGuardadas DireccionesGuardadas::desdeTexto(const std::optional<QString> &texto)
{
    if (!texto)
        return {};
    // Text that fails to parse gives an empty object, whose lookups come back undefined, so no
    // separate error path is needed.
    const QJsonObject json = QJsonDocument::fromJson(texto->toUtf8()).object();
    // The values follow the declaration order of the struct. Four of them share one type, so a
    // swapped pair would still compile.
    return DireccionesGuardadas{
        direccionDe(json.value(QStringLiteral("afuera"))),
        direccionDe(json.value(QStringLiteral("casa"))),
        preferenciaDe(json.value(QStringLiteral("preferencia"))),
        direccionDe(json.value(QStringLiteral("servidor"))),
        direccionDe(json.value(QStringLiteral("ultima"))),
    };
}

bool DireccionesGuardadas::incluye(const QUrl &direccion) const
{
    for (const auto &propia : {servidor, casa, afuera, ultima}) {
        if (propia && mismaDireccion(*propia, direccion))
            return true;
    }
    return false;
}

QByteArray DireccionesGuardadas::aJson(const QUrl &servidor, const std::optional<QUrl> &casa,
                                        const std::optional<QUrl> &afuera, const QUrl &ultima,
                                        PreferenciaDireccion preferencia)
{
    JsonEnOrden json;
    json.con(QStringLiteral("servidor"), textoDeDireccion(servidor));
    // An absent home or away address is left out, not written as null; direccionDe reads the
    // missing member back as no address.
    if (casa)
        json.con(QStringLiteral("casa"), textoDeDireccion(*casa));
    if (afuera)
        json.con(QStringLiteral("afuera"), textoDeDireccion(*afuera));
    json.con(QStringLiteral("ultima"), textoDeDireccion(ultima))
        .con(QStringLiteral("preferencia"), nombreDe(preferencia));
    return json.texto();
}

QString DireccionesGuardadas::nombreDe(PreferenciaDireccion preferencia)
{
    switch (preferencia) {
    case PreferenciaDireccion::casa:
        return QStringLiteral("casa");
    case PreferenciaDireccion::afuera:
        return QStringLiteral("afuera");
    case PreferenciaDireccion::automatica:
        break;
    }
    return QStringLiteral("automatica");
}
