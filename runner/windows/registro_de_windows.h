#pragma once

#include "registro_del_esquema.h"

namespace anfitrion {

// The person's own part of the Windows registry (HKEY_CURRENT_USER).
class RegistroDeWindows : public Registro
{
public:
    std::optional<std::wstring> leer(const std::wstring &clave, const std::wstring &nombre) const override;
    bool escribir(const std::wstring &clave, const std::wstring &nombre, const std::wstring &valor) override;
};

} // namespace anfitrion
