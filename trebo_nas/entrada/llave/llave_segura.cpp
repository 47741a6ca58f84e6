/*
 * Chooses the text shown for passkey failures and for the secure-address dialog. Both functions
 * only build values; showing them is left to the caller.
 */
#include "entrada/llave/llave_segura.h"

std::optional<QString> LlaveSegura::textoDeErrorDeLlave(const ErrorNas &error)
{
    const QString &codigo = error.codigo();
    if (codigo == QLatin1String("cancelada"))
        return std::nullopt;
    if (codigo == QLatin1String("llave_desconocida"))
        return tr("That passkey no longer opens Docs: it was deleted from your account. Sign in with "
                  "your email and add another one in My account.");
    if (codigo == QLatin1String("llave_ya_esta"))
        return tr("This device already has a passkey for your account.");
    if (codigo == QLatin1String("llave_no_anda"))
        return tr("This device can’t use passkeys.");
    if (codigo == QLatin1String("demasiados_intentos"))
        return tr("Too many attempts. Try again in a few minutes.");
    if (codigo == QLatin1String("sin_conexion"))
        return tr("Couldn't connect to the server. Check the address and that the NAS is on.");
    // Codes without a text of their own land here, such as "llave_no_valio" and
    // "llave_pide_https".
    return tr("The passkey couldn’t be used. Try again.");
}

LlaveSegura::Cuadro LlaveSegura::explicarDireccionSegura(const std::optional<QString> &anunciada)
{
    std::optional<QUrl> direccion;
    if (anunciada) {
        // Surrounding spaces are dropped and small mistakes tolerated, but the scheme must be
        // written out: "nas:5001" parses with "nas" as its scheme, so it yields no address.
        const QUrl leida(anunciada->trimmed(), QUrl::TolerantMode);
        const bool web = leida.scheme() == QLatin1String("https") || leida.scheme() == QLatin1String("http");
        if (leida.isValid() && web && !leida.host().isEmpty())
            direccion = leida;
    }

    Cuadro cuadro;
    cuadro.titulo = tr("A passkey needs the secure address");
    cuadro.direccion = direccion;
    // Text and button change together with the address: "Use this address" appears only when
    // cuadro.direccion is set, so its handler has an address to use.
    if (direccion) {
        cuadro.texto = tr("You’re connected over http, and passkeys only work over https. Open Docs at "
                          "its secure address:");
        cuadro.boton = tr("Use this address");
    } else {
        cuadro.texto = tr("You’re connected over http, and passkeys only work over https. Ask whoever "
                          "runs the NAS for the secure address: the one that starts with https://.");
        cuadro.boton = tr("Done");
    }
    return cuadro;
}
