/*
 * Defines the preview's logging category, silent below warnings by default.
 */
#include "docs_ondrel/pantallas/vista_previa/registro_vista_previa.h"

Q_LOGGING_CATEGORY(registroVistaPrevia, "docs.vista_previa", QtWarningMsg)
