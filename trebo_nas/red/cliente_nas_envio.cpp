// The request pipeline of ClienteNas: identity check, time limits, fallback to another address,
// the one-time key and the shared token renewal.

#include "red/cliente_nas.h"

#include "red/eleccion_de_direccion.h"
#include "red/registro_red.h"

#include <QCoro/QCoroFuture>
#include <QJsonDocument>

#include <algorithm>

namespace {
// The error of a refused address, chosen from what the failed identity check saw.
ErrorNas errorDeDireccionRechazada(const Puerta &puerta)
{
    if (puerta.cambioDeNas())
        return ErrorNas::nasCambio();
    if (puerta.sinComprobar())
        return ErrorNas::nasSinComprobar();
    return ErrorNas::sinConexion();
}
} // namespace

QCoro::Task<QJsonObject> ClienteNas::enviar(Pedido pedido, OpcionesDeEnvio opciones,
                                            std::shared_ptr<UnaVez> unaVez)
{
    QPointer<ClienteNas> vivo(this);
    for (;;) {
        if (opciones.otraDireccion && eleccion_) {
            if (const auto pasada = eleccion_->antesDeUnPedido()) {
                co_await *pasada;
                if (!vivo)
                    throw ErrorNas::sinConexion();
            }
        }

        const QUrl direccion = enUso();
        const std::optional<bool> esElNas = co_await puerta_.esElNas(direccion, opciones.comprobarYa);
        if (!vivo)
            throw ErrorNas::sinConexion();
        if (!mismaDireccion(enUso(), direccion))
            continue; // the election moved meanwhile: prove the new address first

        if (!esElNas) {
            qCDebug(registroRed) << "sin respuesta de" << textoDeDireccion(direccion);
            co_return co_await sinConexion(std::move(pedido), opciones, std::move(unaVez));
        }
        if (!*esElNas) {
            qCDebug(registroRed) << "no es el NAS de la cuenta:" << textoDeDireccion(direccion);
            if (eleccion_)
                eleccion_->descartar(direccion);
            if (opciones.otraDireccion && eleccion_ && !mismaDireccion(enUso(), direccion)) {
                opciones.otraDireccion = false;
                continue;
            }
            throw errorDeDireccionRechazada(puerta_);
        }

        // No wait since the proof: the request goes to the address that was just proven.
        ConLlave http(red_, unaVez);
        const Recepcion recepcion = co_await recibirRespuesta(pedido.empezar(http, direccion), opciones.espera);
        if (!vivo)
            throw ErrorNas::sinConexion();

        if (recepcion.fin == Recepcion::Fin::plazoVencido) {
            if (unaVez && unaVez->usada() && !unaVez->reintentada()) {
                qCDebug(registroRed) << "plazo vencido; se repite una vez con la misma llave";
                unaVez->marcarReintentada();
                opciones.espera = std::max(opciones.espera, Plazos::reintento);
                continue;
            }
            qCDebug(registroRed) << "plazo vencido en" << textoDeDireccion(direccion);
            co_return co_await sinConexion(std::move(pedido), opciones, std::move(unaVez));
        }
        // Stopped by whoever asked: the address stays proven and in use.
        if (recepcion.fin == Recepcion::Fin::cortada)
            throw ErrorNas::sinConexion();
        if (recepcion.fin == Recepcion::Fin::sinRed) {
            qCDebug(registroRed) << "falla de red en" << textoDeDireccion(direccion);
            co_return co_await sinConexion(std::move(pedido), opciones, std::move(unaVez));
        }
        const RespuestaHttp respuesta =
            pedido.alResponder ? pedido.alResponder(recepcion.respuesta) : recepcion.respuesta;
        co_return juzgar(respuesta);
    }
}

QCoro::Task<QJsonObject> ClienteNas::sinConexion(Pedido pedido, OpcionesDeEnvio opciones,
                                                 std::shared_ptr<UnaVez> unaVez)
{
    QPointer<ClienteNas> vivo(this);
    puerta_.olvidarComprobadas();
    if (eleccion_ && opciones.otraDireccion) {
        const QUrl antes = enUso();
        co_await eleccion_->elegir();
        if (!vivo)
            throw ErrorNas::sinConexion();
        if (!mismaDireccion(enUso(), antes)) {
            opciones.otraDireccion = false;
            opciones.comprobarYa = false;
            co_return co_await enviar(std::move(pedido), opciones, std::move(unaVez));
        }
    }
    throw ErrorNas::sinConexion();
}

QCoro::Task<QJsonObject> ClienteNas::conSesion(Pedido pedido, std::chrono::milliseconds espera)
{
    QPointer<ClienteNas> vivo(this);
    const auto unaVez = std::make_shared<UnaVez>();
    const OpcionesDeEnvio opciones{false, espera, true};
    co_await asegurarAcceso();
    if (!vivo)
        throw ErrorNas::sinConexion();

    try {
        co_return co_await enviar(pedido, opciones, unaVez);
    } catch (const ErrorNas &error) {
        if (error.estadoHttp() != 401)
            throw;
    }
    if (!vivo)
        throw ErrorNas::sinConexion();
    qCDebug(registroRed) << "acceso rechazado: se renueva y se repite";
    puerta_.olvidarComprobadas();
    co_await renovar();
    if (!vivo)
        throw ErrorNas::sinConexion();
    co_return co_await enviar(std::move(pedido), opciones, unaVez);
}

QCoro::Task<void> ClienteNas::asegurarAcceso()
{
    if (!fichas_)
        throw ErrorNas::sesionVencida();
    if (reloj().msecsTo(fichas_->vence) < 60 * 1000)
        co_await renovar();
}

QCoro::Task<void> ClienteNas::renovar()
{
    QFuture<void> renovacion;
    if (renovando_) {
        renovacion = *renovando_;
    } else {
        auto promesa = std::make_shared<QPromise<void>>();
        promesa->start();
        renovacion = promesa->future();
        renovando_ = renovacion;
        hacerRenovacion(promesa);
    }
    co_await renovacion;
}

QCoro::Task<void> ClienteNas::hacerRenovacion(std::shared_ptr<QPromise<void>> promesa)
{
    QPointer<ClienteNas> vivo(this);
    std::exception_ptr fallo;
    bool rechazada = false;
    try {
        co_await renovarAhora();
    } catch (const ErrorNas &error) {
        qCDebug(registroRed) << "no se pudo renovar:" << error.texto();
        rechazada = error.estadoHttp() == 401;
        fallo = std::current_exception();
    } catch (...) {
        fallo = std::current_exception();
    }
    if (vivo) {
        renovando_.reset();
        // Last: dropping the tokens tells the account store, which may end this client's session.
        if (rechazada && fichas_)
            cambiar(std::nullopt);
    }
    if (fallo)
        promesa->setException(fallo);
    promesa->finish();
}

QCoro::Task<void> ClienteNas::renovarAhora()
{
    if (!fichas_)
        throw ErrorNas::sesionVencida();
    if (compartida_) {
        const RenovacionCompartida compartida = compartida_;
        co_await renovarCompartida(compartida);
    } else {
        const QString renovacion = fichas_->renovacion;
        const auto unaVez = std::make_shared<UnaVez>();
        co_await pedirRenovacion(renovacion, unaVez);
    }
}

// Another process of the account may have renewed since this one read the stored token, and the
// NAS takes a refresh token once: under the shared lock, the token stored now is the live one.
// Its key is the one every process sends for that token, so when a process went away after the NAS
// took the token and before the new one was stored, the NAS gives its answer again instead of 401.
QCoro::Task<void> ClienteNas::renovarCompartida(RenovacionCompartida compartida)
{
    QPointer<ClienteNas> vivo(this);
    co_await compartida.tomar();
    std::exception_ptr fallo;
    try {
        std::optional<QString> guardada = co_await compartida.leer();
        for (int vuelta = 0;; ++vuelta) {
            if (!vivo)
                throw ErrorNas::sinConexion();
            if (!fichas_)
                throw ErrorNas::sesionVencida();
            if (!guardada) {
                qCDebug(registroRed) << "otro proceso cerró la sesión de la cuenta";
                throw ErrorNas::sesionVencida();
            }
            const QString renovacion = *guardada;
            const QString llave = co_await compartida.llave(renovacion);
            if (!vivo)
                throw ErrorNas::sinConexion();
            const auto unaVez = std::make_shared<UnaVez>(llave);
            bool rechazada = false;
            try {
                co_await pedirRenovacion(renovacion, unaVez);
                break;
            } catch (const ErrorNas &error) {
                if (error.estadoHttp() != 401 || vuelta > 0)
                    throw;
                rechazada = true;
            }
            // Refused: dropped only when the stored token is still the one just refused.
            if (rechazada) {
                guardada = co_await compartida.leer();
                if (guardada == renovacion)
                    throw ErrorNas::sesionVencida();
            }
        }
    } catch (...) {
        fallo = std::current_exception();
    }
    co_await compartida.soltar();
    if (fallo)
        std::rethrow_exception(fallo);
}

QCoro::Task<void> ClienteNas::pedirRenovacion(QString renovacion, std::shared_ptr<UnaVez> unaVez)
{
    QPointer<ClienteNas> vivo(this);
    const QJsonObject cuerpo{{QStringLiteral("renovacion"), renovacion}};
    const auto desde = std::make_shared<QUrl>();
    const QJsonObject respuesta = co_await enviarSesion("/api/sesion/renovar", cuerpo, {true, Plazos::pedido, true},
                                                        std::move(unaVez), desde);
    if (!vivo)
        throw ErrorNas::sinConexion();
    // Signed out while the renewal was on its way: the new tokens are not kept.
    if (!fichas_)
        throw ErrorNas::sesionVencida();
    guardarSesion(respuesta, *desde);
}

QCoro::Task<QJsonObject> ClienteNas::enviarSesion(QByteArray ruta, QJsonObject cuerpo, OpcionesDeEnvio opciones,
                                                  std::shared_ptr<UnaVez> unaVez, std::shared_ptr<QUrl> desde)
{
    const QByteArray json = QJsonDocument(cuerpo).toJson(QJsonDocument::Compact);
    Pedido pedido([this, ruta, json, desde](ConLlave &http, const QUrl &direccion) {
        *desde = direccion;
        QNetworkRequest peticion(urlEn(direccion, QString::fromLatin1(ruta)));
        Encabezados encabezados = deEsteDispositivo();
        encabezados.emplace_back("Content-Type", "application/json");
        ponerEncabezados(peticion, encabezados);
        return http.post(peticion, json);
    });
    co_return co_await enviar(std::move(pedido), opciones, std::move(unaVez));
}
