/*
 * Defines the docs.cli logging category, which by default lets warnings and graver messages
 * through.
 */
#include "registro_cli.h"

Q_LOGGING_CATEGORY(registroCli, "docs.cli", QtWarningMsg)
