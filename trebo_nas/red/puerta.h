#pragma once

#include "trebo_red_export.h"
#include "red/direcciones.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QFuture>
#include <QHash>
#include <QPromise>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class ClienteNas;

// The identity check of one NAS client: proves that an address is the NAS the account belongs to
// before a request (and the session token) goes there, and caches each proof for 10 minutes or
// until the next election pass. Concurrent requests on one unproven address share one check.
class TREBO_RED_EXPORT Puerta
{
public:
    explicit Puerta(ClienteNas &cliente);
    Puerta(const Puerta &) = delete;
    Puerta &operator=(const Puerta &) = delete;

    // true, false, or nothing when the address did not answer. `ya` forces a fresh check that is
    // neither shared with nor registered as the pending one.
    QCoro::Task<std::optional<bool>> esElNas(QUrl direccion, bool ya = false);
    // No identity expected, or a proof that still counts.
    bool comprobada(const QUrl &direccion) const;
    // Whether the access token may go to the address now; when not, starts a check of it in the
    // background so a later request finds it proven.
    bool puedeLlevarFichaA(const QUrl &direccion);
    // Records a proof now, when an identity is expected.
    void anotarComprobada(const QUrl &direccion);
    // Records a proof when the health answer comes from the expected NAS.
    void anotarMedida(const QUrl &direccion, const RespuestaDeSalud &respuesta);
    // Forgets every proof.
    void olvidarComprobadas() { comprobadas_.clear(); }
    // The election's pass counter, or 0 without an election.
    int vueltaDeRed() const;
    // The heartbeat: re-proves the address in use when its proof is 5 minutes old or older.
    QCoro::Task<void> mantenerComprobada();

    // Set by each failed check; they choose the error code of a refused address.
    bool sinComprobar() const { return sinComprobar_; }
    bool cambioDeNas() const { return cambioDeNas_; }

private:
    struct TREBO_RED_EXPORT Prueba
    {
        QDateTime cuando;
        int vuelta = 0;
    };
    bool pruebaVigente(const QUrl &direccion, qint64 segundos) const;
    QCoro::Task<void> comprobar(QUrl direccion, std::shared_ptr<QPromise<std::optional<bool>>> promesa);

    ClienteNas &cliente_;
    QHash<QString, Prueba> comprobadas_;
    struct TREBO_RED_EXPORT Pendiente
    {
        QFuture<std::optional<bool>> comprobacion;
        const void *duenio = nullptr; // the promise behind it, to tell one check from a newer one
    };
    QHash<QString, Pendiente> pendientes_;
    bool sinComprobar_ = false;
    bool cambioDeNas_ = false;
};
