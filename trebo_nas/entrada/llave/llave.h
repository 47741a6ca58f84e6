#pragma once

#include "trebo_llave_export.h"
#include "entrada/llave/ventana_web.h"
#include "red/cliente_nas.h"

#include <QUrl>

#include <memory>

// Passkey sign-in on this device: the rule of where passkeys work and the entry point the
// session calls, over the web sign-in window it was given.
class TREBO_LLAVE_EXPORT LlaveDelAparato
{
public:
    explicit LlaveDelAparato(std::shared_ptr<VentanaWeb> ventana);

    // Passkeys need a secure origin: https, or the host "localhost".
    static bool sirve(const QUrl &direccion);

    // Signs in on a client that has no session yet. Fails with "llave_pide_https" without opening
    // the window when the client's base address does not qualify; otherwise as LlaveNativa.
    QCoro::Task<ClienteNas::Sesion> entrar(ClienteNas &cliente) const;

private:
    std::shared_ptr<VentanaWeb> m_ventana;
};
