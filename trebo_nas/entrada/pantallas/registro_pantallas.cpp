/*
 * Defines the `docs.entrar` category, which by default lets through warnings and above.
 */
#include "entrada/pantallas/registro_pantallas.h"

Q_LOGGING_CATEGORY(registroPantallas, "docs.entrar", QtWarningMsg)
