/*
 * Keeps each value in a file of its own inside one folder and holds nothing in memory but the
 * folder's path, so processes given the same folder see each other's changes. Each operation works
 * out the path, yields once to the event loop and then does its file work in one go. A missing key
 * is a normal result, while a failed file operation throws ErrorAlmacen to whoever awaits the
 * task.
 */
#include "almacen_en_carpeta.h"

#include "entrada/error_almacen.h"

#include <QCoro/QCoroTimer>
#include <QDir>
#include <QFile>
#include <QSaveFile>

using namespace std::chrono_literals;

AlmacenEnCarpeta::AlmacenEnCarpeta(QString carpeta) : m_carpeta(std::move(carpeta))
{
    QDir().mkpath(m_carpeta);
}

QString AlmacenEnCarpeta::archivo(const QString &clave) const
{
    // Hex keeps any key valid as a file name, with no separators in it: "a/b" becomes "612f62".
    return QDir(m_carpeta).filePath(QString::fromLatin1(clave.toUtf8().toHex()));
}

QCoro::Task<std::optional<QString>> AlmacenEnCarpeta::leer(QString clave)
{
    const QString ruta = archivo(clave);
    // Even with no delay this suspends, so callers get their result in a later turn of the event
    // loop, which must be running.
    co_await QCoro::sleepFor(0ms);
    QFile guardado(ruta);
    if (!guardado.exists())
        co_return std::nullopt;
    if (!guardado.open(QIODevice::ReadOnly))
        throw ErrorAlmacen(clave, guardado.errorString());
    co_return QString::fromUtf8(guardado.readAll());
}

QCoro::Task<> AlmacenEnCarpeta::escribir(QString clave, QString valor)
{
    const QString ruta = archivo(clave);
    co_await QCoro::sleepFor(0ms);
    // Writes go to a temporary file that replaces the old one only on commit, so a failure leaves
    // the earlier value in place.
    QSaveFile nuevo(ruta);
    if (!nuevo.open(QIODevice::WriteOnly) || nuevo.write(valor.toUtf8()) < 0 || !nuevo.commit())
        throw ErrorAlmacen(clave, nuevo.errorString());
}

QCoro::Task<> AlmacenEnCarpeta::borrar(QString clave)
{
    const QString ruta = archivo(clave);
    co_await QCoro::sleepFor(0ms);
    // Deleting a key that is not stored counts as success.
    if (QFile::exists(ruta) && !QFile::remove(ruta))
        throw ErrorAlmacen(clave, QStringLiteral("no se pudo borrar"));
}
