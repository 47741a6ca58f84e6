#pragma once

#include <QLoggingCategory>

// Debug lines of the texts and the language choice; switch them on with
// QT_LOGGING_RULES="docs.l10n.debug=true".
Q_DECLARE_LOGGING_CATEGORY(registroL10n)
