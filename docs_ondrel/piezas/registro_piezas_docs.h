#pragma once

#include <QLoggingCategory>

// Debug lines of the documents screens' pieces; switch them on with
// QT_LOGGING_RULES="docs.piezas_docs.debug=true".
Q_DECLARE_LOGGING_CATEGORY(registroPiezasDocs)
