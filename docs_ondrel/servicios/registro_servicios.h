#pragma once

#include <QLoggingCategory>

// Debug lines of uploads, downloads and sharing; QT_LOGGING_RULES="docs.servicios.debug=true".
Q_DECLARE_LOGGING_CATEGORY(registroServicios)
