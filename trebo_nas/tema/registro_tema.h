#pragma once

#include "trebo_tema_export.h"

#include <QLoggingCategory>

// Debug lines of the look (fonts, system settings); switch them on with
// QT_LOGGING_RULES="docs.tema.debug=true".
TREBO_TEMA_EXPORT Q_DECLARE_LOGGING_CATEGORY(registroTema)
