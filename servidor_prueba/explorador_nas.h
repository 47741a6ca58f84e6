#pragma once

#include "servidor_prueba/ruta_nas.h"

#include <QJsonObject>

namespace prueba {

class Nucleo;

// The NAS folder browser of the household screens: what a folder is to the household
// ("estado": "mirada", "adentro", "contiene") and why it cannot become a household folder
// ("motivo": "reservada", "cuentas", "personal", "disco", "encimada").
class ExploradorNas
{
public:
    static inline const QString carpetaDeCuentas = QStringLiteral("/homes"); // the NAS users' folders

    explicit ExploradorNas(const Nucleo &nucleo) : n(nucleo) {}
    QJsonObject describir(const RutaNas &ruta) const; // "nombre", "ruta", "hijas", "estado", "motivo"
    QString estado(const RutaNas &ruta) const;
    QString motivo(const RutaNas &ruta) const;
    static bool esPersonal(const RutaNas &ruta); // a NAS user's folder or inside one

private:
    const Nucleo &n;
};

} // namespace prueba
