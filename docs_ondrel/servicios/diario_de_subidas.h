#pragma once

#include "docs_servicios_export.h"

#include <QList>
#include <QString>
#include <optional>

// What stays on disk of the uploads of one account that have not finished, so that a later run
// can show them and continue them from the server's count. One small JSON file per account in the
// app's data folder; it holds paths, sizes and upload ids, never a token.
// Changes reach the disk on a thread of their own, in the order they were made, so a synced write
// never holds up the upload it records; reads, and the journal's end, wait for them.
class DOCS_SERVICIOS_EXPORT DiarioDeSubidas
{
public:
    struct Apunte
    {
        QString archivo;     // the local path
        qint64 total = 0;    // the file's size when the upload began
        qint64 modificado = 0; // the file's last change then, ms since the epoch (UTC)
        QString carpeta;     // the destination folder
        QString nombre;      // the name on the NAS
        QString id;          // the upload's id
        qint64 recibido = 0; // the bytes the server held at the last answer

        bool operator==(const Apunte &) const = default;
    };

    // No journal (nothing is kept) when `cuenta` is empty.
    explicit DiarioDeSubidas(const QString &cuenta);
    ~DiarioDeSubidas();
    DiarioDeSubidas(const DiarioDeSubidas &) = delete;
    DiarioDeSubidas &operator=(const DiarioDeSubidas &) = delete;

    bool activo() const { return !m_ruta.isEmpty(); }
    const QString &ruta() const { return m_ruta; }

    // Unreadable or damaged journals read as empty.
    QList<Apunte> leer() const;
    // Adds the upload or replaces the entry with its id.
    void guardar(const Apunte &apunte);
    void quitar(const QString &id);
    // The entry of an upload of `archivo` as `nombre` into `carpeta`, whatever the file is now.
    std::optional<Apunte> buscar(const QString &archivo, const QString &carpeta, const QString &nombre) const;

private:

    QString m_ruta;
};
