#pragma once

#include "docs_ondrel_export.h"

#include <QString>

namespace docs {

// File and thumbnail addresses carry the access token in their query ("t"), and Qt's own
// warnings (an image or a video that failed) print the whole address. Every message the process
// logs goes through here first, so the token never reaches a log.
DOCS_ONDREL_EXPORT QString sinFichas(const QString &mensaje);

// Puts `sinFichas` in front of whatever message handler is installed now. Once per process.
DOCS_ONDREL_EXPORT void guardarElRegistro();

}
