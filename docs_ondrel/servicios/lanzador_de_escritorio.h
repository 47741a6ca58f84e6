#pragma once

#include "docs_servicios_export.h"
#include "docs_ondrel/servicios/lanzador.h"

// Opens addresses with the desktop's associated programs (QDesktopServices).
class DOCS_SERVICIOS_EXPORT LanzadorDeEscritorio : public Lanzador
{
public:
    bool abrir(const QUrl &direccion) override;
};
