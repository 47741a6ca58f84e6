#include "una_sola_copia.h"

#include "al_frente/al_frente.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QThread>

Q_LOGGING_CATEGORY(registroCopia, "docs.anfitrion", QtWarningMsg)

namespace {

const QByteArray orden = QByteArrayLiteral("frente");
// Comes before the order when a later copy carries a callback address.
const QByteArray ordenDeVuelta = QByteArrayLiteral("vuelta");
const QString esquema = QStringLiteral("docs");

} // namespace

UnaSolaCopia::UnaSolaCopia(QString carpeta, QString canal, std::shared_ptr<AlFrente> alFrente, QObject *parent)
    : QObject(parent)
    , m_canal(std::move(canal))
    , m_candado(carpeta + QStringLiteral("/docs.lock"))
    , m_alFrente(std::move(alFrente))
{
    QDir().mkpath(carpeta);
    // A lock left by a copy that died is taken over: QLockFile checks whether its process lives.
    m_candado.setStaleLockTime(0);
    m_servidor.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_servidor, &QLocalServer::newConnection, this, &UnaSolaCopia::atender);
}

UnaSolaCopia::~UnaSolaCopia() = default;

QString UnaSolaCopia::carpetaDeEstaPersona()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString UnaSolaCopia::canalDeEstaPersona()
{
#ifdef Q_OS_WIN
    // A pipe name is seen by every session; the person's name keeps each person's copy apart, and
    // the pipe's access list keeps the others out.
    return QStringLiteral("ondrel-docs-") + qEnvironmentVariable("USERNAME");
#else
    // The person's runtime folder, which only they can enter.
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/ondrel-docs");
#endif
}

bool UnaSolaCopia::esLaPrimera()
{
    if (!m_candado.tryLock(0))
        return false;
    // A channel left behind by a copy that died is ours now.
    QLocalServer::removeServer(m_canal);
    if (!m_servidor.listen(m_canal))
        qCWarning(registroCopia) << "later starts cannot reach this one:" << m_servidor.errorString();
    return true;
}

QUrl UnaSolaCopia::vueltaEntre(const QStringList &argumentos)
{
    for (const QString &argumento : argumentos) {
        const QUrl direccion(argumento, QUrl::StrictMode);
        if (direccion.isValid() && direccion.scheme().compare(esquema, Qt::CaseInsensitive) == 0)
            return direccion;
    }
    return {};
}

bool UnaSolaCopia::llamarALaPrimera(std::chrono::milliseconds espera, const QUrl &vuelta)
{
    const QDeadlineTimer limite(espera);
    QLocalSocket conexion;
    // The first copy may hold the lock and not listen yet.
    for (;;) {
        conexion.connectToServer(m_canal);
        if (conexion.waitForConnected(int(limite.remainingTime())))
            break;
        if (limite.hasExpired())
            return false;
        QThread::msleep(50);
    }
    QByteArray proceso;
    while (!conexion.canReadLine()) {
        if (limite.hasExpired() || !conexion.waitForReadyRead(int(limite.remainingTime())))
            return false;
    }
    proceso = conexion.readLine(64).trimmed();
    bool esNumero = false;
    const qint64 pid = proceso.toLongLong(&esNumero);
    if (!esNumero)
        return false;
    const QByteArray permiso = m_alFrente->ceder(pid);
    if (!vuelta.isEmpty())
        conexion.write(ordenDeVuelta + ' ' + vuelta.toEncoded() + '\n');
    conexion.write(orden + ' ' + permiso + '\n');
    if (!conexion.waitForBytesWritten(int(limite.remainingTime())))
        return false;
    // The first copy closes the channel once it has read the call.
    conexion.waitForDisconnected(int(limite.remainingTime()));
    return true;
}

void UnaSolaCopia::atender()
{
    while (QLocalSocket *conexion = m_servidor.nextPendingConnection()) {
        connect(conexion, &QLocalSocket::disconnected, conexion, &QObject::deleteLater);
        connect(conexion, &QLocalSocket::readyRead, this, [this, conexion] { leer(conexion); });
        conexion->write(QByteArray::number(QCoreApplication::applicationPid()) + '\n');
    }
}

void UnaSolaCopia::leer(QLocalSocket *conexion)
{
    while (conexion->canReadLine()) {
        const QByteArray linea = conexion->readLine(largoMaximo).trimmed();
        const qsizetype espacio = linea.indexOf(' ');
        const QByteArray palabra = espacio < 0 ? linea : linea.left(espacio);
        const QByteArray resto = espacio < 0 ? QByteArray() : linea.mid(espacio + 1).trimmed();
        if (palabra == ordenDeVuelta && !conexion->property("vuelta").isValid()) {
            conexion->setProperty("vuelta", QUrl::fromEncoded(resto, QUrl::StrictMode));
            continue;
        }
        conexion->disconnectFromServer();
        if (palabra != orden)
            return;
        const QUrl direccion = conexion->property("vuelta").toUrl();
        if (direccion.isValid() && direccion.scheme().compare(esquema, Qt::CaseInsensitive) == 0)
            Q_EMIT vuelta(direccion);
        m_alFrente->traer(m_ventana, resto);
        Q_EMIT llamada();
        return;
    }
    if (conexion->bytesAvailable() > largoMaximo)
        conexion->disconnectFromServer();
}
