#pragma once

#include "docs_servicios_export.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <map>
#include <mutex>
#include <optional>

// One account's thumbnails kept on disk, one file per picture, so that a folder seen before draws
// from disk, also after a restart and while the NAS cannot be reached. A picture is found by the
// NAS, the file's path, its modification time and size and the side asked for, so a changed file
// never finds its old picture. Pictures are written whole under a temporary name and then renamed,
// so a crash leaves no half picture; past `limite` bytes the least recently used go first. Safe to
// use from several threads at once.
class DOCS_SERVICIOS_EXPORT CacheDeMiniaturas
{
public:
    static constexpr qint64 limitePorDefecto = 500LL * 1024 * 1024;

    struct Clave
    {
        QString nas;
        QString ruta;
        std::optional<qint64> modificadoMs;
        qint64 tamano = 0;
        int lado = 0;
    };

    // Makes the folder when it is missing.
    explicit CacheDeMiniaturas(QString carpeta, qint64 limite = limitePorDefecto);

    // The folder of an account's thumbnails, in the platform's cache location.
    static QString carpetaDeCuenta(const QString &cuenta);
    // Deletes that folder with every picture in it (the account signed out or was removed).
    static void borrarDeCuenta(const QString &cuenta);

    // The file name of a picture: the same for the same key, different when any part differs.
    static QString nombreDe(const Clave &clave);

    const QString &carpeta() const { return m_carpeta; }
    // The picture's file when it is stored, which then counts as just used; none otherwise.
    std::optional<QString> buscar(const Clave &clave);
    // Stores the picture and gives its file, evicting the least recently used past the limit;
    // none when it could not be written (the folder is gone, the disk is full).
    std::optional<QString> guardar(const Clave &clave, const QByteArray &bytes);
    // Drops a stored picture that turned out unreadable.
    void quitar(const Clave &clave);
    // Bytes stored now.
    qint64 ocupado();

private:
    struct Registro
    {
        qint64 bytes = 0;
        qint64 uso = 0;
    };

    void leerCarpetaSiFalta();
    void anotar(const QString &nombre, qint64 bytes, qint64 uso);
    void olvidar(const QString &nombre);
    void desalojar();

    const QString m_carpeta;
    const qint64 m_limite;
    const QDateTime m_creada;
    std::mutex m_mutex;
    bool m_leida = false;
    qint64 m_ocupado = 0;
    qint64 m_reloj = 0; // order of use; larger is more recent
    QHash<QString, Registro> m_registros;
    std::map<qint64, QString> m_porUso;
};
