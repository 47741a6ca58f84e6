#pragma once

#include <QLoggingCategory>

// Debug lines of the NAS connection; switch them on with QT_LOGGING_RULES="docs.red.debug=true".
Q_DECLARE_LOGGING_CATEGORY(registroRed)
