/*
 * Decides whether the "docs" scheme needs writing, and writes it. The registered command is
 * compared with the one built for this program; if they differ, the program it names tells a moved
 * copy from a foreign one. Access goes through the Registro it is given.
 */
#include "registro_del_esquema.h"

#include <algorithm>
#include <cwctype>

namespace anfitrion {

namespace {

// Kept in lower case because it is compared with a lowered file name.
const std::wstring nombreDelPrograma = L"docs.exe";

std::wstring enMinusculas(std::wstring texto)
{
    std::transform(texto.begin(), texto.end(), texto.begin(), [](wchar_t c) { return wchar_t(std::towlower(c)); });
    return texto;
}

// The last part of a Windows path.
std::wstring nombreDeArchivo(const std::wstring &ruta)
{
    const std::size_t barra = ruta.find_last_of(L"\\/");
    return barra == std::wstring::npos ? ruta : ruta.substr(barra + 1);
}

} // namespace

std::wstring ordenDeApertura(const std::wstring &programa)
{
    return L"\"" + programa + L"\" \"%1\"";
}

std::wstring programaDeLaOrden(const std::wstring &orden)
{
    const std::size_t inicio = orden.find_first_not_of(L" \t");
    if (inicio == std::wstring::npos)
        return {};
    if (orden[inicio] == L'"') {
        // For `"C:\a b\x.exe" "%1"` the quotes are at 0 and 13, giving the 12 characters between
        // them; without a closing quote the rest is taken.
        const std::size_t fin = orden.find(L'"', inicio + 1);
        return orden.substr(inicio + 1, fin == std::wstring::npos ? std::wstring::npos : fin - inicio - 1);
    }
    const std::size_t fin = orden.find_first_of(L" \t", inicio);
    return orden.substr(inicio, fin == std::wstring::npos ? std::wstring::npos : fin - inicio);
}

Esquema registrarEsquema(Registro &registro, const std::wstring &programa)
{
    const std::wstring nuestra = ordenDeApertura(programa);
    const std::optional<std::wstring> orden = registro.leer(claveDeLaOrden, L"");
    const bool conProtocolo = registro.leer(claveDelEsquema, L"URL Protocol").has_value();
    if (orden && enMinusculas(*orden) == enMinusculas(nuestra) && conProtocolo)
        return Esquema::yaEstaba;
    // `"D:\Old\Docs.exe" "%1"` yields docs.exe and is overwritten below, while other.exe stops
    // here. An empty command counts as missing.
    if (orden && !programaDeLaOrden(*orden).empty()
        && enMinusculas(nombreDeArchivo(programaDeLaOrden(*orden))) != nombreDelPrograma)
        return Esquema::deOtroPrograma;
    // The first failed write skips the rest; the command goes last, so it is not set unless the
    // scheme's own values were.
    const bool escrito = registro.escribir(claveDelEsquema, L"", L"URL:Docs")
        && registro.escribir(claveDelEsquema, L"URL Protocol", L"")
        && registro.escribir(claveDeLaOrden, L"", nuestra);
    return escrito ? Esquema::escrito : Esquema::noSePudo;
}

} // namespace anfitrion
