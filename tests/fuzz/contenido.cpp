// A folder listing read from a parsed document: either a Contenido or ErrorDeForma.

#include "comun.h"

#include "docs_ondrel/api/contenido.h"
#include "docs_ondrel/api/error_de_forma.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tamano)
{
    const auto objeto = objetoDe(datos, tamano);
    if (!objeto)
        return 0;
    try {
        const Contenido contenido = Contenido::desde(*objeto);
        for (const Entrada &entrada : contenido.entradas())
            EXIGIR(!entrada.carpeta() || entrada.extension().isEmpty());
    } catch (const ErrorDeForma &) {
    }
    return 0;
}
