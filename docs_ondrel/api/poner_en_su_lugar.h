#pragma once

#include "docs_api_export.h"

#include <QString>

// Puts the finished file `parcial` at `destino` in one step, replacing a file that is there: whoever
// opens `destino` finds the old file or the new one, never half of either. Any name works, on
// Windows too (the system's wide paths, not the local code page). Throws std::runtime_error saying
// why when it cannot; on Windows, when a program holds `destino` open without letting it be
// replaced, `destino` stays as it was and `parcial` stays where it is.
DOCS_API_EXPORT void ponerEnSuLugar(const QString &parcial, const QString &destino);
