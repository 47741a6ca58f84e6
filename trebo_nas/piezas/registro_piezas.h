#pragma once

#include "trebo_piezas_export.h"

#include <QLoggingCategory>

// Debug lines of the shared visual pieces; switch them on with
// QT_LOGGING_RULES="docs.piezas.debug=true".
TREBO_PIEZAS_EXPORT Q_DECLARE_LOGGING_CATEGORY(registroPiezas)
