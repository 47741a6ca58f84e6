#pragma once

#include "servidor_prueba/ruta_api.h"

#include <QList>

class QFileInfo;

namespace prueba {

class Nucleo;
class Pedido;
class RutaNas;

// Reading documents: the person's places, folder listings, the text of a file for the preview,
// the file itself (with ranges) and thumbnails.
class ApiDocs
{
public:
    explicit ApiDocs(Nucleo &nucleo) : n(nucleo) {}
    void registrar(QList<RutaApi> &rutas);

private:
    void lugares(Pedido &p);
    void carpeta(Pedido &p);
    void vista(Pedido &p);
    void archivo(Pedido &p);
    void miniatura(Pedido &p);
    QString archivoPedido(Pedido &p); // the disk path of the file named by "ruta"; 400 for a folder
    Nucleo &n;
};

} // namespace prueba
