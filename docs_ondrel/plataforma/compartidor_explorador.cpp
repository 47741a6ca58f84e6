/*
 * Hands the copies to the Windows shell as item lists, one for the folder and one for each file in
 * it, which `SHOpenFolderAndSelectItems` turns into a window with a selection. A folder that
 * cannot be shown throws and ends the loop, so those after it in path order are not opened.
 */
#include "docs_ondrel/plataforma/compartidor_explorador.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>

#include <memory>
#include <stdexcept>
#include <vector>

#include <windows.h>
#include <shlobj.h>

namespace {

// An item list of the shell for a path, freed with the object.
struct Elemento
{
    // The shell expects backslashes. `lista` is null when no list could be made for the path, so
    // users of it check first.
    explicit Elemento(const QString &ruta)
        : lista(::ILCreateFromPathW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(ruta).utf16())))
    {
    }
    ~Elemento() { ::ILFree(lista); }
    // A copy would free the same list twice.
    Elemento(const Elemento &) = delete;
    Elemento &operator=(const Elemento &) = delete;

    PIDLIST_ABSOLUTE lista;
};

} // namespace

QCoro::Task<void> CompartidorExplorador::compartir(QList<ArchivoCompartido> archivos, QRectF)
{
    // One Explorer window per folder, with that folder's copies selected.
    QMap<QString, QStringList> porCarpeta;
    for (const ArchivoCompartido &archivo : archivos)
        porCarpeta[QFileInfo(archivo.ruta).absolutePath()].append(archivo.ruta);
    for (auto it = porCarpeta.cbegin(); it != porCarpeta.cend(); ++it) {
        const Elemento carpeta(it.key());
        // `hijos` points into the lists held here, so these must live until the shell call is
        // done.
        std::vector<std::unique_ptr<Elemento>> elementos;
        std::vector<PCUITEMID_CHILD> hijos;
        for (const QString &ruta : it.value()) {
            elementos.push_back(std::make_unique<Elemento>(ruta));
            // A file without a list is left out; the call fails only when none remains, the folder
            // has no list or the shell reports an error.
            if (elementos.back()->lista)
                hijos.push_back(::ILFindLastID(elementos.back()->lista));
        }
        if (!carpeta.lista || hijos.empty()
            || FAILED(::SHOpenFolderAndSelectItems(carpeta.lista, UINT(hijos.size()), hijos.data(), 0)))
            throw std::runtime_error("Explorer did not open " + QDir::toNativeSeparators(it.key()).toStdString());
    }
    co_return;
}
