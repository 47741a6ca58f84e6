// The server's JSON for a Hecho: either a value or ErrorDeForma, never a crash or a hang.

#include "comun.h"

#include "docs_ondrel/api/error_de_forma.h"
#include "docs_ondrel/api/hecho.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tamano)
{
    const auto objeto = objetoDe(datos, tamano);
    if (!objeto)
        return 0;
    try {
        Hecho::desde(*objeto);
    } catch (const ErrorDeForma &) {
    }
    return 0;
}
