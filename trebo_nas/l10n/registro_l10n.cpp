/*
 * Defines the logging category with warnings as its default threshold.
 */
#include "l10n/registro_l10n.h"

Q_LOGGING_CATEGORY(registroL10n, "docs.l10n", QtWarningMsg)
