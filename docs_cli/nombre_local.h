#pragma once

#include <QString>

// A name that came from the NAS, made safe as one component of a path on this computer: it can
// never climb out of the folder it is saved into, nor carry characters the file system refuses.
QString nombreLocal(const QString &nombre);
