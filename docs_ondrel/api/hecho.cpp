/*
 * Gathers the paths of a change from "ruta" and "rutas" into one list, keeping their order and
 * duplicates.
 */
#include "hecho.h"

#include "docs_ondrel/api/error_de_forma.h"
#include "docs_ondrel/api/lectura_json.h"

using namespace Qt::StringLiterals;

Hecho::Hecho(QStringList rutas, std::optional<qint64> movimiento)
    : m_rutas(std::move(rutas))
    , m_movimiento(movimiento)
{
}

Hecho Hecho::desde(const QJsonObject &json)
{
    QStringList rutas;
    const QJsonValue ruta = json.value("ruta"_L1);
    // A "ruta" that is not a text is passed over, whereas such an element in "rutas" throws.
    if (ruta.isString())
        rutas.append(ruta.toString());
    for (const QJsonValue &v : lectura::listaO(json, "rutas"_L1)) {
        if (!v.isString())
            throw ErrorDeForma(u"\"rutas\" no es una lista de textos"_s);
        rutas.append(v.toString());
    }
    return Hecho(std::move(rutas), lectura::enteroOpcional(json, "movimiento"_L1));
}
