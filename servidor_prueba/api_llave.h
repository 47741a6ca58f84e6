#pragma once

#include "servidor_prueba/ruta_api.h"

#include <QList>

namespace prueba {

class Nucleo;
class Pedido;

// Passkey sign-in with test passkeys. The page "/llave" stands in for the ceremony: the secret
// of a test passkey plays the authenticator; the page trades it, with the app's RFC 7636
// challenge, for a one-time code and goes back to "<app>://llave?codigo=…" (or "?error=…").
// The app exchanges the code and its verifier at "/api/sesion/llave/canjear".
class ApiLlave
{
public:
    explicit ApiLlave(Nucleo &nucleo) : n(nucleo) {}
    void registrar(QList<RutaApi> &rutas);

private:
    void pagina(Pedido &p);
    void usar(Pedido &p);
    void canjear(Pedido &p);
    Nucleo &n;
};

} // namespace prueba
