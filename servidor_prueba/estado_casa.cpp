/*
 * Turns the household's state into one JSON document and back, and looks up its records. cargar
 * builds a fresh EstadoCasa and hands it over once the JSON has parsed; guardar writes the same
 * keys, so a key renamed in one must be renamed in the other. The lookups walk the lists in order
 * and return pointers into them, or null when nothing matches. Nothing here takes a lock, so
 * threads that share a state must take turns.
 */
#include "servidor_prueba/estado_casa.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

namespace prueba {

namespace {
QJsonArray enteros(const QList<int> &lista)
{
    QJsonArray salida;
    for (int n : lista)
        salida.append(n);
    return salida;
}

// An element that is not a whole number becomes 0 instead of being dropped, and a value that is
// not an array gives an empty list: [3, "x"] loads as 3, 0.
QList<int> enteros(const QJsonValue &valor)
{
    QList<int> salida;
    for (const QJsonValue &v : valor.toArray())
        salida.append(v.toInt());
    return salida;
}

QString s(const char *clave) { return QString::fromLatin1(clave); }
} // namespace

// Leaves out the password hash and the passkey digests, which guardar adds for the file. An empty
// espacio becomes JSON null, and cargar reads that null back as an empty string.
QJsonObject Persona::aJson() const
{
    return {
        {s("id"), id},
        {s("usuario"), usuario},
        {s("nombre"), nombre},
        {s("rol"), rol},
        {s("espacio"), espacio.isEmpty() ? QJsonValue() : QJsonValue(espacio)},
    };
}

// A file that cannot be opened or parsed gives nullopt, which keeps it apart from a missing one.
// Fields that are absent or of another type take 0, false or "" instead of failing the load.
std::optional<EstadoCasa> EstadoCasa::cargar(const QString &archivo)
{
    EstadoCasa estado;
    QFile f(archivo);
    if (!f.exists())
        return estado;
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QJsonParseError error;
    const QJsonObject raiz = QJsonDocument::fromJson(f.readAll(), &error).object();
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;

    // The counter is restored as stored, not worked out from the ids below: with 7 in the file,
    // idNuevo next gives 8, even if the record numbered 7 is gone.
    estado.ultimoId = raiz.value(s("ultimo_id")).toInt();
    for (const QJsonValue &v : raiz.value(s("personas")).toArray()) {
        const QJsonObject o = v.toObject();
        Persona p;
        p.id = o.value(s("id")).toInt();
        p.usuario = o.value(s("usuario")).toString();
        p.nombre = o.value(s("nombre")).toString();
        p.rol = o.value(s("rol")).toString();
        p.clave = o.value(s("clave")).toObject();
        p.espacio = o.value(s("espacio")).toString();
        for (const QJsonValue &l : o.value(s("llaves")).toArray())
            p.llaves.append(l.toString());
        estado.personas.append(p);
    }
    for (const QJsonValue &v : raiz.value(s("carpetas")).toArray()) {
        const QJsonObject o = v.toObject();
        // The values are matched to the fields of CarpetaCasa by position, so their order must
        // follow the declaration.
        estado.carpetas.append({o.value(s("id")).toInt(), o.value(s("ruta")).toString(),
                                o.value(s("nombre")).toString(), o.value(s("para_todos")).toBool(),
                                enteros(o.value(s("personas")))});
    }
    const QJsonObject sesiones = raiz.value(s("sesiones")).toObject();
    for (auto it = sesiones.begin(); it != sesiones.end(); ++it) {
        const QJsonObject o = it.value().toObject();
        // vence goes through a double in both directions, which holds whole numbers exactly up to
        // 2^53, far more than a time in seconds needs.
        estado.sesiones.insert(it.key(), {o.value(s("id")).toString(), o.value(s("persona")).toInt(),
                                          qint64(o.value(s("vence")).toDouble())});
    }
    for (const QJsonValue &v : raiz.value(s("movimientos")).toArray()) {
        const QJsonObject o = v.toObject();
        Movimiento m{o.value(s("id")).toInt(), o.value(s("persona")).toInt(), {}};
        for (const QJsonValue &p : o.value(s("pasos")).toArray()) {
            const QJsonObject po = p.toObject();
            m.pasos.append({po.value(s("antes")).toString(), po.value(s("ahora")).toString(),
                            po.value(s("en_papelera")).toBool()});
        }
        estado.movimientos.append(m);
    }
    const QJsonObject hechas = raiz.value(s("subidas_hechas")).toObject();
    for (auto it = hechas.begin(); it != hechas.end(); ++it) {
        const QJsonObject o = it.value().toObject();
        estado.subidasHechas.insert(it.key(), {o.value(s("ruta")).toString(),
                                               qint64(o.value(s("total")).toDouble())});
    }
    return estado;
}

// The whole document is built in memory first. QSaveFile then writes a temporary file and puts it
// in the place of the old one at commit(), so a failure on the way leaves the previous state
// readable.
bool EstadoCasa::guardar(const QString &archivo) const
{
    QJsonArray personasJson, carpetasJson, movimientosJson;
    for (const Persona &p : personas) {
        QJsonObject o = p.aJson();
        o.insert(s("clave"), p.clave);
        o.insert(s("llaves"), QJsonArray::fromStringList(p.llaves));
        personasJson.append(o);
    }
    for (const CarpetaCasa &c : carpetas) {
        carpetasJson.append(QJsonObject{{s("id"), c.id}, {s("ruta"), c.ruta}, {s("nombre"), c.nombre},
                                        {s("para_todos"), c.paraTodos}, {s("personas"), enteros(c.personas)}});
    }
    QJsonObject sesionesJson;
    for (auto it = sesiones.begin(); it != sesiones.end(); ++it) {
        sesionesJson.insert(it.key(), QJsonObject{{s("id"), it->id}, {s("persona"), it->persona},
                                                  {s("vence"), double(it->vence)}});
    }
    for (const Movimiento &m : movimientos) {
        QJsonArray pasos;
        for (const Paso &p : m.pasos)
            pasos.append(QJsonObject{{s("antes"), p.antes}, {s("ahora"), p.ahora}, {s("en_papelera"), p.enPapelera}});
        movimientosJson.append(QJsonObject{{s("id"), m.id}, {s("persona"), m.persona}, {s("pasos"), pasos}});
    }
    QJsonObject hechasJson;
    for (auto it = subidasHechas.begin(); it != subidasHechas.end(); ++it)
        hechasJson.insert(it.key(), QJsonObject{{s("ruta"), it->ruta}, {s("total"), double(it->total)}});

    const QJsonObject raiz{
        {s("ultimo_id"), ultimoId},     {s("personas"), personasJson},
        {s("carpetas"), carpetasJson},  {s("sesiones"), sesionesJson},
        {s("movimientos"), movimientosJson}, {s("subidas_hechas"), hechasJson},
    };
    QSaveFile f(archivo);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // Owner-only access is requested while the temporary file is still empty, before the hashes
    // and digests go in.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.write(QJsonDocument(raiz).toJson());
    // QSaveFile remembers a failed write, so commit() also reports an error of the line above: it
    // returns false and the old file stays.
    return f.commit();
}

// The pointer leads into the list, so changes made through it change the state. Adding or removing
// people can move the elements, so look the person up again afterwards. The same holds for the
// other two lookups.
Persona *EstadoCasa::persona(int id)
{
    for (Persona &p : personas) {
        if (p.id == id)
            return &p;
    }
    return nullptr;
}

// Case is ignored, so "Ana" and "ana" name the same person; if two entries match, the first in the
// list wins.
Persona *EstadoCasa::personaPorUsuario(const QString &usuario)
{
    for (Persona &p : personas) {
        if (p.usuario.compare(usuario, Qt::CaseInsensitive) == 0)
            return &p;
    }
    return nullptr;
}

CarpetaCasa *EstadoCasa::carpeta(int id)
{
    for (CarpetaCasa &c : carpetas) {
        if (c.id == id)
            return &c;
    }
    return nullptr;
}

// Counted anew on each call, so a change of role shows at once in hayAdministrador too.
int EstadoCasa::administradores() const
{
    int n = 0;
    for (const Persona &p : personas)
        n += p.esAdministrador() ? 1 : 0;
    return n;
}

} // namespace prueba
