/*
 * Defines the logging category with warnings as its lowest level enabled by default.
 */
#include "docs_ondrel/piezas/registro_piezas_docs.h"

Q_LOGGING_CATEGORY(registroPiezasDocs, "docs.piezas_docs", QtWarningMsg)
