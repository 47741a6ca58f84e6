/*
 * Builds a household folder from a JSON object, refusing one without an id and filling in defaults
 * for members that may be absent.
 */
#include "carpeta_de_la_casa.h"

#include "docs_ondrel/api/error_de_forma.h"
#include "docs_ondrel/api/lectura_json.h"

using namespace Qt::StringLiterals;

CarpetaDeLaCasa::CarpetaDeLaCasa(qint64 id, QString ruta, QString nombre, bool paraTodos,
                                 QList<qint64> personas, bool esta)
    : m_id(id)
    , m_ruta(std::move(ruta))
    , m_nombre(std::move(nombre))
    , m_paraTodos(paraTodos)
    , m_personas(std::move(personas))
    , m_esta(esta)
{
}

CarpetaDeLaCasa CarpetaDeLaCasa::desde(const QJsonObject &json)
{
    const std::optional<qint64> id = lectura::enteroOpcional(json, "id"_L1);
    if (!id)
        throw ErrorDeForma(u"carpeta de la casa sin \"id\""_s);
    const QString ruta = lectura::texto(json, "ruta"_L1);
    // split gives at least one piece even for an empty path, so constLast has something to return.
    // "fotos/2024" gives "2024", and a path ending in a slash gives an empty name.
    const QString nombre = lectura::textoO(json, "nombre"_L1, ruta.split(u'/').constLast());
    QList<qint64> personas;
    for (const QJsonValue &v : lectura::listaO(json, "personas"_L1))
        personas.append(lectura::entero(v, "personas"_L1));
    // These fallbacks match the values of a default-constructed object.
    return CarpetaDeLaCasa(*id, ruta, nombre, lectura::booleanoO(json, "para_todos"_L1, false),
                           std::move(personas), lectura::booleanoO(json, "esta"_L1, true));
}
