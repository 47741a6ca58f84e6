#pragma once

#include "docs_servicios_export.h"

#include <QLoggingCategory>

// Debug lines of uploads, downloads and sharing; QT_LOGGING_RULES="docs.servicios.debug=true".
DOCS_SERVICIOS_EXPORT Q_DECLARE_LOGGING_CATEGORY(registroServicios)
