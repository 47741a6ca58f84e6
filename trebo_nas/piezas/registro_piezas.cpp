/*
 * Defines the pieces' logging category, silent below warnings by default.
 */
#include "piezas/registro_piezas.h"

Q_LOGGING_CATEGORY(registroPiezas, "docs.piezas", QtWarningMsg)
