#pragma once

#include <QString>

// Paths of the documents service as people type them on the command line.
namespace rutas {

// The path as typed, without trailing slashes (the root "/" stays).
QString limpia(const QString &ruta);
// The folder that holds the entry at `ruta`: the text before its last "/" ("/" for "/x").
QString padre(const QString &ruta);
// The last piece of `ruta`.
QString nombre(const QString &ruta);
// Whether a name typed for a new folder or a rename may be sent: not empty, no slash or
// backslash, not "." or "..", not starting with a dot.
bool nombreValido(const QString &nombre);

} // namespace rutas
