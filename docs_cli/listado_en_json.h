#pragma once

#include "docs_ondrel/api/entrada.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <functional>

// The --json form of a folder listing, {"entradas", "escribible", "ruta"}, each entry as
// Entrada::aJson gives it, indented as QJsonDocument indents. It is written straight as UTF-8 in
// pieces of some kilobytes: a folder of 100 000 entries is neither built as JSON objects first
// nor held whole in memory as text.
class ListadoEnJson
{
public:
    static void escribir(const QString &ruta, bool escribible, const QList<Entrada> &entradas,
                         const std::function<void(QByteArrayView)> &salida);
};
