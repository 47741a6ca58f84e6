/*
 * Reads and writes text values under HKEY_CURRENT_USER, where an empty name stands for the key's
 * default value.
 */
#include "registro_de_windows.h"

#include <windows.h>

namespace anfitrion {

std::optional<std::wstring> RegistroDeWindows::leer(const std::wstring &clave, const std::wstring &nombre) const
{
    DWORD bytes = 0;
    const wchar_t *valor = nombre.empty() ? nullptr : nombre.c_str();
    // The first call only asks for the size in bytes; the second fills the buffer.
    if (RegGetValueW(HKEY_CURRENT_USER, clave.c_str(), valor, RRF_RT_REG_SZ, nullptr, nullptr, &bytes)
        != ERROR_SUCCESS)
        return std::nullopt;
    std::wstring texto(bytes / sizeof(wchar_t), L'\0');
    if (RegGetValueW(HKEY_CURRENT_USER, clave.c_str(), valor, RRF_RT_REG_SZ, nullptr, texto.data(), &bytes)
        != ERROR_SUCCESS)
        return std::nullopt;
    texto.resize(bytes / sizeof(wchar_t));
    // The size includes the terminator: "docs" takes 10 bytes, so 5 characters, and is cut to 4.
    while (!texto.empty() && texto.back() == L'\0')
        texto.pop_back();
    return texto;
}

bool RegistroDeWindows::escribir(const std::wstring &clave, const std::wstring &nombre, const std::wstring &valor)
{
    // REG_SZ data is stored with its terminator, hence the + 1.
    const DWORD bytes = DWORD((valor.size() + 1) * sizeof(wchar_t));
    return RegSetKeyValueW(HKEY_CURRENT_USER, clave.c_str(), nombre.empty() ? nullptr : nombre.c_str(), REG_SZ,
                           valor.c_str(), bytes)
        == ERROR_SUCCESS;
}

} // namespace anfitrion
