#pragma once

#include "docs_ajustes_export.h"

#include "docs_ondrel/api/carpeta_de_la_casa.h"
#include "docs_ondrel/api/carpeta_del_nas.h"
#include "red/persona_nas.h"

#include <QVariantMap>

// The household records as the settings screens hand them to one another: plain maps with the
// records' own field names, so a screen can be given a person or a folder by QML or by a test.
namespace RegistrosEnQml {

DOCS_AJUSTES_EXPORT QVariantMap persona(const PersonaNas &persona);
DOCS_AJUSTES_EXPORT PersonaNas persona(const QVariantMap &mapa);

DOCS_AJUSTES_EXPORT QVariantMap carpeta(const CarpetaDeLaCasa &carpeta);
DOCS_AJUSTES_EXPORT CarpetaDeLaCasa carpeta(const QVariantMap &mapa);

DOCS_AJUSTES_EXPORT QVariantMap carpetaDelNas(const CarpetaDelNas &carpeta);
DOCS_AJUSTES_EXPORT CarpetaDelNas carpetaDelNas(const QVariantMap &mapa);

} // namespace RegistrosEnQml
