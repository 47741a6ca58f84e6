/*
 * Defines the theme's log category, with warnings enabled and debug lines off by default.
 */
#include "tema/registro_tema.h"

Q_LOGGING_CATEGORY(registroTema, "docs.tema", QtWarningMsg)
