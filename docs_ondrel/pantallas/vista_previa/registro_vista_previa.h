#pragma once

#include <QLoggingCategory>

// Debug lines of the preview; switch them on with QT_LOGGING_RULES="docs.vista_previa.debug=true".
Q_DECLARE_LOGGING_CATEGORY(registroVistaPrevia)
