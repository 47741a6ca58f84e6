#pragma once

// The Docs icon in the program's resources (docs.rc), for the title bar and the taskbar button.
// Qt's Windows plugin gives a window class an icon only from a resource named "IDI_ICON1", so
// without this every window would show the system's blank program icon.

#include <QIcon>

namespace anfitrion {

// Resource number of the icon in docs.rc; also the file's icon in Explorer (its first icon).
inline constexpr int recursoDelIcono = 101;

// Every size the resource holds; an empty icon when the program carries none.
QIcon iconoDelPrograma();

} // namespace anfitrion
