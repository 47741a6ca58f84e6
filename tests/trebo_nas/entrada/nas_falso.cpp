/*
 * Plays the Docs servers for tests without opening a socket. Each request made through the fake
 * network reaches contestar, which finds the NAS by scheme, host and port and answers from that
 * NAS's own data. Signing in and renewing both hand out a new pair of tokens, which later requests
 * are checked against. Tests reach the same data through `en`, so a change they make there shows
 * in the next answer.
 */
#include "nas_falso.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUuid>

namespace {

QString autoridad(const QUrl &direccion)
{
    return direccion.scheme() + QLatin1String("://") + direccion.host() + QLatin1Char(':')
        + QString::number(direccion.port(direccion.scheme() == QLatin1String("https") ? 443 : 80));
}

QString fichaNueva()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

Contestacion error(int estado, const QString &codigo)
{
    return Contestacion::json(estado, {{QStringLiteral("error"), codigo}});
}

} // namespace

// Earlier renewal tokens of the same person stay valid, so one person can have several sessions at
// once.
QString NasDePrueba::darRenovacion(const QString &usuario)
{
    const QString ficha = fichaNueva();
    renovaciones.insert(ficha, usuario);
    return ficha;
}

// Ends all sessions of a person from the server's side: both their access and renewal tokens get
// 401 from then on, though signing in with the password still works.
void NasDePrueba::revocar(const QString &usuario)
{
    // erase already returns the next entry, so the iterator moves on by itself only when nothing
    // was removed.
    for (auto it = renovaciones.begin(); it != renovaciones.end();)
        it = it.value() == usuario ? renovaciones.erase(it) : std::next(it);
    for (auto it = accesos.begin(); it != accesos.end();)
        it = it.value() == usuario ? accesos.erase(it) : std::next(it);
}

NasFalso::NasFalso()
    : m_red(std::make_unique<RedFalsa>([this](const PedidoFalso &pedido) { return contestar(pedido); }))
{
}

NasDePrueba &NasFalso::en(const QUrl &direccion)
{
    // The first call for an address creates its NAS with default values; tests then fill it in.
    return m_nases[autoridad(direccion)];
}

Contestacion NasFalso::contestar(const PedidoFalso &pedido)
{
    // Looks up without creating, so an address no test prepared fails as an unknown host, just
    // like a NAS with sinRed set. That check comes first and wins over calla.
    const auto it = m_nases.find(autoridad(pedido.url));
    if (it == m_nases.end() || it->sinRed)
        return Contestacion::falla(QNetworkReply::HostNotFoundError);
    if (it->calla)
        return Contestacion::nunca();
    NasDePrueba &nas = *it;
    const QString ruta = pedido.url.path();

    // Issues a session without checking anything, so the password or the renewal token must have
    // been accepted before the call.
    const auto sesion = [&nas](const QString &usuario) {
        const NasDePrueba::Persona persona = nas.personas.value(usuario);
        const QString acceso = fichaNueva();
        nas.accesos.insert(acceso, usuario);
        QJsonObject respuesta{
            {QStringLiteral("acceso"), acceso},
            {QStringLiteral("renovacion"), nas.darRenovacion(usuario)},
            {QStringLiteral("vence_acceso"), nas.venceAcceso},
            {QStringLiteral("persona"),
             QJsonObject{{QStringLiteral("id"), persona.id}, {QStringLiteral("usuario"), usuario},
                         {QStringLiteral("nombre"), persona.nombre}, {QStringLiteral("rol"), persona.rol}}},
        };
        // With no identity set the field is left out altogether, not sent empty.
        if (!nas.nas.isEmpty())
            respuesta.insert(QStringLiteral("nas"), nas.nas);
        return Contestacion::json(200, respuesta);
    };
    // Gives the person behind the request's access token, or nothing when the header is missing,
    // is not a Bearer one or carries an unknown token. The 7 skipped characters are "Bearer " with
    // its space.
    const auto quien = [&nas, &pedido]() -> std::optional<QString> {
        const QByteArray autorizacion = pedido.encabezado("Authorization");
        if (!autorizacion.startsWith("Bearer "))
            return std::nullopt;
        const QString acceso = QString::fromLatin1(autorizacion.mid(7));
        if (!nas.accesos.contains(acceso))
            return std::nullopt;
        return nas.accesos.value(acceso);
    };

    if (ruta == QLatin1String("/api/salud")) {
        QJsonObject salud{{QStringLiteral("estado"), QStringLiteral("ok")}};
        if (!nas.nas.isEmpty())
            salud.insert(QStringLiteral("nas"), nas.nas);
        if (nas.llegada)
            salud.insert(QStringLiteral("llegada"), *nas.llegada);
        return Contestacion::json(200, salud);
    }
    if (ruta == QLatin1String("/api/bienvenida")) {
        QJsonObject bienvenida{{QStringLiteral("primera_vez"), nas.primeraVez}};
        if (!nas.segura.isEmpty())
            bienvenida.insert(QStringLiteral("direccion_segura"), nas.segura);
        return Contestacion::json(200, bienvenida);
    }
    if (ruta == QLatin1String("/api/sesion/entrar")) {
        const QString usuario = pedido.json().value(QStringLiteral("usuario")).toString();
        // The person must be looked up first: value() gives an empty record for an unknown name,
        // and its empty password would match a request that sent none. Both cases get the same
        // 401.
        if (!nas.personas.contains(usuario)
            || nas.personas.value(usuario).clave != pedido.json().value(QStringLiteral("clave")).toString())
            return error(401, QStringLiteral("credenciales"));
        return sesion(usuario);
    }
    if (ruta == QLatin1String("/api/sesion/renovar")) {
        const QString renovacion = pedido.json().value(QStringLiteral("renovacion")).toString();
        if (!nas.renovaciones.contains(renovacion))
            return error(401, QStringLiteral("sesion_vencida"));
        // take makes each renewal token good for one use. A client that sends the same one twice
        // gets 401 the second time, so it must keep the new one from this answer.
        const QString usuario = nas.renovaciones.take(renovacion);
        return sesion(usuario);
    }
    if (ruta == QLatin1String("/api/sesion/salir")) {
        // Removing an unknown token does nothing, so signing out twice still answers 200.
        nas.renovaciones.remove(pedido.json().value(QStringLiteral("renovacion")).toString());
        return Contestacion::json(200, {});
    }
    if (ruta == QLatin1String("/api/yo")) {
        const auto usuario = quien();
        if (!usuario)
            return error(401, QStringLiteral("sin_sesion"));
        // Read afresh on each request, so a name or role changed by a test shows without signing
        // in again.
        const NasDePrueba::Persona persona = nas.personas.value(*usuario);
        return Contestacion::json(200, {{QStringLiteral("id"), persona.id},
                                        {QStringLiteral("usuario"), *usuario},
                                        {QStringLiteral("nombre"), persona.nombre},
                                        {QStringLiteral("rol"), persona.rol}});
    }
    if (ruta == QLatin1String("/api/direcciones")) {
        // The session is checked before the simulated failure, so a request without a valid token
        // gets 401 even while direccionesFallan is set.
        if (!quien())
            return error(401, QStringLiteral("sin_sesion"));
        if (nas.direccionesFallan)
            return error(500, QStringLiteral("error_interno"));
        return Contestacion::json(200, {{QStringLiteral("direcciones"), QJsonArray::fromStringList(nas.anunciadas)}});
    }
    return error(404, QStringLiteral("no_existe"));
}
