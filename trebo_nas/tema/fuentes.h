#pragma once

#include <QString>

// The typefaces shipped with the library: Inter for all text and the three weights of the icon
// font. They are registered, and Inter made the application's font, when the application starts.
namespace fuentes {

inline constexpr auto inter = "Inter";

// Registers the typefaces once; later calls do nothing. Needs a QGuiApplication.
void instalar();

// The family names of the icon font's line, bold and filled weights (empty before `instalar`).
QString linea();
QString gruesa();
QString relleno();

}
