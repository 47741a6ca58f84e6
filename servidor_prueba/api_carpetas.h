#pragma once

#include "servidor_prueba/ruta_api.h"

#include <QList>

namespace prueba {

class Nucleo;
class Pedido;
struct CarpetaCasa;

// Household folders (administrators only): list, add from the NAS browser, partial update,
// remove, and the browser itself.
class ApiCarpetas
{
public:
    explicit ApiCarpetas(Nucleo &nucleo) : n(nucleo) {}
    void registrar(QList<RutaApi> &rutas);

private:
    void lista(Pedido &p);
    void agregar(Pedido &p);
    void cambiar(Pedido &p);
    void quitar(Pedido &p);
    void explorar(Pedido &p);
    QJsonObject aJson(const CarpetaCasa &c) const;
    Nucleo &n;
};

} // namespace prueba
