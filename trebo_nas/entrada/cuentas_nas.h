#pragma once

#include "trebo_entrada_export.h"
#include "entrada/almacen_nas.h"
#include "entrada/cuenta_nas.h"
#include "red/opciones_cliente.h"
#include "red/persona_nas.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariantList>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class CandadoDeRenovacion;
class ClienteNas;
class DireccionSola;
class EventosDePlataforma;

// Makes the NAS client of an account. The app makes its documents client; tests make plain ones
// over a fake network.
using FabricaDeClientes = std::function<std::unique_ptr<ClienteNas>(OpcionesCliente)>;

// Every account that signed in on this computer: which one is active, which still hold a stored
// session, and the one NAS client (with its address set) of each. Keeps all of it in secure
// storage under "docs." keys, is the only writer of refresh tokens, migrates the single-account
// layout of earlier versions and remembers the last account after the last sign-out. Emits
// `cambio` after activar, adoptar and quitar.
class TREBO_ENTRADA_EXPORT CuentasNas : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList cuentas READ cuentasParaQml NOTIFY cambio)
    Q_PROPERTY(QString idActiva READ idActivaParaQml NOTIFY cambio)

public:
    using DatosDelAparato = std::function<std::optional<Dispositivo>()>;

    CuentasNas(std::shared_ptr<AlmacenNas> almacen, FabricaDeClientes fabrica, DatosDelAparato datosDelAparato,
               QPointer<EventosDePlataforma> eventos, QObject *parent = nullptr);
    ~CuentasNas() override;

    // Reads the accounts, migrates the single-account layout, and notes which have a session.
    // Fails with ErrorAlmacen when the storage cannot be read.
    QCoro::Task<> cargar();

    const QList<CuentaNas> &lista() const { return m_lista; }
    std::optional<CuentaNas> activa() const { return porId(m_idActiva); }
    std::optional<CuentaNas> porId(const std::optional<QString> &id) const;
    Q_INVOKABLE bool tieneSesion(const CuentaNas &cuenta) const { return m_idsConSesion.contains(cuenta.id()); }
    DireccionSola *direccionesDe(const CuentaNas &cuenta) const;
    QCoro::Task<std::optional<QString>> renovacionDe(CuentaNas cuenta);
    static QString claveDirecciones(const CuentaNas &cuenta);
    static QString claveRenovacion(const CuentaNas &cuenta);
    // The remembered account of the last sign-out, or none (also when it is unreadable).
    QCoro::Task<std::optional<CuentaNas>> leerAnterior();

    // A new client for the address with this device and the store's token listener, not filed yet.
    std::shared_ptr<ClienteNas> clienteNuevo(const QUrl &direccion);
    // The account's open client; none while one is being built for it.
    std::shared_ptr<ClienteNas> clienteAbierto(const CuentaNas &cuenta) const;
    // The account's ready client: the open one with a valid access token, or one built from the
    // stored refresh token. Concurrent calls for one account share one build.
    QCoro::Task<std::shared_ptr<ClienteNas>> clienteDe(CuentaNas cuenta);
    void anotarCliente(const CuentaNas &cuenta, std::shared_ptr<ClienteNas> cliente,
                       std::unique_ptr<DireccionSola> direcciones);

    // Makes the account active with fresh data of its person.
    QCoro::Task<> activar(CuentaNas cuenta, PersonaNas persona);
    // Files a fresh sign-in: finds or creates its account and makes it active.
    QCoro::Task<CuentaNas> adoptar(std::shared_ptr<ClienteNas> cliente, PersonaNas persona);
    // Removes the account and gives back its client, if it had one.
    QCoro::Task<std::shared_ptr<ClienteNas>> quitar(CuentaNas cuenta, bool unica);

    // Told when an account's tokens are dropped (the NAS refused the renewal).
    void ponerAlPerderSesion(std::function<void(const CuentaNas &)> alPerderSesion);
    // Whether a client built from a stored session starts its address set listening (storing
    // changes, learning the NAS's advertised addresses). True unless a short-lived command says.
    void escucharAlArmar(bool escuchar) { m_escucharAlArmar = escuchar; }

    const std::shared_ptr<AlmacenNas> &almacen() const { return m_almacen; }
    QPointer<EventosDePlataforma> eventos() const { return m_eventos; }

Q_SIGNALS:
    void cambio();
    // An account was removed (signed out or taken off the list), just before `cambio`: what was
    // kept on this computer for it goes too.
    void quitada(const CuentaNas &cuenta);

private:
    struct TREBO_ENTRADA_EXPORT Armado {
        QFuture<std::shared_ptr<ClienteNas>> futuro;
        int numero = 0;
    };

    QCoro::Task<> guardar(QList<CuentaNas> lista, std::optional<QString> idActiva);
    QCoro::Task<> deshacerQuitar(std::shared_ptr<AlmacenNas> almacen, CuentaNas cuenta, bool unica,
                                 QList<CuentaNas> lista, std::optional<QString> idActiva,
                                 std::optional<QString> direcciones);
    QCoro::Task<> guardarSinEsperar();
    QCoro::Task<> armarEn(std::shared_ptr<QPromise<std::shared_ptr<ClienteNas>>> promesa, CuentaNas cuenta, int numero);
    QCoro::Task<std::shared_ptr<ClienteNas>> armar(CuentaNas cuenta);
    void alCambiarFichas(const ClienteNas *cliente, const std::optional<Fichas> &fichas);
    // Renewals of the account's client go under the lock shared with the account's other processes.
    void compartirRenovacion(ClienteNas &cliente, const CuentaNas &cuenta);
    static QCoro::Task<std::optional<QString>> leerRenovacion(QPointer<CuentasNas> yo, std::shared_ptr<AlmacenNas> almacen,
                                                              QString id, QString clave);
    static QCoro::Task<void> soltarCandado(QPointer<CuentasNas> yo, std::shared_ptr<CandadoDeRenovacion> candado,
                                           QString id);
    void soltarDirecciones(const QString &id);
    void reemplazar(const CuentaNas &cuenta);
    QString idNuevo() const;
    QVariantList cuentasParaQml() const;
    QString idActivaParaQml() const { return m_idActiva.value_or(QString()); }

    std::shared_ptr<AlmacenNas> m_almacen;
    FabricaDeClientes m_fabrica;
    DatosDelAparato m_datosDelAparato;
    QPointer<EventosDePlataforma> m_eventos;
    QList<CuentaNas> m_lista;
    std::optional<QString> m_idActiva;
    QSet<QString> m_idsConSesion;
    std::map<QString, std::shared_ptr<ClienteNas>> m_clientes;
    std::map<QString, std::unique_ptr<DireccionSola>> m_direcciones;
    std::map<QString, Armado> m_armando;
    // Per account: the refresh token this process last knew, and its write in flight.
    QHash<QString, QString> m_renovaciones;
    QHash<QString, QFuture<void>> m_escrituras;
    int m_armados = 0;
    std::function<void(const CuentaNas &)> m_alPerderSesion;
    bool m_escucharAlArmar = true;
};
