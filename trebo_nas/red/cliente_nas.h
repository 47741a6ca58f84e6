#pragma once

#include "trebo_red_export.h"
#include "red/con_llave.h"
#include "red/direcciones.h"
#include "red/eleccion_de_direccion.h"
#include "red/error_nas.h"
#include "red/fichas.h"
#include "red/opciones_cliente.h"
#include "red/pedido.h"
#include "red/persona_nas.h"
#include "red/puerta.h"
#include "red/renovacion_compartida.h"
#include "red/una_vez.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QFuture>
#include <QJsonObject>
#include <QList>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QPromise>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QNetworkAccessManager;

// The one road from the app to the Docs server on the NAS. It builds URLs on the NAS address in
// use, adds the standard headers, proves before each request that the address is the account's NAS
// (Puerta), runs the request under a time limit, turns the answer into a JSON object or an
// ErrorNas, keeps and renews the session tokens, and falls back to another address when the one in
// use stops answering. One per account, plus a short-lived one while signing in.
class TREBO_RED_EXPORT ClienteNas : public QObject
{
    Q_OBJECT

public:
    // Header names and values, in the order they are sent.
    using Encabezados = QList<std::pair<QByteArray, QByteArray>>;
    // Query parameters, in order; a key given twice is a list.
    using Consulta = QList<std::pair<QString, QString>>;
    using Sesion = std::pair<PersonaNas, Fichas>;

    // The clock behind every time reading of the client and its identity check (local time).
    static inline std::function<QDateTime()> reloj = [] { return QDateTime::currentDateTime(); };

    explicit ClienteNas(OpcionesCliente opciones, QObject *parent = nullptr);
    ~ClienteNas() override;

    const QUrl &base() const { return base_; }
    const AppNas &app() const { return app_; }
    const std::optional<Dispositivo> &dispositivo() const { return dispositivo_; }
    void ponerDispositivo(std::optional<Dispositivo> dispositivo) { dispositivo_ = std::move(dispositivo); }
    // The plain HTTP client (no one-time key): health probes and the election measure with it.
    QNetworkAccessManager *red() const { return red_; }

    EleccionDeDireccion *eleccion() const { return eleccion_; }
    // Attaches the election that supplies the address in use; its measurements that find this
    // account's NAS count as identity proofs.
    void ponerEleccion(EleccionDeDireccion *eleccion);

    const std::optional<Fichas> &fichas() const { return fichas_; }
    // Sets the tokens without telling alCambiarFichas (the account store restoring a stored token).
    void ponerFichas(std::optional<Fichas> fichas) { fichas_ = std::move(fichas); }
    // Replaces the tokens and tells alCambiarFichas.
    void cambiar(std::optional<Fichas> fichas);
    // From now on renewals take the account's lock shared with other processes and use the
    // refresh token stored at that moment.
    void ponerRenovacionCompartida(RenovacionCompartida compartida) { compartida_ = std::move(compartida); }

    const std::optional<QString> &nasDelServidor() const { return nasDelServidor_; }
    const std::optional<QString> &nasEsperado() const { return nasEsperado_; }
    void ponerNasEsperado(std::optional<QString> nas);

    Puerta &puerta() { return puerta_; }
    const Puerta &puerta() const { return puerta_; }

    // Addresses and headers.
    QUrl enUso() const;
    QUrl urlEn(const QUrl &direccion, const QString &ruta, const Consulta &consulta = {}) const;
    QUrl url(const QString &ruta, const Consulta &consulta = {}) const { return urlEn(enUso(), ruta, consulta); }
    Encabezados deEsteDispositivo() const;
    // "Authorization" only when the token may go to that address, "Accept-Language", device headers.
    Encabezados encabezadosPara(const QUrl &direccion);
    Encabezados encabezados() { return encabezadosPara(enUso()); }
    Encabezados conJson();
    // The system locale as a language tag with language and region ("es-AR").
    static QString idiomaDelSistema();
    static void ponerEncabezados(QNetworkRequest &pedido, const Encabezados &encabezados);

    // The request pipeline. `unaVez` is the one-time key of the running operation, or null.
    QCoro::Task<QJsonObject> enviar(Pedido pedido, OpcionesDeEnvio opciones = {},
                                    std::shared_ptr<UnaVez> unaVez = {});
    QCoro::Task<QJsonObject> sinConexion(Pedido pedido, OpcionesDeEnvio opciones,
                                         std::shared_ptr<UnaVez> unaVez);
    // A request that needs the session: a fresh one-time key, a valid access token, and one
    // renewal and repetition after a 401.
    QCoro::Task<QJsonObject> conSesion(Pedido pedido, std::chrono::milliseconds espera = Plazos::pedido);
    // Fails with "sesion_vencida"/401 without tokens; renews when the access token expires within
    // 60 seconds.
    QCoro::Task<void> asegurarAcceso();
    // Concurrent callers share one renewal request.
    QCoro::Task<void> renovar();
    // Drops the tokens and, best effort, ends the session on a proven NAS. Never fails.
    QCoro::Task<void> salir();
    // Re-proves the address in use when its proof is 5 minutes old (the session's heartbeat).
    QCoro::Task<void> mantenerComprobada() { return puerta_.mantenerComprobada(); }

    // Session calls.
    QCoro::Task<Sesion> entrar(QString usuario, QString clave);
    QCoro::Task<Sesion> crearPrimera(QString nombre, QString usuario, QString clave);
    QCoro::Task<PersonaNas> yo();
    QCoro::Task<QList<QUrl>> direcciones();
    QCoro::Task<std::optional<QString>> direccionSegura();
    QCoro::Task<bool> primeraVez();

    // Takes a session answer that came from `desde`: stores the tokens and learns the NAS identity.
    // Throws ErrorDeProtocolo when "acceso", "renovacion" or "vence_acceso" are missing or wrong.
    Sesion guardarSesion(const QJsonObject &respuesta, const QUrl &desde);
    Sesion guardarSesion(const QJsonObject &respuesta) { return guardarSesion(respuesta, enUso()); }

    // Judges a complete answer: the JSON object of a success, or the ErrorNas of a failure.
    static QJsonObject juzgar(const RespuestaHttp &respuesta);

private:
    QCoro::Task<QJsonObject> enviarSesion(QByteArray ruta, QJsonObject cuerpo, OpcionesDeEnvio opciones,
                                          std::shared_ptr<UnaVez> unaVez, std::shared_ptr<QUrl> desde);
    QCoro::Task<Sesion> abrirSesion(QByteArray ruta, QJsonObject cuerpo);
    QCoro::Task<void> hacerRenovacion(std::shared_ptr<QPromise<void>> promesa);
    QCoro::Task<void> renovarAhora();
    QCoro::Task<void> renovarCompartida(RenovacionCompartida compartida);
    QCoro::Task<void> pedirRenovacion(QString renovacion, std::shared_ptr<UnaVez> unaVez);
    QCoro::Task<QJsonObject> pedirBienvenida();

    const QUrl base_;
    const AppNas app_;
    std::optional<Dispositivo> dispositivo_;
    QPointer<QNetworkAccessManager> red_;
    std::function<void(const std::optional<Fichas> &)> alCambiarFichas_;
    QPointer<EleccionDeDireccion> eleccion_;
    std::optional<Fichas> fichas_;
    std::optional<QFuture<void>> renovando_;
    RenovacionCompartida compartida_;
    std::optional<QString> nasDelServidor_;
    std::optional<QString> nasEsperado_;
    Puerta puerta_;
};
