/*
 * Converts household records to QVariantMap and back, with one pair of overloads per record. The
 * two directions of a pair are tied only by their string keys: a key renamed in one must be
 * renamed in the other, or that field comes back as its default. Reading reports no failure, so a
 * missing or unconvertible value turns into 0, false or an empty string unless a default is given.
 */
#include "docs_ondrel/pantallas/ajustes/registros_en_qml.h"

using namespace Qt::StringLiterals;

namespace RegistrosEnQml {

QVariantMap persona(const PersonaNas &p)
{
    return {
        {u"id"_s, p.id},
        {u"usuario"_s, p.usuario},
        {u"nombre"_s, p.nombre},
        {u"rol"_s, p.rol},
        {u"espacio"_s, p.espacio},
    };
}

PersonaNas persona(const QVariantMap &m)
{
    PersonaNas p;
    p.id = m.value(u"id"_s).toLongLong();
    p.usuario = m.value(u"usuario"_s).toString();
    p.nombre = m.value(u"nombre"_s).toString();
    p.rol = m.value(u"rol"_s).toString();
    p.espacio = m.value(u"espacio"_s).toString();
    return p;
}

QVariantMap carpeta(const CarpetaDeLaCasa &c)
{
    // Each id is wrapped in its own QVariant, so the map holds a QVariantList that the reverse
    // overload can read with toList().
    QVariantList personas;
    for (qint64 id : c.personas())
        personas.append(id);
    return {
        {u"id"_s, c.id()},
        {u"ruta"_s, c.ruta()},
        {u"nombre"_s, c.nombre()},
        {u"paraTodos"_s, c.paraTodos()},
        {u"personas"_s, personas},
        {u"esta"_s, c.esta()},
    };
}

CarpetaDeLaCasa carpeta(const QVariantMap &m)
{
    QList<qint64> personas;
    for (const QVariant &id : m.value(u"personas"_s).toList())
        personas.append(id.toLongLong());
    // `esta` is the one key read with a default of true: a map without it gives a folder that is
    // there, while a missing `paraTodos` reads as false.
    return CarpetaDeLaCasa(m.value(u"id"_s).toLongLong(), m.value(u"ruta"_s).toString(),
                           m.value(u"nombre"_s).toString(), m.value(u"paraTodos"_s).toBool(),
                           personas, m.value(u"esta"_s, true).toBool());
}

QVariantMap carpetaDelNas(const CarpetaDelNas &c)
{
    return {
        {u"nombre"_s, c.nombre()},
        {u"ruta"_s, c.ruta()},
        {u"hijas"_s, c.hijas()},
        {u"estado"_s, c.estado()},
        {u"motivo"_s, c.motivo()},
    };
}

CarpetaDelNas carpetaDelNas(const QVariantMap &m)
{
    return CarpetaDelNas(m.value(u"nombre"_s).toString(), m.value(u"ruta"_s).toString(),
                         m.value(u"hijas"_s).toBool(), m.value(u"estado"_s).toString(),
                         m.value(u"motivo"_s).toString());
}

} // namespace RegistrosEnQml
