/*
 * Binds the program's output to a console, initialises COM for a thread and themes the title bar
 * through Win32 calls. The helpers at the top turn raw system state into the values that the rule
 * functions take, and the public functions act on the answer. Failing calls mostly end in doing
 * nothing, since none of this stops the program from running.
 */
#include "anfitrion_windows.h"

#include "reglas_del_anfitrion.h"

#include <dwmapi.h>
#include <io.h>
#include <objbase.h>

#include <cstdio>
#include <cwchar>
#include <iostream>

namespace anfitrion {

namespace {

// DWMWA_USE_IMMERSIVE_DARK_MODE: named in SDKs from Windows 11 on, honoured since Windows 10 20H1.
constexpr DWORD atributoModoOscuro = 20;

std::optional<unsigned long> leerAppsUseLightTheme()
{
    DWORD valor = 0;
    DWORD largo = sizeof(valor);
    const LSTATUS estado = ::RegGetValueW(HKEY_CURRENT_USER,
                                          L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                                          L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &valor, &largo);
    if (estado != ERROR_SUCCESS)
        return std::nullopt;
    return valor;
}

Flujo flujoDe(DWORD cual)
{
    const HANDLE manija = ::GetStdHandle(cual);
    if (!manija || manija == INVALID_HANDLE_VALUE)
        return Flujo::sinDestino;
    DWORD modo = 0;
    // GetConsoleMode succeeds only on console handles, so NUL fails here and counts as redirected
    // below.
    if (::GetConsoleMode(manija, &modo))
        return Flujo::consola;
    return ::GetFileType(manija) == FILE_TYPE_UNKNOWN ? Flujo::sinDestino : Flujo::redirigido;
}

void reabrir(FILE *flujo, int descriptor)
{
    FILE *nuevo = nullptr;
    if (::freopen_s(&nuevo, "CONOUT$", "w", flujo) != 0)
        ::_dup2(::_fileno(stdout), descriptor);
}

} // namespace

void prepararConsola()
{
    // Read before attaching: what the streams were bound to by whoever started the program.
    const Flujo salida = flujoDe(STD_OUTPUT_HANDLE);
    const Flujo error = flujoDe(STD_ERROR_HANDLE);
    const bool seAdjunto = ::AttachConsole(ATTACH_PARENT_PROCESS) != 0;
    const Consola consola = consolaPara(seAdjunto, ::IsDebuggerPresent() != 0);
    // With no console created there is nothing to reopen, so the streams stay as they were.
    if (consola == Consola::propia && !::AllocConsole())
        return;
    if (reabrirFlujo(consola, salida))
        reabrir(stdout, 1);
    if (reabrirFlujo(consola, error))
        reabrir(stderr, 2);
    std::ios::sync_with_stdio();
}

// S_FALSE, given when the thread already had COM in this mode, counts as success and also needs
// its CoUninitialize. A thread already in another mode fails, and must not be balanced.
ComDelHilo::ComDelHilo()
    : m_iniciado(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
{
}

ComDelHilo::~ComDelHilo()
{
    if (m_iniciado)
        ::CoUninitialize();
}

void aplicarBarraDeTitulo(HWND ventana)
{
    const std::optional<bool> oscura = barraOscura(leerAppsUseLightTheme());
    if (!oscura)
        return;
    const BOOL valor = *oscura ? TRUE : FALSE;
    ::DwmSetWindowAttribute(ventana, atributoModoOscuro, &valor, sizeof(valor));
}

bool cambioDeTema(UINT mensaje, LPARAM lParam)
{
    if (mensaje == WM_DWMCOLORIZATIONCOLORCHANGED)
        return true;
    // The apps' light or dark choice arrives as a setting change named "ImmersiveColorSet".
    const auto *nombre = reinterpret_cast<const wchar_t *>(lParam);
    // The message is tested first: only for WM_SETTINGCHANGE is lParam read as text, and even then
    // it may be null.
    return mensaje == WM_SETTINGCHANGE && nombre && std::wcscmp(nombre, L"ImmersiveColorSet") == 0;
}

} // namespace anfitrion
