#pragma once

#include "servidor_prueba/ruta_api.h"

#include <QList>
#include <QString>

namespace prueba {

class Nucleo;
class Pedido;

// Resumable uploads. The bytes of an unfinished upload are kept on disk under the root (so they
// survive a restart), named by the person, the upload id and what it is for; a chunk must start
// exactly where the held bytes end, and the last one moves the file into its folder.
class ApiSubida
{
public:
    explicit ApiSubida(Nucleo &nucleo) : n(nucleo) {}
    void registrar(QList<RutaApi> &rutas);

private:
    struct Datos
    {
        QString carpeta, nombre, subida, parcial, clave;
        qint64 total = 0;
    };
    Datos leer(Pedido &p) const; // the query, checked; the folder must be writable
    void recibido(Pedido &p);
    void tramo(Pedido &p);
    void terminar(Pedido &p, const Datos &d);
    Nucleo &n;
};

} // namespace prueba
