#pragma once

#include "red_falsa.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

// One Docs server behind the fake network: its people, the tokens it issued and its switches.
struct NasDePrueba {
    struct Persona {
        qint64 id = 0;
        QString nombre;
        QString clave;
        QString rol;
    };

    QString nas;                       // identity; empty: its answers carry none
    std::optional<QString> llegada;    // "llegada" of the health answer
    QMap<QString, Persona> personas;   // by user
    QHash<QString, QString> renovaciones; // renewal token -> user
    QHash<QString, QString> accesos;      // access token -> user
    bool sinRed = false;               // every request fails as if nobody answered
    bool calla = false;                // requests never get an answer
    bool direccionesFallan = false;    // "/api/direcciones" answers 500
    QStringList anunciadas;            // "/api/direcciones"
    QString segura;                    // "direccion_segura"; empty: absent
    bool primeraVez = false;
    int venceAcceso = 900;

    // A renewal token this server accepts, as a stored session would hold.
    QString darRenovacion(const QString &usuario);
    void revocar(const QString &usuario);
};

// A fake network with Docs servers at made-up addresses; nothing leaves the process. Addresses
// without a server fail as unreachable.
class NasFalso {
public:
    NasFalso();

    // The server at that address (scheme, host and port), created on first use.
    NasDePrueba &en(const QUrl &direccion);
    RedFalsa &red() { return *m_red; }
    // How many requests went to a path on any server.
    int pedidosA(const QString &ruta) const { return m_red->cuantos(ruta); }

private:
    Contestacion contestar(const PedidoFalso &pedido);

    std::unique_ptr<RedFalsa> m_red;
    QHash<QString, NasDePrueba> m_nases;
    int m_fichas = 0;
};
