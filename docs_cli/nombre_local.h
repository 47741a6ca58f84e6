#pragma once

#include <QString>

// A name that came from the NAS, made safe as one component of a path on this computer: it can
// never climb out of the folder it is saved into, nor carry characters the file system refuses,
// and it fits the 255 bytes a name may take. `sufijo` (" (2)") goes before the extension; when
// the name must be shortened, the extension is kept and the rest is cut.
QString nombreLocal(const QString &nombre, const QString &sufijo = {});
