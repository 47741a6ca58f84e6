/*
 * Keeps the processes of one account from renewing its tokens at the same time, using a lock file
 * named after the account's storage key. A caller gets the path from archivoPara, awaits tomar
 * before renewing and calls soltar afterwards. The wait polls the file with a coroutine timer
 * between tries, and failing to get the lock is reported as a missing connection.
 */
#include "entrada/candado_de_renovacion.h"

#include "entrada/registro_entrada.h"
#include "red/error_nas.h"

#include <QCoro/QCoroTimer>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

using namespace std::chrono_literals;

CandadoDeRenovacion::CandadoDeRenovacion(QString archivo)
    : m_archivo(std::make_unique<QLockFile>(archivo))
{
    // Only a holder that is gone frees the lock: a renewal may wait long on a slow network.
    m_archivo->setStaleLockTime(0);
}

CandadoDeRenovacion::~CandadoDeRenovacion() = default;

QString CandadoDeRenovacion::archivoPara(const QString &claveRenovacion)
{
    // The app and docs-cli both run as organisation "Ondrel", application "Docs".
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Equal keys give equal names in every process, and the 16 hex digits fit any file system
    // whatever characters the key holds.
    const QByteArray nombre = QCryptographicHash::hash(claveRenovacion.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QDir(carpeta).filePath(QStringLiteral("renovacion-%1.lock").arg(QString::fromLatin1(nombre)));
}

QCoro::Task<void> CandadoDeRenovacion::tomar(std::chrono::milliseconds plazo)
{
    const QString archivo = m_archivo->fileName();
    // QLockFile does not create missing folders, so without this the first tryLock would fail.
    if (!QDir().mkpath(QFileInfo(archivo).absolutePath())) {
        qCWarning(registroEntrada) << "Docs: no se pudo crear la carpeta del candado" << archivo;
        throw ErrorNas::sinConexion();
    }
    const QDeadlineTimer limite(plazo);
    const std::chrono::milliseconds pausa = 20ms;
    // The deadline is checked after a failed try, so a `plazo` of zero still makes one attempt.
    while (!m_archivo->tryLock(0)) {
        if (m_archivo->error() == QLockFile::PermissionError || m_archivo->error() == QLockFile::UnknownError) {
            qCWarning(registroEntrada) << "Docs: no se pudo usar el candado" << archivo;
            throw ErrorNas::sinConexion();
        }
        if (limite.hasExpired())
            throw ErrorNas::sinConexion();
        co_await QCoro::sleepFor(pausa);
    }
}

void CandadoDeRenovacion::soltar()
{
    if (m_archivo->isLocked())
        m_archivo->unlock();
}
