#pragma once

#include "docs_plataforma_export.h"
#include "docs_ondrel/servicios/lanzador.h"

// Opens addresses with the desktop's associated programs (QDesktopServices).
class DOCS_PLATAFORMA_EXPORT LanzadorDeEscritorio : public Lanzador
{
public:
    bool abrir(const QUrl &direccion) override;
};
