/*
 * Defines the logging category, with warnings and above shown by default.
 */
#include "docs_ondrel/pantallas/registro_pantallas_docs.h"

Q_LOGGING_CATEGORY(registroPantallasDocs, "docs.pantallas", QtWarningMsg)
