#pragma once

#include "docs_ondrel/servicios/lanzador.h"

// Opens addresses with the desktop's associated programs (QDesktopServices).
class LanzadorDeEscritorio : public Lanzador
{
public:
    bool abrir(const QUrl &direccion) override;
};
