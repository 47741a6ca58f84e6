#pragma once

#include <QLoggingCategory>

// Debug lines of the file actions; switch them on with QT_LOGGING_RULES="docs.acciones.debug=true".
Q_DECLARE_LOGGING_CATEGORY(registroAcciones)
