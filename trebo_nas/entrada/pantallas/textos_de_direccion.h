#pragma once

#include "red/direcciones.h"

#include <QCoreApplication>
#include <QString>
#include <QUrl>

#include <optional>

class DireccionesDeEntrada;

// How the sign-in screens name an address and the way the NAS is reached.
class TextosDeDireccion
{
    Q_DECLARE_TR_FUNCTIONS(TextosDeDireccion)

public:
    // The kind of network: "Home network", "Internet", "Tailscale" or "Tailscale, without padlock".
    static QString nombreDeDireccion(const QUrl &direccion);
    // How the NAS is reached, as the server saw it; the kind of the address when it did not say.
    static QString lugarDelNas(const QUrl &direccion, const std::optional<Llegada> &llegada);
    // The found-NAS row: searching, not responding, or how it is reached.
    static QString textoDeFila(const DireccionesDeEntrada &direcciones);
    // The address text without its scheme.
    static QString sinEsquema(const QUrl &direccion);
    static QString responde();
    static QString noResponde();
};
