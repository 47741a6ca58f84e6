#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

// What sync does with one name of a folder, from what each side holds under it. Pure rules,
// kept apart so that they can be read, and tested, as a table.
namespace sincronia {

// Which way the files go: from this computer to the NAS, or from the NAS to this computer.
enum class Sentido { subir, bajar };

// One side's entry under a name.
struct Lado
{
    bool existe = false;
    bool carpeta = false;
    qint64 tamano = 0;
    std::optional<qint64> modificadoMs; // last change, ms since the epoch; none when unknown

    static Lado ninguno() { return {}; }
    static Lado archivo(qint64 tamano, std::optional<qint64> modificadoMs) { return {true, false, tamano, modificadoMs}; }
    static Lado carpetaDe() { return {true, true, 0, std::nullopt}; }
};

enum class Accion {
    igual,        // the same on both sides: nothing to do
    enviar,       // the file is missing on the target or differs there: it is sent
    crearCarpeta, // the folder is missing on the target: created, then walked
    recorrer,     // a folder on both sides: walked
    reemplazar,   // a file on one side, a folder on the other, with --delete: the target's goes first
    conflicto,    // the same without --delete: left as it is, and reported
    eliminar,     // only on the target, with --delete: removed (recycle bin, trash)
    sobra,        // only on the target, without --delete: left as it is
};

// `borrar` is --delete.
//
// Whether two files are the same is told by their size and their last change. A copy made on
// this computer takes the NAS's time, so downloads compare the two times (to the second, as the
// NAS gives them; one second either way for disks that keep times in steps of two). The NAS
// cannot take a time from the client: a copy stored there carries the moment it arrived, later
// than the file's own last change. Uploads therefore send a file whose last change is after the
// NAS copy's time, not one that is older. Without a time on either side, the size decides.
Accion decidir(const Lado &origen, const Lado &destino, Sentido sentido, bool borrar);

// Why a name of the source cannot exist as it is on the target, or none when it can:
// "nombre_con_punto" (the NAS stores no names that start with a dot), "nombre_imposible"
// (characters or a name the target refuses, Windows-reserved names on Windows), "nombre_largo".
std::optional<QString> porQueNoCabe(const QString &nombre, Sentido sentido);

// The names of `nombres` that would take one another's place on the target disk: the same name
// twice (a NAS may list it so), or, on a disk that does not tell upper from lower case
// (`distingueMayusculas` false), names that differ only in case.
QSet<QString> chocan(const QStringList &nombres, bool distingueMayusculas);

// The key under which a name is found on a disk that tells case apart, or not.
QString clave(const QString &nombre, bool distingueMayusculas);

} // namespace sincronia
