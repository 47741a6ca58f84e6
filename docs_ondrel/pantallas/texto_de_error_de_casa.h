#pragma once

#include "docs_mensajes_export.h"

#include <QString>
#include <exception>

// The message for a failure of a household request, in the person's language: "sin_conexion" of
// an ErrorNas says the NAS cannot be reached; an ErrorDocs is explained by its code (people,
// folders, NAS space, permissions); anything else gets the general failure message.
DOCS_MENSAJES_EXPORT QString textoDeErrorDeCasa(const std::exception &fallo);
// The same for whatever was caught, also a failure of no exception type.
DOCS_MENSAJES_EXPORT QString textoDeErrorDeCasa(std::exception_ptr fallo);
// What a household screen says when a change is asked for while another is still being sent.
DOCS_MENSAJES_EXPORT QString textoDeCambioEnCurso();
