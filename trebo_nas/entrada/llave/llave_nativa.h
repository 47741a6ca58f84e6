#pragma once

#include "trebo_llave_export.h"
#include "entrada/llave/ventana_web.h"
#include "red/cliente_nas.h"

#include <memory>

// The passkey flow with the web sign-in window: a fresh verifier and its challenge, the ceremony
// page, the callback address it ends on, and the exchange of the code for the session.
class TREBO_LLAVE_EXPORT LlaveNativa
{
public:
    // Fails with ErrorNas (status 0): "cancelada" when the person closed the window,
    // "llave_no_anda" when the window failed, the page's own "error", "llave_no_valio" when the
    // callback carries neither "error" nor "codigo"; or with the exchange's own failure.
    static QCoro::Task<ClienteNas::Sesion> entrar(ClienteNas &cliente, std::shared_ptr<VentanaWeb> ventana);
};
