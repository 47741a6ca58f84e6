#pragma once

#include "servidor_prueba/ruta_api.h"

#include <QList>

namespace prueba {

class Nucleo;
class Pedido;

// Health, welcome and the session: first administrator, sign-in with throttling, rotating
// renewal tokens, sign-out, who am I, the advertised addresses.
class ApiSesion
{
public:
    explicit ApiSesion(Nucleo &nucleo) : n(nucleo) {}
    void registrar(QList<RutaApi> &rutas);

    // Shared with the household endpoints: the checks of a new person's email and password.
    static QString usuarioValido(const QString &usuario); // trimmed; throws 400
    static void claveValida(const QString &clave);

private:
    void salud(Pedido &p);
    void bienvenida(Pedido &p);
    void primera(Pedido &p);
    void entrar(Pedido &p);
    void renovar(Pedido &p);
    void salir(Pedido &p);
    void yo(Pedido &p);
    void direcciones(Pedido &p);
    Nucleo &n;
};

} // namespace prueba
