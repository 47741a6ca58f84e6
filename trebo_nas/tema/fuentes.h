#pragma once

#include "trebo_tema_export.h"

#include <QString>

// The typefaces shipped with the library: Inter for all text and the three weights of the icon
// font. They are registered, and Inter made the application's font, when the application starts.
namespace fuentes {

inline constexpr auto inter = "Inter";

// Registers the typefaces once; later calls do nothing. Needs a QGuiApplication.
TREBO_TEMA_EXPORT void instalar();

// The family names of the icon font's line, bold and filled weights (empty before `instalar`).
TREBO_TEMA_EXPORT QString linea();
TREBO_TEMA_EXPORT QString gruesa();
TREBO_TEMA_EXPORT QString relleno();

}
