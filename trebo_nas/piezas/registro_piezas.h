#pragma once

#include <QLoggingCategory>

// Debug lines of the shared visual pieces; switch them on with
// QT_LOGGING_RULES="docs.piezas.debug=true".
Q_DECLARE_LOGGING_CATEGORY(registroPiezas)
