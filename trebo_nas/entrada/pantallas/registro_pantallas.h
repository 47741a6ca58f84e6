#pragma once

#include <QLoggingCategory>

// Debug lines of the sign-in screens; switch them on with QT_LOGGING_RULES="docs.entrar.debug=true".
Q_DECLARE_LOGGING_CATEGORY(registroPantallas)
