#pragma once

#include "servidor_prueba/ruta_api.h"

#include <QList>

namespace prueba {

class Nucleo;
class Pedido;
struct Persona;

// The people of the household (administrators only) and the connection of one's own NAS space,
// proven against the NAS's accounts.
class ApiPersonas
{
public:
    explicit ApiPersonas(Nucleo &nucleo) : n(nucleo) {}
    void registrar(QList<RutaApi> &rutas);

private:
    void lista(Pedido &p);
    void agregar(Pedido &p);
    void cambiarRol(Pedido &p);
    void eliminar(Pedido &p);
    void carpetas(Pedido &p);
    void desconectarDe(Pedido &p);
    void conectar(Pedido &p);
    void desconectar(Pedido &p);
    Persona &personaDelCamino(Pedido &p); // 404 "no_existe"
    Nucleo &n;
};

} // namespace prueba
