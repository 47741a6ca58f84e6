#pragma once

#include <QByteArray>
#include <QString>

// Files the tests write and compare: random bytes of a given size, and a file's sha256 in hex
// (empty when it cannot be read).
QByteArray sha256(const QString &ruta);
void escribirAlAzar(const QString &ruta, qint64 bytes);
