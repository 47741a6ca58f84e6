#pragma once

#include <QString>
#include <exception>

// The one table of messages for failures of the documents service: a line in the person's
// language for a code the app explains ("no_permitido", "no_existe", "ya_existe", "otro_disco",
// "sin_espacio", "ruta_invalida"), and the general failure message for every other code and for
// every failure that is not an ErrorDocs.
QString textoDeError(const std::exception &fallo);
// The same for whatever was caught, also a failure of no exception type.
QString textoDeError(std::exception_ptr fallo);
