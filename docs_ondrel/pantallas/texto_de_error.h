#pragma once

#include "docs_mensajes_export.h"

#include <QString>
#include <exception>

// The one table of messages for failures of the documents service: a line in the person's
// language for a code the app explains ("no_permitido", "no_existe", "ya_existe", "otro_disco",
// "sin_espacio", "ruta_invalida"), and the general failure message for every other code and for
// every failure that is not an ErrorDocs.
DOCS_MENSAJES_EXPORT QString textoDeError(const std::exception &fallo);
// The same for whatever was caught, also a failure of no exception type.
DOCS_MENSAJES_EXPORT QString textoDeError(std::exception_ptr fallo);
