/*
 * Maps NAS paths onto a directory tree on disk and does the file work on it: measuring, copying
 * and checking containment. Checks run in two steps, first on the path as written and then on the
 * canonical path after links are resolved, since a link can lead elsewhere without the text
 * showing it. Measuring and copying skip symbolic links.
 */
#include "servidor_prueba/volumen.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace prueba {

namespace {
// The added slash keeps siblings apart: /nas/fotos2 starts with /nas/fotos but is not below it.
bool debajoDe(const QString &ruta, const QString &base)
{
    return ruta == base || ruta.startsWith(base + QLatin1Char('/'));
}
} // namespace

// The other three paths are built from m_raiz, so it must stay declared before them.
Volumen::Volumen(const QString &raiz)
    : m_raiz(QDir::cleanPath(QDir(raiz).absolutePath()))
    , m_nas(m_raiz + QStringLiteral("/nas"))
    , m_papelera(m_raiz + QStringLiteral("/papelera"))
    , m_subidas(m_raiz + QStringLiteral("/subidas"))
{
}

bool Volumen::preparar() const
{
    return QDir().mkpath(m_nas) && QDir().mkpath(m_papelera) && QDir().mkpath(m_subidas);
}

QString Volumen::enDisco(const RutaNas &ruta) const
{
    return ruta.esRaiz() ? m_nas : m_nas + ruta.texto();
}

bool Volumen::existe(const RutaNas &ruta) const
{
    return QFileInfo::exists(enDisco(ruta));
}

bool Volumen::esCarpeta(const RutaNas &ruta) const
{
    return QFileInfo(enDisco(ruta)).isDir();
}

bool Volumen::adentro(const RutaNas &lugar, const RutaNas &ruta) const
{
    // This also lets the loops below end: climbing with padre reaches lugar only if ruta lies
    // within it.
    if (!ruta.dentroDe(lugar))
        return false;
    const QString base = QFileInfo(enDisco(lugar)).canonicalFilePath();
    if (base.isEmpty() || !debajoDe(base, QFileInfo(m_nas).canonicalFilePath()))
        return false;
    // A linked folder is never gone through, wherever it points: out of the served tree, or back
    // into it, where a link to a folder above itself would make the tree endless.
    for (RutaNas paso = ruta; paso != lugar; paso = paso.padre()) {
        const QFileInfo info(enDisco(paso));
        if (info.isSymLink() && info.isDir())
            return false;
    }
    RutaNas paso = ruta;
    // Stops at a dangling link as well as at an existing entry; the link then has no canonical
    // path and the check fails.
    while (!QFileInfo(enDisco(paso)).exists() && !QFileInfo(enDisco(paso)).isSymLink()) {
        if (paso == lugar)
            return false;
        paso = paso.padre();
    }
    const QString real = QFileInfo(enDisco(paso)).canonicalFilePath();
    return !real.isEmpty() && debajoDe(real, base);
}

bool Volumen::enlaceAfuera(const QString &rutaEnDisco, const RutaNas &lugar) const
{
    const QFileInfo info(rutaEnDisco);
    if (!info.isSymLink())
        return false;
    if (info.isDir())
        return true; // linked folders are not followed (see adentro)
    const QString real = info.canonicalFilePath();
    const QString base = QFileInfo(enDisco(lugar)).canonicalFilePath();
    return real.isEmpty() || base.isEmpty() || !debajoDe(real, base);
}

qint64 Volumen::libre() const
{
    return QStorageInfo(m_raiz).bytesAvailable();
}

// The recycle bin is not counted.
qint64 Volumen::ocupado() const
{
    return tamanoDe(m_nas) + tamanoDe(m_subidas);
}

// Links count as 0, both as the starting path and inside a folder, so a total never includes bytes
// stored elsewhere.
qint64 Volumen::tamanoDe(const QString &rutaEnDisco)
{
    const QFileInfo info(rutaEnDisco);
    if (info.isSymLink())
        return 0;
    if (!info.isDir())
        return info.size();
    qint64 total = 0;
    QDirIterator it(rutaEnDisco, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

// A skipped link counts as success. The target must not exist yet, because both QFile::copy and
// mkdir fail on an existing one. After a failure, whatever was already copied stays in place.
bool Volumen::copiar(const QString &de, const QString &a)
{
    const QFileInfo info(de);
    if (info.isSymLink())
        return true; // links are not followed: a copy never reaches outside its folder
    if (!info.isDir())
        return QFile::copy(de, a);
    if (!QDir().mkdir(a))
        return false;
    const QDir carpeta(de);
    const auto hijos = carpeta.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &hijo : hijos) {
        if (!copiar(carpeta.filePath(hijo), a + QLatin1Char('/') + hijo))
            return false;
    }
    return true;
}

} // namespace prueba
