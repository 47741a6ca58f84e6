#pragma once

#include "trebo_red_export.h"

#include <QLoggingCategory>

// Debug lines of the NAS connection; switch them on with QT_LOGGING_RULES="docs.red.debug=true".
TREBO_RED_EXPORT Q_DECLARE_LOGGING_CATEGORY(registroRed)
