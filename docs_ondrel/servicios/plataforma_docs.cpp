#include "plataforma_docs.h"

#include "docs_ondrel/servicios/carpeta_temporal_privada.h"
#include "docs_ondrel/servicios/compartidor_gestor_de_archivos.h"
#include "docs_ondrel/servicios/dialogo_guardar_qt.h"
#include "docs_ondrel/servicios/lanzador_de_escritorio.h"
#include "docs_ondrel/servicios/selector_de_archivos_qt.h"

PlataformaDocs PlataformaDocs::deEsteSistema()
{
    auto lanzador = std::make_shared<LanzadorDeEscritorio>();
    return PlataformaDocs{
        std::make_shared<DialogoGuardarQt>(),
        std::make_shared<SelectorDeArchivosQt>(),
        std::make_shared<CarpetaTemporalPrivada>(),
        std::make_shared<CompartidorGestorDeArchivos>(lanzador),
        lanzador,
    };
}
