#pragma once

#include "docs_servicios_export.h"
#include "docs_ondrel/servicios/carpeta_temporal.h"
#include "docs_ondrel/servicios/compartidor.h"
#include "docs_ondrel/servicios/dialogo_guardar.h"
#include "docs_ondrel/servicios/lanzador.h"
#include "docs_ondrel/servicios/selector_de_archivos.h"

#include <memory>

// The platform services the documents app takes files in and out with. The implementations for
// the running system come from plataformaDelSistema (docs_plataforma); tests hand in fakes.
struct DOCS_SERVICIOS_EXPORT PlataformaDocs
{
    std::shared_ptr<DialogoGuardar> dialogoGuardar;
    std::shared_ptr<SelectorDeArchivos> selector;
    std::shared_ptr<CarpetaTemporal> temporal;
    std::shared_ptr<Compartidor> compartidor;
    std::shared_ptr<Lanzador> lanzador;
};
