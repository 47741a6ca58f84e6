#pragma once

#include "trebo_entrada_export.h"
#include "entrada/almacen_nas.h"
#include "entrada/cuenta_nas.h"
#include "entrada/cuentas_nas.h"
#include "entrada/direcciones_guardadas.h"
#include "entrada/este_dispositivo.h"
#include "red/app_nas.h"
#include "red/cliente_nas.h"
#include "red/persona_nas.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVariant>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class BuscadorDelNas;
class EventosDePlataforma;
class QNetworkAccessManager;

// What a session is made with; every member has a default for the app.
struct TREBO_ENTRADA_EXPORT OpcionesSesion {
    // Makes every NAS client; the app makes its documents client. A plain ClienteNas when none.
    FabricaDeClientes fabrica;
    // The secure storage; the operating system's when none.
    std::shared_ptr<AlmacenNas> almacen;
    // The platform's events; when none, events that never come (owned by the session). The app
    // hands in the system's.
    EventosDePlataforma *eventos = nullptr;
    std::chrono::milliseconds latido{60000};
    // Makes the LAN searcher at first use; the real one over its own HTTP client when none.
    std::function<std::unique_ptr<BuscadorDelNas>()> buscador;
    // A short-lived command (docs-cli) rather than the app: reopening the active account trusts
    // the person stored with it instead of asking the NAS again, and the NAS's advertised
    // addresses are learnt at sign-in, not on every run.
    bool deUnaOrden = false;
};

// The one object that knows whether somebody is signed in, with which account and through which
// NAS client, and what the sign-in screen must offer (add an account, sign in again, go back). It
// owns the account store, restores the last session at start-up, reacts to lost sessions and keeps
// the signed-in client's tokens and identity proof fresh with a heartbeat. Emits `cambio` after
// every change of its state and whenever its account store changes.
class TREBO_ENTRADA_EXPORT SesionNas : public QObject {
    Q_OBJECT
    Q_PROPERTY(int estado READ estadoOrdinal NOTIFY cambio)
    Q_PROPERTY(QVariantMap persona READ personaParaQml NOTIFY cambio)
    Q_PROPERTY(QString servidor READ servidorParaQml NOTIFY cambio)
    Q_PROPERTY(bool agregando READ agregando NOTIFY cambio)
    Q_PROPERTY(QVariant cuentaVencida READ cuentaVencidaParaQml NOTIFY cambio)
    Q_PROPERTY(QVariant cambiandoA READ cambiandoAParaQml NOTIFY cambio)
    Q_PROPERTY(bool puedeVolver READ puedeVolver NOTIFY cambio)
    Q_PROPERTY(CuentasNas *cuentas READ cuentas CONSTANT)
    Q_PROPERTY(ClienteNas *cliente READ clienteParaQml NOTIFY cambio)
    Q_PROPERTY(QString claveDeCuenta READ claveDeCuenta NOTIFY claveDeCuentaCambio)

public:
    // In this order; the gate compares the ordinal.
    enum class Estado { arrancando, afuera, adentro };
    Q_ENUM(Estado)

    // How a sign-in runs on a fresh client: password, first administrator or passkey.
    using FormaDeEntrar = std::function<QCoro::Task<std::pair<PersonaNas, Fichas>>(std::shared_ptr<ClienteNas>)>;

    explicit SesionNas(OpcionesSesion opciones = {}, QObject *parent = nullptr);
    ~SesionNas() override;

    // Start-up: restores the active account's session, or settles signed out.
    QCoro::Task<> arrancar();
    // Sign-ins. The failure of the sign-in call reaches the caller and changes nothing.
    QCoro::Task<> entrar(QUrl direccion, QString usuario, QString clave);
    QCoro::Task<> crearPrimera(QUrl direccion, QString nombre, QString usuario, QString clave);
    QCoro::Task<> abrir(QUrl direccion, FormaDeEntrar forma);
    // Switches to a stored account. Ignored while another switch runs.
    QCoro::Task<> cambiarA(CuentaNas cuenta);
    // Leaves the sign-in screen back to a live account.
    QCoro::Task<> volver();
    bool puedeVolver() const;
    // Opens the sign-in screen over the live session to add another account.
    Q_INVOKABLE void agregarCuenta();
    // Signs out of the active account.
    QCoro::Task<> salir();
    // Signs out of one account and removes it; gives the account active afterwards.
    QCoro::Task<std::optional<CuentaNas>> cerrarCuenta(CuentaNas cuenta);
    // Asked through a loose client on that address; any failure gives none / false.
    QCoro::Task<std::optional<QString>> direccionSegura(QUrl direccion);
    QCoro::Task<bool> primeraVez(QUrl direccion);
    // The stored addresses the sign-in screen starts from.
    QCoro::Task<DireccionesGuardadas> direccionesGuardadas();

    Estado estado() const { return m_estado; }
    const std::shared_ptr<ClienteNas> &cliente() const { return m_cliente; }
    const std::optional<PersonaNas> &persona() const { return m_persona; }
    const std::optional<QString> &servidor() const { return m_servidor; }
    bool agregando() const { return m_agregando; }
    const std::optional<CuentaNas> &cuentaVencida() const { return m_cuentaVencida; }
    const std::optional<CuentaNas> &cambiandoA() const { return m_cambiandoA; }
    const std::optional<EsteDispositivo> &este() const { return m_este; }
    CuentasNas *cuentas() const { return m_cuentas; }
    const std::shared_ptr<AlmacenNas> &almacen() const { return m_almacen; }
    const AppNas &app() const { return m_app; }
    BuscadorDelNas &buscador();
    // What the signed-in app is made anew for: the active account's id, else the signed-in
    // person's id, else "". It changes before the `cambio` that shows the new account.
    const QString &claveDeCuenta() const { return m_claveDeCuenta; }
    // Whether a start-up is waiting for the app to come back to the foreground.
    bool esperaVolver() const { return static_cast<bool>(m_alVolver); }

Q_SIGNALS:
    void cambio();
    void claveDeCuentaCambio();

private:
    QCoro::Task<> abrirCon(QUrl direccion, FormaDeEntrar forma);
    // One turn of the event loop, so whatever the last change triggered runs before the next one.
    static QCoro::Task<> cederUnaVez();
    QCoro::Task<> conocerEste();
    std::shared_ptr<ClienteNas> clienteSuelto(const QUrl &direccion) const;
    void alPerderSesion(const CuentaNas &cuenta);
    void probarAlVolver();
    void ponerAdentro(std::shared_ptr<ClienteNas> cliente, bool escuchar = true);
    void afuera();
    void entrarDeNuevo(const CuentaNas &cuenta);
    void dejarLaActiva();
    void ponerAfuera();
    void avisar();
    void seguirLaClave();

    int estadoOrdinal() const { return static_cast<int>(m_estado); }
    QVariantMap personaParaQml() const;
    QString servidorParaQml() const { return m_servidor.value_or(QString()); }
    QVariant cuentaVencidaParaQml() const;
    QVariant cambiandoAParaQml() const;
    ClienteNas *clienteParaQml() const { return m_cliente.get(); }

    AppNas m_app = AppNas::docs();
    FabricaDeClientes m_fabrica;
    std::shared_ptr<AlmacenNas> m_almacen;
    QPointer<EventosDePlataforma> m_eventos;
    std::chrono::milliseconds m_intervaloLatido;
    std::function<std::unique_ptr<BuscadorDelNas>()> m_hacerBuscador;
    bool m_deUnaOrden = false;
    CuentasNas *m_cuentas = nullptr;
    std::unique_ptr<BuscadorDelNas> m_buscador;
    QNetworkAccessManager *m_redDelBuscador = nullptr;

    Estado m_estado = Estado::arrancando;
    std::shared_ptr<ClienteNas> m_cliente;
    std::optional<PersonaNas> m_persona;
    std::optional<QString> m_servidor;
    bool m_agregando = false;
    std::optional<CuentaNas> m_cuentaVencida;
    std::optional<CuentaNas> m_cambiandoA;
    std::optional<EsteDispositivo> m_este;
    std::unique_ptr<QTimer> m_latido;
    QMetaObject::Connection m_alVolver;
    QString m_claveDeCuenta;
};

using EstadoSesionNas = SesionNas::Estado;
