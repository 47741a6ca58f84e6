#pragma once

#include "trebo_entrada_export.h"
#include "red/direcciones.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

class QNetworkAccessManager;

// Measures addresses before sign-in and searches the local network for a Docs server. Probes go
// through a plain HTTP client (no identity check, no one-time key) with the measurement limit.
class TREBO_ENTRADA_EXPORT BuscadorDelNas {
public:
    using Medir = std::function<QCoro::Task<RespuestaDeSalud>(QUrl)>;
    using IpsPropias = std::function<QStringList()>;

    // At most this many probes of a LAN search are under way at once.
    static constexpr int sondasALaVez = 64;

    // The real one: health probes over `red` and the operating system's own addresses.
    explicit BuscadorDelNas(QNetworkAccessManager *red);
    // With its probe and its own-address source given (tests and benchmarks).
    BuscadorDelNas(Medir medir, IpsPropias ipsPropias);

    QCoro::Task<RespuestaDeSalud> medir(QUrl direccion);
    QCoro::Task<bool> contesta(QUrl direccion);
    QStringList propias() const;
    // Probes all at once and gives the first of the list (in list order) that answered.
    QCoro::Task<std::optional<QUrl>> laQueContesta(QList<QUrl> direcciones);
    // The LAN search: every private /24 of this device, 64 probes at a time; gives the first
    // address to answer, as soon as it answers, or none.
    QCoro::Task<std::optional<QUrl>> buscarEnLaRed();

private:
    Medir m_medir;
    IpsPropias m_ipsPropias;
};
