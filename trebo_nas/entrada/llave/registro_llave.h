#pragma once

#include "trebo_llave_export.h"

#include <QLoggingCategory>

// Debug lines of passkey sign-in; switch them on with QT_LOGGING_RULES="docs.llave.debug=true".
TREBO_LLAVE_EXPORT Q_DECLARE_LOGGING_CATEGORY(registroLlave)
