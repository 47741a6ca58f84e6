#pragma once

#include "trebo_entrada_export.h"

#include <QLoggingCategory>

// Debug lines of accounts and session; switch them on with QT_LOGGING_RULES="docs.entrada.debug=true".
TREBO_ENTRADA_EXPORT Q_DECLARE_LOGGING_CATEGORY(registroEntrada)
