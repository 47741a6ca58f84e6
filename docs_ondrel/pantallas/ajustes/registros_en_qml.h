#pragma once

#include "docs_ondrel/api/carpeta_de_la_casa.h"
#include "docs_ondrel/api/carpeta_del_nas.h"
#include "red/persona_nas.h"

#include <QVariantMap>

// The household records as the settings screens hand them to one another: plain maps with the
// records' own field names, so a screen can be given a person or a folder by QML or by a test.
namespace RegistrosEnQml {

QVariantMap persona(const PersonaNas &persona);
PersonaNas persona(const QVariantMap &mapa);

QVariantMap carpeta(const CarpetaDeLaCasa &carpeta);
CarpetaDeLaCasa carpeta(const QVariantMap &mapa);

QVariantMap carpetaDelNas(const CarpetaDelNas &carpeta);
CarpetaDelNas carpetaDelNas(const QVariantMap &mapa);

} // namespace RegistrosEnQml
