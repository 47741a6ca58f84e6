#pragma once

#include <QLoggingCategory>

// Debug lines of docs-cli; switch them on with QT_LOGGING_RULES="docs.cli.debug=true".
Q_DECLARE_LOGGING_CATEGORY(registroCli)
