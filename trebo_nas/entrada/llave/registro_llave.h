#pragma once

#include <QLoggingCategory>

// Debug lines of passkey sign-in; switch them on with QT_LOGGING_RULES="docs.llave.debug=true".
Q_DECLARE_LOGGING_CATEGORY(registroLlave)
