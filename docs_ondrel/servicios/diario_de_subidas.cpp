/*
 * Keeps an account's unfinished uploads in one JSON file, so that they can be found again later.
 * guardar and quitar queue their change on a single writer thread, where each job reads the whole
 * file, alters the list and writes it back. leer waits for that queue before reading, and buscar
 * goes through leer, so both see the changes queued before them. The jobs carry copies of the path
 * and data and do not touch the object.
 */
#include "diario_de_subidas.h"

#include "docs_ondrel/servicios/registro_servicios.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThreadPool>

using namespace Qt::StringLiterals;

namespace {

// The app's data folder (organisation "Ondrel", application "Docs"), whichever program asks:
// the app and docs-cli share it.
QString carpetaDeDatos()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Ondrel/Docs"_L1;
}

QJsonObject aJson(const DiarioDeSubidas::Apunte &a)
{
    // Sizes and times go in as doubles, which hold whole numbers exactly up to 2^53.
    return {{"archivo"_L1, a.archivo},   {"total"_L1, double(a.total)},
            {"modificado"_L1, double(a.modificado)}, {"carpeta"_L1, a.carpeta},
            {"nombre"_L1, a.nombre},     {"subida"_L1, a.id},
            {"recibido"_L1, double(a.recibido)}};
}

std::optional<DiarioDeSubidas::Apunte> desdeJson(const QJsonValue &valor)
{
    const QJsonObject o = valor.toObject();
    DiarioDeSubidas::Apunte a;
    a.archivo = o.value("archivo"_L1).toString();
    // A missing total becomes -1 and the entry is refused below, while 0 stays valid for an empty
    // file. A missing "recibido" or "modificado" just counts as 0.
    a.total = qint64(o.value("total"_L1).toDouble(-1));
    a.modificado = qint64(o.value("modificado"_L1).toDouble());
    a.carpeta = o.value("carpeta"_L1).toString();
    a.nombre = o.value("nombre"_L1).toString();
    a.id = o.value("subida"_L1).toString();
    a.recibido = qint64(o.value("recibido"_L1).toDouble());
    if (a.archivo.isEmpty() || a.carpeta.isEmpty() || a.nombre.isEmpty() || a.id.isEmpty() || a.total < 0)
        return std::nullopt;
    return a;
}

QList<DiarioDeSubidas::Apunte> leerDe(const QString &ruta)
{
    QList<DiarioDeSubidas::Apunte> apuntes;
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return apuntes;
    // Text that is not a JSON array gives an empty list, the same as a file that cannot be opened.
    const QJsonArray lista = QJsonDocument::fromJson(archivo.readAll()).array();
    for (const QJsonValue &valor : lista) {
        if (const auto apunte = desdeJson(valor))
            apuntes.append(*apunte);
    }
    return apuntes;
}

void escribirEn(const QString &ruta, const QList<DiarioDeSubidas::Apunte> &apuntes)
{
    // The last entry's removal deletes the file, so no empty journal stays behind.
    if (apuntes.isEmpty()) {
        QFile::remove(ruta);
        return;
    }
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QJsonArray lista;
    for (const DiarioDeSubidas::Apunte &a : apuntes)
        lista.append(aJson(a));
    // Whole or not at all: a crash while writing leaves the previous journal.
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(QJsonDocument(lista).toJson(QJsonDocument::Compact)) < 0
        || !archivo.commit())
        qCDebug(registroServicios) << "no se pudo guardar el diario de subidas:" << archivo.errorString();
}

// The one thread that writes every journal of this program, one change after another.
QThreadPool &escritor()
{
    struct Escritor : QThreadPool
    {
        // One thread means that two read-change-write jobs cannot overlap and lose each other's
        // entry.
        Escritor() { setMaxThreadCount(1); }
    };
    static Escritor hilo;
    return hilo;
}

} // namespace

DiarioDeSubidas::DiarioDeSubidas(const QString &cuenta)
{
    if (cuenta.isEmpty())
        return;
    // The account key may hold any character; the file is named by its hash.
    const QByteArray resumen = QCryptographicHash::hash(cuenta.toUtf8(), QCryptographicHash::Sha256);
    // Sixteen hex digits, the first 8 bytes of the hash, make up the name.
    m_ruta = carpetaDeDatos() + "/subidas-"_L1 + QString::fromLatin1(resumen.toHex().left(16)) + ".json"_L1;
}

DiarioDeSubidas::~DiarioDeSubidas()
{
    // Changes still queued reach the disk before the journal goes away. The pool is shared, so
    // this waits for other journals' jobs as well.
    escritor().waitForDone();
}

QList<DiarioDeSubidas::Apunte> DiarioDeSubidas::leer() const
{
    if (!activo())
        return {};
    escritor().waitForDone();
    return leerDe(m_ruta);
}

void DiarioDeSubidas::guardar(const Apunte &apunte)
{
    if (!activo())
        return;
    escritor().start([ruta = m_ruta, apunte] {
        QList<Apunte> apuntes = leerDe(ruta);
        // The upload's id identifies an entry: a new id is appended, a known one replaced in
        // place, and an identical entry skips the disk write.
        const auto mismo = std::find_if(apuntes.begin(), apuntes.end(),
                                        [&](const Apunte &a) { return a.id == apunte.id; });
        if (mismo == apuntes.end())
            apuntes.append(apunte);
        else if (*mismo == apunte)
            return;
        else
            *mismo = apunte;
        escribirEn(ruta, apuntes);
    });
}

void DiarioDeSubidas::quitar(const QString &id)
{
    if (!activo())
        return;
    escritor().start([ruta = m_ruta, id] {
        QList<Apunte> apuntes = leerDe(ruta);
        // removeIf returns how many entries went, so an unknown id leaves the file untouched.
        if (apuntes.removeIf([&](const Apunte &a) { return a.id == id; }) > 0)
            escribirEn(ruta, apuntes);
    });
}

std::optional<DiarioDeSubidas::Apunte> DiarioDeSubidas::buscar(const QString &archivo, const QString &carpeta,
                                                               const QString &nombre) const
{
    // All three texts must match exactly, and the first match in file order wins; size and
    // modification time are not compared here.
    for (const Apunte &a : leer()) {
        if (a.archivo == archivo && a.carpeta == carpeta && a.nombre == nombre)
            return a;
    }
    return std::nullopt;
}

