/*
 * Defines the "docs.red" log category, which by default shows warnings and above.
 */
#include "red/registro_red.h"

Q_LOGGING_CATEGORY(registroRed, "docs.red", QtWarningMsg)
