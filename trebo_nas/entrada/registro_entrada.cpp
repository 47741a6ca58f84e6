/*
 * Defines the `docs.entrada` category, which by default lets through warnings and above.
 */
#include "entrada/registro_entrada.h"

Q_LOGGING_CATEGORY(registroEntrada, "docs.entrada", QtWarningMsg)
