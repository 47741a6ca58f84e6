/*
 * Builds one entry of the NAS folder browser from a JSON object.
 */
#include "carpeta_del_nas.h"

#include "docs_ondrel/api/lectura_json.h"

using namespace Qt::StringLiterals;

CarpetaDelNas::CarpetaDelNas(QString nombre, QString ruta, bool hijas, QString estado, QString motivo)
    : m_nombre(std::move(nombre))
    , m_ruta(std::move(ruta))
    , m_hijas(hijas)
    , m_estado(std::move(estado))
    , m_motivo(std::move(motivo))
{
}

CarpetaDelNas CarpetaDelNas::desde(const QJsonObject &json)
{
    // With "estado" and "motivo" both absent the two texts are empty, which is what makes
    // sePuedeAgregar true.
    return CarpetaDelNas(lectura::texto(json, "nombre"_L1), lectura::texto(json, "ruta"_L1),
                         lectura::booleanoO(json, "hijas"_L1, false),
                         lectura::textoO(json, "estado"_L1, {}), lectura::textoO(json, "motivo"_L1, {}));
}
