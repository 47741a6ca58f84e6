#pragma once

#include <QLoggingCategory>

// Debug lines of the platform services; QT_LOGGING_RULES="docs.plataforma.debug=true".
Q_DECLARE_LOGGING_CATEGORY(registroPlataforma)
