/*
 * Defines the log category; by default only warnings and above appear.
 */
#include "docs_ondrel/plataforma/registro_plataforma.h"

Q_LOGGING_CATEGORY(registroPlataforma, "docs.plataforma", QtWarningMsg)
