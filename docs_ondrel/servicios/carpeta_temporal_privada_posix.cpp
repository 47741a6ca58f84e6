// POSIX: a folder of mode 0700 in the system's temporary folder, refused when it is a link or
// belongs to another user.

#include "carpeta_temporal_privada.h"

#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void fallar(const QString &carpeta, const char *que)
{
    throw std::runtime_error(QStringLiteral("carpeta temporal %1: %2")
                                 .arg(carpeta, QString::fromLocal8Bit(que))
                                 .toStdString());
}

} // namespace

// With user id 1000 and /tmp as the temporary folder, the path is /tmp/docs-1000.
CarpetaTemporalPrivada::CarpetaTemporalPrivada()
    : CarpetaTemporalPrivada(QStandardPaths::writableLocation(QStandardPaths::TempLocation)
                             + QStringLiteral("/docs-") + QString::number(::getuid()))
{
}

CarpetaTemporalPrivada::CarpetaTemporalPrivada(QString carpeta)
    : m_carpeta(std::move(carpeta))
{
}

QString CarpetaTemporalPrivada::ruta()
{
    const QByteArray nativa = QFile::encodeName(m_carpeta);
    // An existing entry is accepted for now, as on every call after the first; the checks below
    // decide whether it can be used.
    if (::mkdir(nativa.constData(), 0700) != 0 && errno != EEXIST)
        fallar(m_carpeta, std::strerror(errno));
    struct stat datos {};
    // lstat looks at the entry itself, so a link to a folder fails the S_ISDIR test instead of
    // passing as its target.
    if (::lstat(nativa.constData(), &datos) != 0)
        fallar(m_carpeta, std::strerror(errno));
    if (!S_ISDIR(datos.st_mode) || datos.st_uid != ::getuid())
        fallar(m_carpeta, "no es una carpeta propia");
    // The mask takes in the setuid, setgid and sticky bits too: a folder found as 0755 or 01700 is
    // set back to 0700.
    if ((datos.st_mode & 07777) != 0700 && ::chmod(nativa.constData(), 0700) != 0)
        fallar(m_carpeta, std::strerror(errno));
    return m_carpeta;
}
