#pragma once

#include "red_falsa.h"

#include "red/cliente_nas.h"

#include <memory>

// A client on the fake network, and plain requests for its pipeline.
namespace ayuda {

inline const QUrl casa{QStringLiteral("http://192.168.1.20:8091")};
inline const QUrl afuera{QStringLiteral("https://nas.tail1.ts.net")};

inline std::unique_ptr<ClienteNas> cliente(RedFalsa &red, const QUrl &base = casa,
                                           std::optional<QString> nasEsperado = {},
                                           std::function<void(const std::optional<Fichas> &)> alCambiar = {})
{
    OpcionesCliente opciones;
    opciones.base = base;
    opciones.dispositivo = Dispositivo{QStringLiteral("d1d2"), QStringLiteral("windows")};
    opciones.alCambiarFichas = std::move(alCambiar);
    opciones.red = &red;
    auto nuevo = std::make_unique<ClienteNas>(opciones);
    nuevo->ponerNasEsperado(std::move(nasEsperado));
    return nuevo;
}

// A request of `verbo` on `ruta`, with the session headers (and the JSON ones when there is a body).
inline Pedido pedido(ClienteNas &cliente, QByteArray verbo, QString ruta, QByteArray cuerpo = {})
{
    return Pedido([&cliente, verbo, ruta, cuerpo](ConLlave &http, const QUrl &direccion) {
        QNetworkRequest peticion(cliente.urlEn(direccion, ruta));
        ClienteNas::ponerEncabezados(peticion, cuerpo.isEmpty() ? cliente.encabezadosPara(direccion) : cliente.conJson());
        return http.send(peticion, verbo, cuerpo);
    });
}

inline Fichas fichas(const QString &acceso, qint64 venceEnSegundos)
{
    return {acceso, QStringLiteral("renovacion-1"), ClienteNas::reloj().addSecs(venceEnSegundos)};
}

} // namespace ayuda

#include "en_curso.h"

namespace ayuda {

// "codigo/estado" of the ErrorNas a finished task failed with; "" when it succeeded; "otro" for
// any other failure; "sin terminar" when it is still running.
template<typename T>
QString fallo(const EnCurso<T> &tarea)
{
    if (!tarea.terminada())
        return QStringLiteral("sin terminar");
    try {
        tarea.valor();
    } catch (const ErrorNas &error) {
        return QStringLiteral("%1/%2").arg(error.codigo()).arg(error.estadoHttp());
    } catch (...) {
        return QStringLiteral("otro");
    }
    return {};
}

} // namespace ayuda
