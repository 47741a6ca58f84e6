#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace prueba {

struct Persona
{
    int id = 0;
    QString usuario, nombre, rol;
    QJsonObject clave;   // salted hash (claves::protegerClave)
    QString espacio;     // NAS path of the connected space; "" when none
    QStringList llaves;  // digests of the secrets of this person's test passkeys
    bool esAdministrador() const { return rol == QLatin1String("administrador"); }
    QJsonObject aJson() const; // the API's person: id, usuario, nombre, rol, espacio
};

struct CarpetaCasa
{
    int id = 0;
    QString ruta, nombre;
    bool paraTodos = false;
    QList<int> personas;
    bool laVe(const Persona &p) const { return paraTodos || personas.contains(p.id); }
};

// A renewal token (kept by its digest) and the session it belongs to.
struct Sesion
{
    QString id;
    int persona = 0;
    qint64 vence = 0; // seconds since the epoch
};

// One step of undoing a change: put what is now at `ahora` back at `antes` (a NAS path), or, when
// `antes` is empty, send what is at `ahora` to the recycle bin. `enPapelera`: `ahora` is a path
// inside the bin folder instead of a NAS path.
struct Paso
{
    QString antes, ahora;
    bool enPapelera = false;
};

struct Movimiento
{
    int id = 0;
    int persona = 0;
    QList<Paso> pasos;
};

struct SubidaHecha
{
    QString ruta;
    qint64 total = 0;
};

// Everything the server remembers between runs, kept in one JSON file under the root.
class EstadoCasa
{
public:
    static std::optional<EstadoCasa> cargar(const QString &archivo); // a missing file: empty state
    bool guardar(const QString &archivo) const;

    QList<Persona> personas;
    QList<CarpetaCasa> carpetas;
    QHash<QString, Sesion> sesiones; // by digest of the renewal token
    QList<Movimiento> movimientos;
    QHash<QString, SubidaHecha> subidasHechas; // by "<person id>/<upload id>"
    int ultimoId = 0; // people, folders and movements share one counter

    int idNuevo() { return ++ultimoId; }
    Persona *persona(int id);
    Persona *personaPorUsuario(const QString &usuario);
    CarpetaCasa *carpeta(int id);
    int administradores() const;
    bool hayAdministrador() const { return administradores() > 0; }
};

} // namespace prueba
