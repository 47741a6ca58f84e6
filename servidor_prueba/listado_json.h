#pragma once

#include <QByteArray>
#include <QString>

#include <string>
#include <utility>
#include <vector>

namespace prueba {

// Writes a folder listing as the JSON the documents API answers, straight into the bytes the
// answer sends: a folder of 100 000 entries is written in a small part of a second, with no JSON
// tree and no copy in between.
class ListadoJson
{
public:
    // `ruta` is the folder's path on the NAS; `cuantas` the number of entries expected.
    ListadoJson(const QString &ruta, bool escribible, qsizetype cuantas);

    // One entry: its name as on the NAS and the same in UTF-8; `modificado` in ms since the epoch.
    void agregar(const QString &nombre, const QByteArray &utf8, bool carpeta, qint64 tamano, qint64 modificado);
    // The whole answer: {"ruta", "escribible", "entradas": [...]}.
    std::string terminar();

private:
    const std::string &tipoDe(const QString &nombre, const QByteArray &utf8);

    std::string m_bytes;
    QByteArray m_prefijo; // the folder's path in UTF-8, "" for the root
    bool m_primera = true;
    // MIME type by the name's ending (everything from its first dot), in the order first seen.
    std::vector<std::pair<QByteArray, std::string>> m_tipos;
};

} // namespace prueba
