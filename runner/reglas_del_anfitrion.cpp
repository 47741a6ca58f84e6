/*
 * Pure functions that settle the console, stream, title bar and scaling choices from plain values,
 * with no system call.
 */
#include "reglas_del_anfitrion.h"

namespace anfitrion {

Consola consolaPara(bool seAdjunto, bool conDepurador)
{
    if (seAdjunto)
        return Consola::delPadre;
    return conDepurador ? Consola::propia : Consola::ninguna;
}

bool reabrirFlujo(Consola consola, Flujo flujo)
{
    return consola != Consola::ninguna && flujo != Flujo::redirigido;
}

std::optional<bool> barraOscura(std::optional<unsigned long> appsUseLightTheme)
{
    if (!appsUseLightTheme)
        return std::nullopt;
    return *appsUseLightTheme == 0;
}

int escalar(int logico, unsigned dpi)
{
    // Rounded half away from zero, as the system rounds window rectangles.
    const long long escalado = static_cast<long long>(logico) * dpi;
    // The 48 is half of 96, so 15 at 144 dpi gives (2160 + 48) / 96 = 23, and -15 gives -23.
    return static_cast<int>(escalado >= 0 ? (escalado + 48) / 96 : (escalado - 48) / 96);
}

} // namespace anfitrion
