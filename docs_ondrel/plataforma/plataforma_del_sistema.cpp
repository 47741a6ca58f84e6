/*
 * Builds the set of services for this system, with the sharing one chosen at compile time.
 * DOCS_COMPARTIR_EN_EXPLORADOR is tested before Q_OS_WIN, so it wins on Windows too, and the
 * includes and the initialisers must keep the same conditions.
 */
#include "docs_ondrel/plataforma/plataforma_del_sistema.h"

#include "docs_ondrel/servicios/carpeta_temporal_privada.h"
#if defined(DOCS_COMPARTIR_EN_EXPLORADOR)
#include "docs_ondrel/plataforma/compartidor_explorador.h"
#elif defined(Q_OS_WIN)
#include "docs_ondrel/plataforma/compartidor_windows.h"
#else
#include "docs_ondrel/plataforma/compartidor_gestor_de_archivos.h"
#endif
#include "docs_ondrel/plataforma/dialogo_guardar_qt.h"
#include "docs_ondrel/plataforma/lanzador_de_escritorio.h"
#include "docs_ondrel/plataforma/selector_de_archivos_qt.h"

PlataformaDocs plataformaDelSistema()
{
    // Made first because the file manager branch shares this same object with the returned set.
    auto lanzador = std::make_shared<LanzadorDeEscritorio>();
    return PlataformaDocs{
        std::make_shared<DialogoGuardarQt>(),
        std::make_shared<SelectorDeArchivosQt>(),
        std::make_shared<CarpetaTemporalPrivada>(),
#if defined(DOCS_COMPARTIR_EN_EXPLORADOR)
        std::make_shared<CompartidorExplorador>(),
#elif defined(Q_OS_WIN)
        std::make_shared<CompartidorWindows>(),
#else
        std::make_shared<CompartidorGestorDeArchivos>(lanzador),
#endif
        lanzador,
    };
}
