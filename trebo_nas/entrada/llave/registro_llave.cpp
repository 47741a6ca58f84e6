/*
 * Defines the log category; by default warnings and above are shown.
 */
#include "entrada/llave/registro_llave.h"

Q_LOGGING_CATEGORY(registroLlave, "docs.llave", QtWarningMsg)
