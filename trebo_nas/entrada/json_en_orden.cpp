/*
 * Builds JSON members as text, appended in call order.
 */
#include "entrada/json_en_orden.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

QByteArray textoDe(const QJsonValue &valor)
{
    // QJsonDocument takes an array or object, so a lone value is wrapped and unwrapped: ["a"]
    // becomes "a".
    const QByteArray enLista = QJsonDocument(QJsonArray{valor}).toJson(QJsonDocument::Compact);
    return enLista.mid(1, enLista.size() - 2);
}

} // namespace

JsonEnOrden &JsonEnOrden::con(const QString &clave, const QJsonValue &valor)
{
    return conTexto(clave, textoDe(valor));
}

JsonEnOrden &JsonEnOrden::conTexto(const QString &clave, const QByteArray &json)
{
    m_miembros.append(textoDe(clave) + ':' + json);
    return *this;
}
