#pragma once

#include "docs_piezas_export.h"

#include <QLoggingCategory>

// Debug lines of the documents screens' pieces; switch them on with
// QT_LOGGING_RULES="docs.piezas_docs.debug=true".
DOCS_PIEZAS_EXPORT Q_DECLARE_LOGGING_CATEGORY(registroPiezasDocs)
