#pragma once

#include <QLoggingCategory>

// Debug lines of the documents screens; switch them on with
// QT_LOGGING_RULES="docs.pantallas.debug=true".
Q_DECLARE_LOGGING_CATEGORY(registroPantallasDocs)
