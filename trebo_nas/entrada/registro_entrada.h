#pragma once

#include <QLoggingCategory>

// Debug lines of accounts and session; switch them on with QT_LOGGING_RULES="docs.entrada.debug=true".
Q_DECLARE_LOGGING_CATEGORY(registroEntrada)
