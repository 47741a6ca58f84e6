#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace prueba {

// Writes a folder listing as the JSON the documents API answers, straight into bytes: a folder
// of 100 000 entries is written in a small part of a second, with no JSON tree in between.
class ListadoJson
{
public:
    // `ruta` is the folder's path on the NAS; `cuantas` the number of entries expected.
    ListadoJson(const QString &ruta, bool escribible, qsizetype cuantas);

    // One entry, named as on the NAS; `modificado` in ms since the epoch.
    void agregar(const QString &nombre, bool carpeta, qint64 tamano, qint64 modificado);
    // The whole answer: {"ruta", "escribible", "entradas": [...]}.
    QByteArray terminar();

private:
    const QString &tipoDe(const QString &nombre);

    QByteArray m_bytes;
    QString m_prefijo;
    bool m_primera = true;
    QHash<QString, QString> m_tipos; // MIME type by the name's ending
};

} // namespace prueba
