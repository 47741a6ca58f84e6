#pragma once

// The QML modules are shared libraries that register their types when they load. The host calls
// nothing else in most of them, and a linker drops a library that nothing calls (Windows' always,
// GNU ld with --as-needed), so the host names each module's registration function here.
void mantenerModulosQml();
