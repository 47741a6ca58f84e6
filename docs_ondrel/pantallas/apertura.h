#pragma once

#include "docs_pantallas_export.h"

#include "docs_ondrel/api/entrada.h"

#include <QList>
#include <QVariantMap>

class AlcanceDocs;

// Opening a file from any list: it becomes the newest recent file of the account, and the
// preview pages through the files of the list it was shown in (its folders left out, order
// kept), or through that file alone when the list has no files.
namespace apertura {

DOCS_PANTALLAS_EXPORT QList<Entrada> paginas(const QList<Entrada> &lista, const Entrada &archivo);

// Records the file as recent and gives what the preview is opened with: `entradas` (a list of
// entries) and `inicial` (the file).
DOCS_PANTALLAS_EXPORT QVariantMap abrirArchivo(AlcanceDocs *alcance, const QList<Entrada> &lista, const Entrada &archivo);

}
