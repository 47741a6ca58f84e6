#pragma once

#include "trebo_entrada_qml_export.h"

#include <QLoggingCategory>

// Debug lines of the sign-in screens; switch them on with QT_LOGGING_RULES="docs.entrar.debug=true".
TREBO_ENTRADA_QML_EXPORT Q_DECLARE_LOGGING_CATEGORY(registroPantallas)
