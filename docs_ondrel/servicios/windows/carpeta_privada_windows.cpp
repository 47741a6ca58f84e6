/*
 * Creates a folder, or takes the one already there, and narrows its access to one user. The checks
 * come first: the path must be a real folder and its owner the process's user. The new access list
 * is built and set after them, so a refusal leaves the existing permissions untouched.
 */
#include "carpeta_privada_windows.h"

#include <windows.h>

#include <aclapi.h>

#include <memory>
#include <vector>

namespace {

// The default argument is evaluated at the call, so the error code is read before the text is
// built; functions that return their code pass it explicitly.
std::string fallo(const char *que, DWORD codigo = ::GetLastError())
{
    return std::string(que) + " (error " + std::to_string(codigo) + ")";
}

struct LiberarLocal
{
    void operator()(void *memoria) const { ::LocalFree(memoria); }
};

// The user of this process as a SID, held in `memoria`.
PSID usuarioDelProceso(std::vector<unsigned char> &memoria)
{
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token))
        return nullptr;
    // The first call only asks for the size, because a SID varies in length; the second fills the
    // buffer.
    DWORD largo = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &largo);
    memoria.resize(largo);
    const bool leido = largo > 0 && ::GetTokenInformation(token, TokenUser, memoria.data(), largo, &largo);
    ::CloseHandle(token);
    // The SID points into `memoria`, so the caller must keep that buffer alive and unresized while
    // using it.
    return leido ? reinterpret_cast<TOKEN_USER *>(memoria.data())->User.Sid : nullptr;
}

} // namespace

std::string asegurarCarpetaPrivada(const std::wstring &ruta)
{
    if (!::CreateDirectoryW(ruta.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS)
        return fallo("CreateDirectoryW");
    const DWORD atributos = ::GetFileAttributesW(ruta.c_str());
    if (atributos == INVALID_FILE_ATTRIBUTES)
        return fallo("GetFileAttributesW");
    // A junction carries the directory bit too, so the reparse bit has to be tested as well.
    if (!(atributos & FILE_ATTRIBUTE_DIRECTORY) || (atributos & FILE_ATTRIBUTE_REPARSE_POINT))
        return "no es una carpeta propia";

    std::vector<unsigned char> memoria;
    PSID usuario = usuarioDelProceso(memoria);
    if (!usuario)
        return fallo("GetTokenInformation");

    PSID dueno = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    DWORD codigo = ::GetNamedSecurityInfoW(ruta.c_str(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &dueno,
                                           nullptr, nullptr, nullptr, &descriptor);
    if (codigo != ERROR_SUCCESS)
        return fallo("GetNamedSecurityInfoW", codigo);
    // `dueno` points inside the descriptor, which therefore stays allocated until the function
    // ends.
    const std::unique_ptr<void, LiberarLocal> liberarDescriptor(descriptor);
    if (!dueno || !::EqualSid(dueno, usuario))
        return "no es una carpeta propia";

    EXPLICIT_ACCESS_W acceso{};
    acceso.grfAccessPermissions = GENERIC_ALL;
    acceso.grfAccessMode = SET_ACCESS;
    acceso.grfInheritance = SUB_CONTAINERS_AND_OBJECTS_INHERIT;
    acceso.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    acceso.Trustee.TrusteeType = TRUSTEE_IS_USER;
    acceso.Trustee.ptstrName = static_cast<LPWSTR>(usuario);
    PACL lista = nullptr;
    // With no old list to merge, the result holds this one entry.
    codigo = ::SetEntriesInAclW(1, &acceso, nullptr, &lista);
    if (codigo != ERROR_SUCCESS)
        return fallo("SetEntriesInAclW", codigo);
    const std::unique_ptr<void, LiberarLocal> liberarLista(lista);
    // The protected flag cuts off the parent's entries; without it they would be inherited beside
    // ours.
    codigo = ::SetNamedSecurityInfoW(const_cast<LPWSTR>(ruta.c_str()), SE_FILE_OBJECT,
                                     DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, nullptr,
                                     nullptr, lista, nullptr);
    if (codigo != ERROR_SUCCESS)
        return fallo("SetNamedSecurityInfoW", codigo);
    return {};
}
