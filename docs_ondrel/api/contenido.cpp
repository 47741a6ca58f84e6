/*
 * Builds a folder's contents from its JSON answer: the write flag and the entries, each parsed by
 * Entrada::desde and kept in the order listed.
 */
#include "contenido.h"

#include "docs_ondrel/api/lectura_json.h"

using namespace Qt::StringLiterals;

Contenido::Contenido(bool escribible, QList<Entrada> entradas)
    : m_escribible(escribible)
    , m_entradas(std::move(entradas))
{
}

Contenido Contenido::desde(const QJsonObject &json)
{
    lectura::texto(json, "ruta"_L1);
    // The fallback is false, so an answer without the flag gives a folder that is not writable.
    const bool escribible = lectura::booleanoO(json, "escribible"_L1, false);
    const QJsonArray lista = lectura::listaO(json, "entradas"_L1);
    QList<Entrada> entradas;
    entradas.reserve(lista.size());
    for (const QJsonValue &v : lista)
        entradas.append(Entrada::desde(lectura::objeto(v, "entrada"_L1)));
    return Contenido(escribible, std::move(entradas));
}
