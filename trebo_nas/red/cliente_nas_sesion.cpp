// The session calls of ClienteNas: sign in, first administrator, sign out, who am I, the welcome
// data and the advertised addresses.

#include "red/cliente_nas.h"

#include "red/registro_red.h"

#include <QJsonArray>
#include <QJsonDocument>

// Common path of entrar and crearPrimera. It sends no one-time key, so enviar does not repeat a
// timed-out request on the same address.
QCoro::Task<ClienteNas::Sesion> ClienteNas::abrirSesion(QByteArray ruta, QJsonObject cuerpo)
{
    QPointer<ClienteNas> vivo(this);
    // Filled in by the request itself each time it is sent. After a fallback it therefore names
    // the address that answered, which may differ from the one in use at the start.
    const auto desde = std::make_shared<QUrl>();
    const QJsonObject respuesta = co_await enviarSesion(ruta, cuerpo, {}, nullptr, desde);
    // The client may have been destroyed during the wait, and guardarSesion writes to its members.
    if (!vivo)
        throw ErrorNas::sinConexion();
    co_return guardarSesion(respuesta, *desde);
}

QCoro::Task<ClienteNas::Sesion> ClienteNas::entrar(QString usuario, QString clave)
{
    return abrirSesion("/api/sesion/entrar",
                       {{QStringLiteral("usuario"), usuario}, {QStringLiteral("clave"), clave}});
}

QCoro::Task<ClienteNas::Sesion> ClienteNas::crearPrimera(QString nombre, QString usuario, QString clave)
{
    return abrirSesion("/api/sesion/primera", {{QStringLiteral("nombre"), nombre},
                                               {QStringLiteral("usuario"), usuario},
                                               {QStringLiteral("clave"), clave}});
}

// Signs out locally first, so the session ends here even when the NAS can't be reached. A renewal
// still under way finds no tokens when it returns and discards its answer. The request bypasses
// enviar, so it never falls back to another address.
QCoro::Task<void> ClienteNas::salir()
{
    QPointer<ClienteNas> vivo(this);
    // Copied before cambiar clears them, because the request below needs the renewal token.
    const std::optional<Fichas> previas = fichas_;
    cambiar(std::nullopt);
    if (!previas || !vivo)
        co_return;

    // The renewal token goes only to an address proven right now.
    const QUrl direccion = enUso();
    const std::optional<bool> esElNas = co_await puerta_.esElNas(direccion, true);
    // Both "not this NAS" (false) and "no answer" (empty) stop here, with the tokens already
    // dropped.
    if (!vivo || esElNas != true)
        co_return;
    QNetworkRequest peticion(urlEn(direccion, QStringLiteral("/api/sesion/salir")));
    peticion.setRawHeader("Content-Type", "application/json");
    const QJsonObject cuerpo{{QStringLiteral("renovacion"), previas->renovacion}};
    ConLlave http(red_, nullptr);
    const Recepcion recepcion = co_await recibirRespuesta(
        http.post(peticion, QJsonDocument(cuerpo).toJson(QJsonDocument::Compact)), Plazos::pedido);
    // A failure is only logged; there is no local state left to undo.
    if (recepcion.fin != Recepcion::Fin::completa || recepcion.respuesta.estado >= 400)
        qCDebug(registroRed) << "el NAS no confirmó la salida";
}

QCoro::Task<PersonaNas> ClienteNas::yo()
{
    // The headers are built inside the request, not before it. When conSesion repeats it after a
    // 401 and a renewal, encabezadosPara reads the new token.
    const QJsonObject respuesta = co_await conSesion(Pedido([this](ConLlave &http, const QUrl &direccion) {
        QNetworkRequest peticion(urlEn(direccion, QStringLiteral("/api/yo")));
        ponerEncabezados(peticion, encabezadosPara(direccion));
        return http.get(peticion);
    }));
    co_return PersonaNas::desdeJson(respuesta);
}

QCoro::Task<QList<QUrl>> ClienteNas::direcciones()
{
    const QJsonObject respuesta = co_await conSesion(Pedido([this](ConLlave &http, const QUrl &direccion) {
        QNetworkRequest peticion(urlEn(direccion, QStringLiteral("/api/direcciones")));
        ponerEncabezados(peticion, encabezadosPara(direccion));
        return http.get(peticion);
    }));
    QList<QUrl> direcciones;
    // A missing or mistyped "direcciones" gives an empty list, not an error.
    const QJsonArray lista = respuesta.value(QLatin1String("direcciones")).toArray();
    for (const QJsonValue &valor : lista) {
        if (!valor.isString())
            continue;
        // Only absolute http(s) addresses can be used to reach the NAS.
        const QUrl direccion(valor.toString(), QUrl::TolerantMode);
        const QString esquema = direccion.scheme().toLower();
        // A bare path has no host and an ftp address has the wrong scheme, so both are skipped
        // while the rest of the list is kept.
        if (direccion.isValid() && !direccion.host().isEmpty()
            && (esquema == QLatin1String("http") || esquema == QLatin1String("https")))
            direcciones.append(direccion);
    }
    co_return direcciones;
}

// Goes through enviar directly and adds no token or device headers, so it works before anyone has
// signed in.
QCoro::Task<QJsonObject> ClienteNas::pedirBienvenida()
{
    return enviar(Pedido([this](ConLlave &http, const QUrl &direccion) {
        return http.get(QNetworkRequest(urlEn(direccion, QStringLiteral("/api/bienvenida"))));
    }));
}

QCoro::Task<std::optional<QString>> ClienteNas::direccionSegura()
{
    const QJsonObject bienvenida = co_await pedirBienvenida();
    const QString direccion = bienvenida.value(QLatin1String("direccion_segura")).toString();
    // A missing field or one that isn't a string also reads as empty, and so gives no address.
    if (direccion.isEmpty())
        co_return std::nullopt;
    co_return direccion;
}

QCoro::Task<bool> ClienteNas::primeraVez()
{
    const QJsonObject bienvenida = co_await pedirBienvenida();
    // Only a JSON true counts: a missing field, 1 or "true" gives false. A failed request throws
    // instead of answering false.
    co_return bienvenida.value(QLatin1String("primera_vez")) == QJsonValue(true);
}
