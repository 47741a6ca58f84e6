/*
 * Does the console work through Win32 handles and the C runtime's descriptors. Reading takes one
 * of two roads: a real console is read as UTF-16 and converted, while a pipe or file is read byte
 * by byte without any change of encoding. SinEco keeps the handle and its mode in file-wide
 * variables, which its destructor and the console control handler both use to bring echo back, so
 * just one may live at a time.
 */
#include "consola.h"

#include <io.h>
#include <windows.h>

namespace consola {

namespace {

HANDLE manejador(int descriptor)
{
    switch (descriptor) {
    case entrada:
        return ::GetStdHandle(STD_INPUT_HANDLE);
    case salida:
        return ::GetStdHandle(STD_OUTPUT_HANDLE);
    default:
        return ::GetStdHandle(STD_ERROR_HANDLE);
    }
}

// The mode to put back when Ctrl+C or closing the window ends the process while echo is off.
HANDLE manejadorGuardado = nullptr;
DWORD modoGuardado = 0;

BOOL WINAPI restaurarAlTerminar(DWORD)
{
    if (manejadorGuardado)
        ::SetConsoleMode(manejadorGuardado, modoGuardado);
    return FALSE; // the default handling ends the process
}

} // namespace

bool esTerminal(int descriptor)
{
    DWORD modo = 0;
    // The call succeeds only on a console handle, so a stream redirected to a file or pipe gives
    // false.
    return ::GetConsoleMode(manejador(descriptor), &modo) != 0;
}

int columnas(int descriptor)
{
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!::GetConsoleScreenBufferInfo(manejador(descriptor), &info))
        return 0;
    // Both edges are inclusive, hence the 1: a window from column 0 to 119 is 120 wide. The buffer
    // itself can be wider than the window.
    return info.srWindow.Right - info.srWindow.Left + 1;
}

bool escribir(int descriptor, const char *datos, long long largo)
{
    while (largo > 0) {
        // _write returns an int, so one call is held to 1 GiB; 3 GiB take at least three turns.
        const unsigned parte = largo > 0x40000000 ? 0x40000000u : unsigned(largo);
        const int hecho = ::_write(descriptor, datos, parte);
        if (hecho <= 0)
            return false;
        datos += hecho;
        largo -= hecho;
    }
    return true;
}

bool leerLinea(int descriptor, std::string &linea)
{
    linea.clear();
    DWORD modo = 0;
    HANDLE origen = manejador(descriptor);
    if (::GetConsoleMode(origen, &modo)) {
        // A console gives UTF-16 reliably only through ReadConsoleW.
        std::wstring ancha;
        wchar_t letra = 0;
        DWORD leidas = 0;
        bool algo = false;
        while (::ReadConsoleW(origen, &letra, 1, &leidas, nullptr) && leidas == 1) {
            algo = true;
            if (letra == L'\n')
                break;
            if (letra != L'\r')
                ancha += letra;
        }
        if (!algo)
            return false;
        // The first call only measures: "é" is one UTF-16 unit and needs 2 bytes. For an empty
        // line both calls return 0, and the result is an empty string with true.
        const int largo = ::WideCharToMultiByte(CP_UTF8, 0, ancha.data(), int(ancha.size()), nullptr,
                                                0, nullptr, nullptr);
        linea.resize(size_t(largo));
        ::WideCharToMultiByte(CP_UTF8, 0, ancha.data(), int(ancha.size()), linea.data(), largo,
                              nullptr, nullptr);
        ::SecureZeroMemory(ancha.data(), ancha.size() * sizeof(wchar_t));
        return true;
    }
    bool algo = false;
    char byte = 0;
    while (::_read(descriptor, &byte, 1) == 1) {
        algo = true;
        if (byte == '\n')
            break;
        linea += byte;
    }
    if (!linea.empty() && linea.back() == '\r')
        linea.pop_back();
    return algo;
}

void prepararConsola()
{
    ::SetConsoleOutputCP(CP_UTF8);
    ::SetConsoleCP(CP_UTF8);
    // Lets the progress bar redraw its line with "\r" and erase it with an escape sequence.
    for (int descriptor : {salida, errores}) {
        DWORD modo = 0;
        if (::GetConsoleMode(manejador(descriptor), &modo))
            ::SetConsoleMode(manejador(descriptor), modo | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
    }
}

SinEco::SinEco(int descriptor)
    : m_descriptor(descriptor)
{
    DWORD modo = 0;
    HANDLE consola = manejador(descriptor);
    if (!::GetConsoleMode(consola, &modo))
        return;
    // Saved before the handler is registered, so that it finds a mode to restore whenever it runs.
    manejadorGuardado = consola;
    modoGuardado = modo;
    ::SetConsoleCtrlHandler(restaurarAlTerminar, TRUE);
    m_activo = ::SetConsoleMode(consola, modo & ~DWORD(ENABLE_ECHO_INPUT)) != 0;
    if (!m_activo) {
        ::SetConsoleCtrlHandler(restaurarAlTerminar, FALSE);
        manejadorGuardado = nullptr;
    }
}

SinEco::~SinEco()
{
    if (!m_activo)
        return;
    ::SetConsoleMode(manejadorGuardado, modoGuardado);
    ::SetConsoleCtrlHandler(restaurarAlTerminar, FALSE);
    manejadorGuardado = nullptr;
}

} // namespace consola
