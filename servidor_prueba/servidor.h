#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

namespace prueba {

// The demo household that `OpcionesServidor::demo` puts into an empty root. Tests sign in with
// these; the executable prints them at start. They are test fixtures, kept in this one place.
namespace demo {
inline constexpr auto nombreAna = "Ana Demo";
inline constexpr auto usuarioAna = "ana@casa.test";
inline constexpr auto claveAna = "demo-ana-1"; // administrador
inline constexpr auto nombreBeto = "Beto Demo";
inline constexpr auto usuarioBeto = "beto@casa.test";
inline constexpr auto claveBeto = "demo-beto-1"; // usuario, with a connected NAS space
inline constexpr auto espacioBeto = "beto";       // his NAS space (NAS user "beto")
inline constexpr auto nombreCaro = "Caro Demo";
inline constexpr auto usuarioCaro = "caro@casa.test";
inline constexpr auto claveCaro = "demo-caro-1"; // invitado
// The secret of Ana's test passkey: typed into (or handed to) the page "/llave", it stands in for
// the authenticator.
inline constexpr auto llaveAna = "llave-demo-ana";

// The NAS's own accounts, which "/api/mis-carpetas/conectar" checks (the same on every server).
inline constexpr auto usuarioNasAna = "ana";
inline constexpr auto claveNasAna = "nas-ana-1";
inline constexpr auto usuarioNasBeto = "beto";
inline constexpr auto claveNasBeto = "nas-beto-1";

// Household folders of the demo: "Familia" is seen by everybody, "Fotos" by Ana and Beto.
inline constexpr auto carpetaFamilia = "Familia";
inline constexpr auto carpetaFotos = "Fotos";
} // namespace demo

struct OpcionesServidor
{
    QString raiz;                // everything the server keeps lives here
    quint16 puerto = 0;          // 0: any free loopback port
    bool demo = false;           // fill an empty root with the demo household
    QString nas = QStringLiteral("nas-demo"); // the NAS identity; empty: answers carry none
    int venceAcceso = 900;       // seconds an access token lives
    QString certificado, clave;  // TLS certificate and key (PEM files); both empty: plain HTTP
    QString direccionSegura;     // "direccion_segura" of the welcome answer; empty: absent
    QStringList direcciones;     // "/api/direcciones"
    qint64 cuota = -1;           // bytes the files of the root may hold; -1: the disk's free space
    // PBKDF2 iterations for new password hashes (stored hashes keep their own). Tests that sign in
    // often may lower it to save time; the demo and real use keep the default.
    int iteracionesClave = 210000;
    // NAS accounts that "/api/mis-carpetas/conectar" accepts: NAS user -> NAS password.
    QMap<QString, QString> usuariosNas = {
        {QString::fromLatin1(demo::usuarioNasAna), QString::fromLatin1(demo::claveNasAna)},
        {QString::fromLatin1(demo::usuarioNasBeto), QString::fromLatin1(demo::claveNasBeto)},
    };
};

// A real Docs server for tests and the demo: keeps a household on disk under `raiz` and answers
// the whole HTTP API on 127.0.0.1. It serves on its own threads; every method is thread-safe.
// The fault switches are also reachable over HTTP, with JSON bodies, under a prefix no Docs
// server has: POST "/_prueba/demora" {"ms", "ruta"?}, "/_prueba/colgar" {"ruta"},
// "/_prueba/forzar" {"ruta", "estado", "html"}, "/_prueba/nas" {"nas"}, "/_prueba/nas-sesion"
// {"nas"}, "/_prueba/llegada"
// {"llegada"}, "/_prueba/vencer", "/_prueba/revocar" {"usuario"}, "/_prueba/cuota" {"bytes"},
// "/_prueba/otro-disco" {"si"}, "/_prueba/cortar" {"bytes", "veces"?}, "/_prueba/comprimir"
// {"si"}, "/_prueba/llave" {"llave"?, "error"?}, "/_prueba/llave-nueva" {"usuario"} ->
// {"llave"}, "/_prueba/limpiar"; GET "/_prueba/pedidos?ruta=" {"pedidos", "bytes"} and
// "/_prueba/encabezados?ruta=" {"encabezados": {name: value}}.
class ServidorPrueba
{
public:
    explicit ServidorPrueba(OpcionesServidor opciones);
    ~ServidorPrueba();
    ServidorPrueba(const ServidorPrueba &) = delete;
    ServidorPrueba &operator=(const ServidorPrueba &) = delete;

    // Loads (or creates) the state under `raiz`, binds 127.0.0.1 and serves. False when the
    // root cannot be used or the port cannot be bound.
    bool arrancar();
    void parar();
    quint16 puerto() const;
    QUrl direccion() const; // "http://127.0.0.1:<port>" ("https" with TLS)
    QString raiz() const;

    // Faults on demand. `ruta` is a request path such as "/api/docs/carpeta" (no query).
    void demora(int ms, const QString &ruta = {});     // added latency (empty ruta: every request)
    void colgarEn(const QString &ruta);                 // never answers until cleared or stopped
    void forzarEstado(const QString &ruta, int estado, const QString &cuerpoHtml);
    void cambiarNas(const QString &nas);                // empty: health and session carry no "nas"
    void cambiarNasDeSesion(const QString &nas);        // session answers name this NAS; empty: as health
    void forzarLlegada(const QString &llegada);         // "casa", "tailscale", "afuera"; empty: real
    void vencerAccesos();                               // every access token issued so far expires
    void revocarSesiones(const QString &usuario);       // renewal tokens of that person are unknown
    void fijarCuota(qint64 bytes);                      // -1: the disk's free space
    void simularOtroDisco(bool si);                     // "mover" answers "otro_disco"
    void cortarArchivo(qint64 tras, int veces = 1);     // the next file answers stop after `tras` bytes
    void comprimirArchivo(bool si);                     // file answers claim "Content-Encoding: gzip"
    void limpiarFallas();                               // undoes every switch above except cuota

    // Test passkeys. `registrarLlave` gives the secret of a new passkey for that person ("" when
    // there is no such person). While `presentarLlave` holds a secret, the page "/llave" uses it
    // at once, as an authenticator would; while `fallarLlave` holds a code, the page goes back
    // with that error. Empty clears; `limpiarFallas` clears both.
    QString registrarLlave(const QString &usuario);
    void presentarLlave(const QString &secreto);
    void fallarLlave(const QString &codigo);

    // Counters and the last request's headers (names in lower case) for a path.
    int pedidosA(const QString &ruta) const;
    qint64 bytesA(const QString &ruta) const; // request body bytes received
    QMap<QString, QString> ultimosEncabezados(const QString &ruta) const;

private:
    struct Privado;
    std::unique_ptr<Privado> d;
};

} // namespace prueba
