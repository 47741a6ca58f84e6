/*
 * Builds the set of platform services for the system the code is compiled for; only the share
 * service differs, chosen by the preprocessor.
 */
#include "plataforma_docs.h"

#include "docs_ondrel/servicios/carpeta_temporal_privada.h"
#ifdef Q_OS_WIN
#include "docs_ondrel/servicios/compartidor_windows.h"
#else
#include "docs_ondrel/servicios/compartidor_gestor_de_archivos.h"
#endif
#include "docs_ondrel/servicios/dialogo_guardar_qt.h"
#include "docs_ondrel/servicios/lanzador_de_escritorio.h"
#include "docs_ondrel/servicios/selector_de_archivos_qt.h"

PlataformaDocs PlataformaDocs::deEsteSistema()
{
    // Made first because, outside Windows, the share service is built over the same launcher.
    auto lanzador = std::make_shared<LanzadorDeEscritorio>();
    // Values fill the struct by position, so their order must follow its fields.
    return PlataformaDocs{
        std::make_shared<DialogoGuardarQt>(),
        std::make_shared<SelectorDeArchivosQt>(),
        std::make_shared<CarpetaTemporalPrivada>(),
#ifdef Q_OS_WIN
        std::make_shared<CompartidorWindows>(),
#else
        std::make_shared<CompartidorGestorDeArchivos>(lanzador),
#endif
        lanzador,
    };
}
