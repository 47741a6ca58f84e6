#pragma once

#include <QLoggingCategory>

// Debug lines of the look (fonts, system settings); switch them on with
// QT_LOGGING_RULES="docs.tema.debug=true".
Q_DECLARE_LOGGING_CATEGORY(registroTema)
