#pragma once

// The "docs" scheme on Windows: the system starts `"<Docs.exe>" "<address>"` for a "docs:" address
// when the person's own classes (HKCU\Software\Classes\docs) say so. The installer writes it and
// every start checks it: a copy that was moved writes its own path again; a registration that
// starts another program is left as it is.

#include <optional>
#include <string>

namespace anfitrion {

// String values of the registry under the person's own keys (HKEY_CURRENT_USER). An empty value
// name is the key's default value.
class Registro
{
public:
    virtual ~Registro() = default;
    // The value, or nothing when the key or the value is missing or is not a string.
    virtual std::optional<std::wstring> leer(const std::wstring &clave, const std::wstring &nombre) const = 0;
    // Creates the key when needed; whether the value was written.
    virtual bool escribir(const std::wstring &clave, const std::wstring &nombre, const std::wstring &valor) = 0;
};

enum class Esquema {
    yaEstaba,       // the registration starts this program
    escrito,        // it was missing, incomplete, or started a moved copy of Docs: now it starts this one
    deOtroPrograma, // it starts another program: left alone
    noSePudo,       // the registry refused the writing
};

inline const std::wstring claveDelEsquema = L"Software\\Classes\\docs";
inline const std::wstring claveDeLaOrden = L"Software\\Classes\\docs\\shell\\open\\command";

// The command that opens an address with `programa` (the full path of Docs.exe).
std::wstring ordenDeApertura(const std::wstring &programa);

// The program a command starts: its first argument, quoted or not.
std::wstring programaDeLaOrden(const std::wstring &orden);

// Checks the registration and writes it when it is missing or belongs to a moved copy.
Esquema registrarEsquema(Registro &registro, const std::wstring &programa);

} // namespace anfitrion
