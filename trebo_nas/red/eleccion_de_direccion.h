#pragma once

#include "trebo_red_export.h"
#include "red/direcciones.h"

#include <QCoro/QCoroTask>
#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

// How the election picks between the home and the away address.
enum class PreferenciaDireccion { automatica, casa, afuera };

// Decides which of an account's NAS addresses (home or away) the NAS client uses, by measuring
// them, and switches when the chosen one stops answering. One pass at a time; callers during a
// pass share it. Emits `cambio` when the address in use or the pair changes.
class TREBO_RED_EXPORT EleccionDeDireccion : public QObject
{
    Q_OBJECT

public:
    using NasEsperado = std::function<std::optional<QString>()>;
    using IpsPropias = std::function<QStringList()>;
    using AlMedir = std::function<void(const QUrl &, const RespuestaDeSalud &)>;

    // `red` is the NAS client's plain HTTP client; `ipsPropias` the source of the device's own
    // addresses (the operating system's by default). Nothing is measured here.
    EleccionDeDireccion(std::optional<QUrl> afuera, std::optional<QUrl> casa, QUrl enUso,
                        QNetworkAccessManager *red, NasEsperado nasEsperado,
                        PreferenciaDireccion preferencia, QObject *parent = nullptr,
                        IpsPropias ipsPropias = {});
    ~EleccionDeDireccion() override;

    const QUrl &enUso() const { return enUso_; }
    const std::optional<QUrl> &casa() const { return casa_; }
    const std::optional<QUrl> &afuera() const { return afuera_; }
    PreferenciaDireccion preferencia() const { return preferencia_; }
    int vueltaDeRed() const { return vueltaDeRed_; }
    int generacion() const { return generacion_; }

    // The home address exists and is the address in use.
    bool enCasa() const;
    // The pass a request must wait for: the one in flight, while on the home address.
    std::optional<QFuture<void>> antesDeUnPedido() const;
    // Starts a pass, or gives the one in flight. Never fails.
    QFuture<void> elegir();
    // Replaces the pair; when it changed, starts a new pass without waiting for it.
    void ponerDirecciones(std::optional<QUrl> afuera, std::optional<QUrl> casa);
    // When `direccion` is the address in use, moves to the other address, if there is one.
    void descartar(const QUrl &direccion);
    // Called after each measurement that got an answer (the NAS client records proofs with it).
    void ponerAlMedir(AlMedir alMedir) { alMedir_ = std::move(alMedir); }

Q_SIGNALS:
    void cambio();

private:
    QCoro::Task<void> pasada(std::shared_ptr<QPromise<void>> promesa);
    QCoro::Task<std::optional<QUrl>> compararCasaYAfuera(QUrl casa, QUrl afuera);
    QCoro::Task<RespuestaDeSalud> medir(QUrl direccion);
    void usar(const QUrl &direccion);

    QPointer<QNetworkAccessManager> red_;
    IpsPropias ipsPropias_;
    NasEsperado nasEsperado_;
    int vueltaDeRed_ = 0;
    QUrl enUso_;
    std::optional<QUrl> casa_;
    std::optional<QUrl> afuera_;
    PreferenciaDireccion preferencia_;
    std::optional<QFuture<void>> enCurso_;
    const void *duenioDeEnCurso_ = nullptr; // the promise of the pass in flight
    int generacion_ = 0;
    AlMedir alMedir_;
};
