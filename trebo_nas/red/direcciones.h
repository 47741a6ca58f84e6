#pragma once

#include "trebo_red_export.h"

// NAS addresses: what a person types, how addresses compare, which network they belong to, and the
// health probe. Addresses are absolute http or https URLs compared by their canonical text.

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <optional>

class QNetworkAccessManager;

// The kind of network an address belongs to.
enum class ModoConexion { casa, privada, internet };

// How a request reached the server, as the server tells in its health answer.
enum class Llegada { casa, tailscale, afuera };

// The state of one candidate address while signing in.
enum class Contesta { probando, si, no };

// The outcome of checking an address a person typed.
enum class DireccionEscrita { invalida, lista, noContesta };

// What one address answered on "/api/salud". `nas` is never the empty text.
struct TREBO_RED_EXPORT RespuestaDeSalud
{
    bool contesto = false;
    std::optional<Llegada> llegada;
    std::optional<QString> nas;
};

// The away and home addresses chosen from a server address and the NAS's advertised ones.
struct TREBO_RED_EXPORT ParDeDirecciones
{
    std::optional<QUrl> afuera;
    std::optional<QUrl> casa;
};

// The URL's text without its trailing "/"s: the key of every map keyed by address. Read back as a
// URL, it gives the same key.
TREBO_RED_EXPORT QString textoDeDireccion(const QUrl &direccion);
TREBO_RED_EXPORT bool mismaDireccion(const QUrl &a, const QUrl &b);
// Nothing equals only nothing.
TREBO_RED_EXPORT bool mismaDireccion(const std::optional<QUrl> &a, const std::optional<QUrl> &b);

// The candidate addresses for a typed text, in order of preference; empty when it is no address.
TREBO_RED_EXPORT QList<QUrl> interpretarDireccion(const QString &escrita);

TREBO_RED_EXPORT ModoConexion modoDeConexion(const QUrl &direccion);

// https outside the home network: the certificate alone proves which server answers.
TREBO_RED_EXPORT bool conCandadoUnico(const QUrl &direccion);

// Whether a health answer comes from the expected NAS (any NAS when none is expected).
TREBO_RED_EXPORT bool esDelNas(const QUrl &direccion, const RespuestaDeSalud &respuesta,
              const std::optional<QString> &nasEsperado);

// True when the home address is a dotted IPv4 address in the same /22 as one of the device's own.
TREBO_RED_EXPORT bool redParecidaALaDeCasa(const QUrl &casa, const QStringList &ipsPropias);

// The addresses to probe in a LAN search: every ".1" first, then the rest of each private /24.
TREBO_RED_EXPORT QList<QUrl> candidatosDeLaRed(const QStringList &ipsPropias);

// Preference of an address as away address: 0 (Tailscale https) to 3 (internet http); 9 for home.
TREBO_RED_EXPORT int rangoDeDireccion(const QUrl &direccion);

TREBO_RED_EXPORT ParDeDirecciones direccionesParaElegir(const QUrl &servidor, const QList<QUrl> &anunciadas);

// GET "/api/salud" on the address under `plazo` (which covers the whole answer), with no extra
// headers. Never fails: any failure is an answer with `contesto` false.
TREBO_RED_EXPORT QCoro::Task<RespuestaDeSalud> medirSalud(QNetworkAccessManager *red, QUrl direccion,
                                         std::chrono::milliseconds plazo);
