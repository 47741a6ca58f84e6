#pragma once

#include "trebo_l10n_export.h"

#include <QLoggingCategory>

// Debug lines of the texts and the language choice; switch them on with
// QT_LOGGING_RULES="docs.l10n.debug=true".
TREBO_L10N_EXPORT Q_DECLARE_LOGGING_CATEGORY(registroL10n)
