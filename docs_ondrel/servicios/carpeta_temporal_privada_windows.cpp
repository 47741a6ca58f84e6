// Windows: "temp" in the app's folder of the user's local application data, with an access list
// for this user alone.

#include "carpeta_temporal_privada.h"

#include "windows/carpeta_privada_windows.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <stdexcept>

CarpetaTemporalPrivada::CarpetaTemporalPrivada()
    : CarpetaTemporalPrivada(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                             + QStringLiteral("/temp"))
{
}

CarpetaTemporalPrivada::CarpetaTemporalPrivada(QString carpeta)
    : m_carpeta(std::move(carpeta))
{
}

QString CarpetaTemporalPrivada::ruta()
{
    // The app's folder above it belongs to the user already; only the last one is made private.
    QDir().mkpath(QFileInfo(m_carpeta).absolutePath());
    const std::string error = asegurarCarpetaPrivada(QDir::toNativeSeparators(m_carpeta).toStdWString());
    if (!error.empty())
        throw std::runtime_error(QStringLiteral("carpeta temporal %1: %2")
                                     .arg(m_carpeta, QString::fromStdString(error))
                                     .toStdString());
    return m_carpeta;
}
