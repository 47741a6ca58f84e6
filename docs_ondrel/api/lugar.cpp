/*
 * Builds a Lugar from its JSON object, with the path standing in for a missing name and the owner
 * taken from one of two keys.
 */
#include "lugar.h"

#include "docs_ondrel/api/lectura_json.h"

using namespace Qt::StringLiterals;

TipoDeLugar::Valor TipoDeLugar::desde(const QString &texto)
{
    return texto == "espacio"_L1 || texto == "propia"_L1 ? espacio : casa;
}

Lugar::Lugar(QString ruta, QString nombre, TipoDeLugar::Valor tipo, QString de)
    : m_ruta(std::move(ruta))
    , m_nombre(std::move(nombre))
    , m_tipo(tipo)
    , m_de(std::move(de))
{
}

Lugar Lugar::desde(const QJsonObject &json)
{
    const QString ruta = lectura::texto(json, "ruta"_L1);
    const QString nombre = lectura::textoO(json, "nombre"_L1, ruta);
    const TipoDeLugar::Valor tipo = TipoDeLugar::desde(lectura::textoO(json, "tipo"_L1, {}));
    // The result is not kept; the call only makes an "escribible" of the wrong type throw.
    lectura::booleanoO(json, "escribible"_L1, false);
    QString de = lectura::textoO(json, "de"_L1, {});
    const QJsonValue seVe = json.value("se_ve"_L1);
    const QJsonValue valorDe = json.value("de"_L1);
    // The "de" inside "se_ve" counts only when the outer one is missing or null.
    if ((valorDe.isUndefined() || valorDe.isNull()) && seVe.isObject())
        de = lectura::textoO(seVe.toObject(), "de"_L1, {});
    return Lugar(ruta, nombre, tipo, de);
}
