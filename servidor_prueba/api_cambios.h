#pragma once

#include "servidor_prueba/estado_casa.h"
#include "servidor_prueba/ruta_api.h"

#include <QList>

namespace prueba {

class Nucleo;
class Pedido;

// Changing documents: delete into the recycle bin, move or copy, rename, new folder. Each change
// is a numbered movement that "deshacer" reverts once, after checking that nothing is in the way.
class ApiCambios
{
public:
    explicit ApiCambios(Nucleo &nucleo) : n(nucleo) {}
    void registrar(QList<RutaApi> &rutas);

private:
    void eliminar(Pedido &p);
    void deshacer(Pedido &p);
    void mover(Pedido &p);
    void renombrar(Pedido &p);
    void carpetaNueva(Pedido &p);

    int anotar(const Persona &persona, QList<Paso> pasos, int id = 0); // 0: a new number
    static void moverEnDisco(const QString &de, const QString &a); // 409 "otro_disco" across disks
    Nucleo &n;
};

} // namespace prueba
