#pragma once

// The decisions of the Windows host, apart from the calls that carry them out, so that they can be
// checked on any system: what to do about the console, how the title bar follows the apps' theme,
// and how logical sizes become the monitor's pixels.

#include <optional>

namespace anfitrion {

enum class Consola {
    ninguna,   // started from Explorer without a debugger: no console at all
    delPadre,  // attached to the console of the program that started it
    propia,    // under a debugger with no console to attach to: one of its own
};

// `seAdjunto`: whether attaching to the parent's console worked; `conDepurador`: whether a
// debugger is present.
Consola consolaPara(bool seAdjunto, bool conDepurador);

// What a standard stream is bound to when the program starts.
enum class Flujo {
    sinDestino,  // no handle: a program started from Explorer
    consola,     // a console
    redirigido,  // a file, a pipe or a device other than the console (`Docs.exe > salida.txt`, NUL)
};

// Whether a standard stream must be reopened on the console ("CONOUT$"): only when there is a
// console to show it, and never when it was redirected, which would lose what goes there.
bool reabrirFlujo(Consola consola, Flujo flujo);

// The immersive dark mode for the title bar from the registry value "AppsUseLightTheme": dark when
// it is 0, light for any other value, and nothing to change when it could not be read.
std::optional<bool> barraOscura(std::optional<unsigned long> appsUseLightTheme);

// A length in logical pixels on a monitor of `dpi` dots per inch (96 is 100 %).
int escalar(int logico, unsigned dpi);

} // namespace anfitrion
