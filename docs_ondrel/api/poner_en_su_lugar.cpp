/*
 * Renames one path over another and turns a failure into an exception with the system's message.
 */
#include "docs_ondrel/api/poner_en_su_lugar.h"

#include <QFile>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace {

std::filesystem::path rutaDelSistema(const QString &ruta)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(ruta.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(ruta).toStdString());
#endif
}

} // namespace

void ponerEnSuLugar(const QString &parcial, const QString &destino)
{
    std::error_code error;
    // On POSIX a rename cannot cross file systems, so there both paths must be on the same one.
    std::filesystem::rename(rutaDelSistema(parcial), rutaDelSistema(destino), error);
    if (error)
        throw std::runtime_error("no se pudo poner el archivo en su lugar: " + error.message());
}
