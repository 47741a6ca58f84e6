/*
 * Converts an account to its stored JSON and back, derives its storage keys and decides whether a
 * sign-in belongs to it. Reading is lenient: only the id and the address are required, and other
 * members that are missing or of the wrong type become empty, zero or absent. Changes go through
 * copiar, which leaves the original as it was.
 */
#include "entrada/cuenta_nas.h"

#include "entrada/json_en_orden.h"
#include "red/direcciones.h"

#include <cmath>

namespace {

std::optional<QString> textoNoEnBlanco(const QJsonValue &valor)
{
    if (!valor.isString() || valor.toString().trimmed().isEmpty())
        return std::nullopt;
    return valor.toString();
}

QString textoOVacio(const QJsonValue &valor)
{
    return valor.isString() ? valor.toString() : QString();
}

bool mismaAutoridad(const QUrl &a, const QUrl &b)
{
    return a.host().compare(b.host(), Qt::CaseInsensitive) == 0
        && a.port(a.scheme() == QLatin1String("https") ? 443 : 80)
        == b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

} // namespace

CuentaNas::CuentaNas(QString id, QString servidor, qint64 persona, QString nombre, QString usuario, QString rol,
                     std::optional<QString> nombreNas, std::optional<QString> nas)
    : m_id(std::move(id))
    , m_servidor(std::move(servidor))
    , m_persona(persona)
    , m_nombre(std::move(nombre))
    , m_usuario(std::move(usuario))
    , m_rol(std::move(rol))
    , m_nombreNas(std::move(nombreNas))
    , m_nas(std::move(nas))
{
}

QString CuentaNas::nombreDelNas() const
{
    return m_nombreNas ? *m_nombreNas : nombrePorDefecto(m_servidor);
}

QString CuentaNas::nombrePorDefecto(const QString &direccion)
{
    const QUrl url(direccion);
    return url.isValid() && !url.host().isEmpty() ? url.host() : direccion;
}

QString CuentaNas::sufijo() const
{
    // The id "principal" keeps the plain key "docs.renovacion", while the id "0aff103c" gives
    // "docs.renovacion@0aff103c".
    return m_id == idPrincipal ? QString() : QLatin1Char('@') + m_id;
}

QString CuentaNas::clave(const QString &base) const
{
    return base + sufijo();
}

QByteArray CuentaNas::aJson() const
{
    JsonEnOrden json;
    json.con(QStringLiteral("id"), m_id)
        .con(QStringLiteral("servidor"), m_servidor)
        .con(QStringLiteral("persona"), m_persona)
        .con(QStringLiteral("nombre"), m_nombre)
        .con(QStringLiteral("usuario"), m_usuario)
        .con(QStringLiteral("rol"), m_rol);
    if (m_nombreNas)
        json.con(QStringLiteral("nombre_nas"), *m_nombreNas);
    if (m_nas)
        json.con(QStringLiteral("nas"), *m_nas);
    return json.texto();
}

std::optional<CuentaNas> CuentaNas::desdeJson(const QJsonValue &valor)
{
    if (!valor.isObject())
        return std::nullopt;
    const QJsonObject json = valor.toObject();
    const QString id = textoOVacio(json.value(QStringLiteral("id")));
    const QString servidor = textoOVacio(json.value(QStringLiteral("servidor")));
    if (id.isEmpty() || servidor.isEmpty())
        return std::nullopt;

    const QJsonValue persona = json.value(QStringLiteral("persona"));
    // Below 9.0e15, which is under 2^53, a double holds whole numbers exactly. A fraction such as
    // 3.5, a text or a larger number gives person 0.
    const bool entera = persona.isDouble() && std::trunc(persona.toDouble()) == persona.toDouble()
        && std::abs(persona.toDouble()) < 9.0e15;
    return CuentaNas(id, servidor, entera ? persona.toInteger() : 0,
                     textoOVacio(json.value(QStringLiteral("nombre"))),
                     textoOVacio(json.value(QStringLiteral("usuario"))),
                     textoOVacio(json.value(QStringLiteral("rol"))),
                     textoNoEnBlanco(json.value(QStringLiteral("nombre_nas"))),
                     textoNoEnBlanco(json.value(QStringLiteral("nas"))));
}

// An absent argument keeps the old value, so this cannot clear the identity. The id is kept too,
// so the copy uses the same storage keys.
CuentaNas CuentaNas::copiar(const std::optional<QString> &nas, const std::optional<QString> &servidor,
                            const std::optional<PersonaNas> &de) const
{
    CuentaNas copia = *this;
    if (nas)
        copia.m_nas = nas;
    if (servidor)
        copia.m_servidor = *servidor;
    if (de) {
        copia.m_persona = de->id;
        copia.m_nombre = de->nombre;
        copia.m_usuario = de->usuario;
        copia.m_rol = de->rol;
    }
    return copia;
}

// The person's id must match in every case. When both NAS identities are known and equal, that
// settles it, even if the user name has changed. When they differ, the user name, the exact
// address and conCandadoUnico must all agree. When one is unknown, the user name and either the
// same address or the same host and port are enough.
bool CuentaNas::esLaMisma(const QUrl &direccion, const PersonaNas &persona,
                          const std::optional<QString> &identidad) const
{
    if (persona.id != m_persona)
        return false;
    const bool mismoUsuario = persona.usuario.compare(m_usuario, Qt::CaseInsensitive) == 0;
    const QUrl propia(m_servidor);
    if (m_nas && identidad) {
        if (*m_nas == *identidad)
            return true;
        return mismoUsuario && conCandadoUnico(direccion) && mismaDireccion(direccion, propia);
    }
    if (!mismoUsuario)
        return false;
    return mismaDireccion(direccion, propia) || mismaAutoridad(direccion, propia);
}
