#pragma once

// What the host does with Windows itself, without Qt: the console, COM, the title bar's theme.
// The decisions come from reglas_del_anfitrion.h; this file only carries them out.

#include <windows.h>

namespace anfitrion {

// Attaches to the parent's console, or under a debugger creates one, and reopens the standard
// output and error on it, so that messages show where the person started the program.
void prepararConsola();

// COM initialised apartment-threaded on the calling thread while it lives.
class ComDelHilo
{
public:
    ComDelHilo();
    ~ComDelHilo();
    ComDelHilo(const ComDelHilo &) = delete;
    ComDelHilo &operator=(const ComDelHilo &) = delete;

    bool iniciado() const { return m_iniciado; }

private:
    bool m_iniciado = false;
};

// Dark or light title bar after the apps' theme in the registry; leaves it alone when the value
// cannot be read.
void aplicarBarraDeTitulo(HWND ventana);

// Whether a message to a top-level window says that the theme may have changed.
bool cambioDeTema(UINT mensaje, LPARAM lParam);

} // namespace anfitrion
