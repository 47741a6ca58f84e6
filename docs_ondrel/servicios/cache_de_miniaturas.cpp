#include "docs_ondrel/servicios/cache_de_miniaturas.h"

#include "docs_ondrel/servicios/registro_servicios.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>
#include <algorithm>
#include <filesystem>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A picture being written; a name that ends so was cut short by a crash and is deleted.
constexpr auto parte = ".parte"_L1;

std::filesystem::path rutaDe(const QString &archivo)
{
    return std::filesystem::path(QFile::encodeName(archivo).toStdString());
}

} // namespace

CacheDeMiniaturas::CacheDeMiniaturas(QString carpeta, qint64 limite)
    : m_carpeta(std::move(carpeta))
    , m_limite(limite)
    , m_creada(QDateTime::currentDateTimeUtc())
{
    QDir().mkpath(m_carpeta);
}

QString CacheDeMiniaturas::carpetaDeCuenta(const QString &cuenta)
{
    // The account's key may be an address: the folder is named by its digest.
    const QByteArray resumen = QCryptographicHash::hash(cuenta.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/Ondrel/Docs/miniaturas/"_L1
           + QString::fromLatin1(resumen);
}

void CacheDeMiniaturas::borrarDeCuenta(const QString &cuenta)
{
    QDir carpeta(carpetaDeCuenta(cuenta));
    if (carpeta.exists() && !carpeta.removeRecursively())
        qCDebug(registroServicios) << "Docs: no se pudo borrar" << carpeta.path();
}

QString CacheDeMiniaturas::nombreDe(const Clave &clave)
{
    QCryptographicHash resumen(QCryptographicHash::Sha256);
    const QByteArray modificado = clave.modificadoMs ? QByteArray::number(*clave.modificadoMs) : "-"_ba;
    for (const QByteArray &trozo : {clave.nas.toUtf8(), clave.ruta.toUtf8(), modificado,
                                    QByteArray::number(clave.tamano), QByteArray::number(clave.lado)}) {
        // Each part with its length, so that no two keys run into the same text.
        resumen.addData(QByteArray::number(trozo.size()) + ':');
        resumen.addData(trozo);
    }
    return QString::fromLatin1(resumen.result().toHex());
}

std::optional<QString> CacheDeMiniaturas::buscar(const Clave &clave)
{
    const QString nombre = nombreDe(clave);
    const QString archivo = m_carpeta + u'/' + nombre;
    {
        std::lock_guard cerrojo(m_mutex);
        if (m_leida && !m_registros.contains(nombre))
            return std::nullopt;
    }
    // Touching the file keeps its place in the order of use across restarts, and fails when
    // there is no such file.
    std::error_code error;
    std::filesystem::last_write_time(rutaDe(archivo), std::filesystem::file_time_type::clock::now(), error);
    if (error)
        return std::nullopt;
    std::lock_guard cerrojo(m_mutex);
    if (const auto it = m_registros.find(nombre); it != m_registros.end())
        anotar(nombre, it->bytes, ++m_reloj);
    return archivo;
}

std::optional<QString> CacheDeMiniaturas::guardar(const Clave &clave, const QByteArray &bytes)
{
    const QString nombre = nombreDe(clave);
    const QString archivo = m_carpeta + u'/' + nombre;
    const QString temporal = archivo + u'.' + QUuid::createUuid().toString(QUuid::Id128).left(8) + parte;
    {
        QFile salida(temporal);
        // No folder is made here: once the account's folder is deleted, nothing goes back into it.
        if (!salida.open(QIODevice::WriteOnly) || salida.write(bytes) != bytes.size() || !salida.flush()) {
            salida.remove();
            return std::nullopt;
        }
    }
    std::error_code error;
    std::filesystem::rename(rutaDe(temporal), rutaDe(archivo), error);
    if (error) {
        QFile::remove(temporal);
        // Another writer of the same picture got there first (where renaming does not replace).
        if (!QFileInfo::exists(archivo))
            return std::nullopt;
    }
    leerCarpetaSiFalta();
    std::lock_guard cerrojo(m_mutex);
    anotar(nombre, bytes.size(), ++m_reloj);
    desalojar();
    if (!m_registros.contains(nombre))
        return std::nullopt; // larger than the whole limit
    return archivo;
}

void CacheDeMiniaturas::quitar(const Clave &clave)
{
    const QString nombre = nombreDe(clave);
    QFile::remove(m_carpeta + u'/' + nombre);
    std::lock_guard cerrojo(m_mutex);
    olvidar(nombre);
}

qint64 CacheDeMiniaturas::ocupado()
{
    leerCarpetaSiFalta();
    std::lock_guard cerrojo(m_mutex);
    return m_ocupado;
}

void CacheDeMiniaturas::leerCarpetaSiFalta()
{
    {
        std::lock_guard cerrojo(m_mutex);
        if (m_leida)
            return;
    }
    // The folder is read without the lock, so that nobody looking a picture up waits for it.
    struct Hallado
    {
        QString nombre;
        qint64 bytes;
        QDateTime uso;
    };
    std::vector<Hallado> hallados;
    QDirIterator it(m_carpeta, QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (!info.fileName().endsWith(parte))
            hallados.push_back({info.fileName(), info.size(), info.lastModified()});
        else if (info.lastModified() < m_creada.addSecs(-60))
            QFile::remove(info.filePath()); // left by a crash; a younger one may be another cache's write
    }
    std::sort(hallados.begin(), hallados.end(), [](const Hallado &a, const Hallado &b) { return a.uso < b.uso; });
    std::lock_guard cerrojo(m_mutex);
    if (m_leida)
        return;
    m_leida = true;
    // Pictures used while the folder was read are the most recent already.
    const QHash<QString, Registro> usados = m_registros;
    qint64 antiguo = -qint64(hallados.size());
    for (const Hallado &h : hallados) {
        if (!usados.contains(h.nombre))
            anotar(h.nombre, h.bytes, antiguo);
        ++antiguo;
    }
}

void CacheDeMiniaturas::anotar(const QString &nombre, qint64 bytes, qint64 uso)
{
    olvidar(nombre);
    m_registros.insert(nombre, {bytes, uso});
    m_porUso.emplace(uso, nombre);
    m_ocupado += bytes;
}

void CacheDeMiniaturas::olvidar(const QString &nombre)
{
    const auto it = m_registros.constFind(nombre);
    if (it == m_registros.cend())
        return;
    m_porUso.erase(it->uso);
    m_ocupado -= it->bytes;
    m_registros.erase(it);
}

void CacheDeMiniaturas::desalojar()
{
    while (m_ocupado > m_limite && !m_porUso.empty()) {
        const QString nombre = m_porUso.begin()->second;
        QFile::remove(m_carpeta + u'/' + nombre);
        olvidar(nombre);
    }
}
