#pragma once

#include <string>

// Creates the folder when it is missing and leaves it open to the user of this process alone: a
// protected access list (nothing inherited from above) with one entry, full control for that user.
// A folder that is a link or a junction, or that another user owns, is refused and left as it is.
// Gives the empty text on success, else what failed.
std::string asegurarCarpetaPrivada(const std::wstring &ruta);
