/*
 * Defines the logging category of the file actions, quiet below warnings by default.
 */
#include "docs_ondrel/pantallas/acciones/registro_acciones.h"

Q_LOGGING_CATEGORY(registroAcciones, "docs.acciones", QtWarningMsg)
