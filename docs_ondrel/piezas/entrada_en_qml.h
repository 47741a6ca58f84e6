#pragma once

#include "docs_ondrel/api/clase.h"
#include "docs_ondrel/api/entrada.h"
#include "docs_ondrel/piezas/formato.h"

#include <QtQml/qqml.h>

// The documents records as QML reads them: `entrada` values, the kinds as `Clase.pdf` etc., and the
// readable dates and sizes.
struct EntradaEnQml
{
    Q_GADGET
    QML_FOREIGN(Entrada)
    QML_VALUE_TYPE(entrada)
};

struct FormatoEnQml
{
    Q_GADGET
    QML_FOREIGN(Formato)
    QML_NAMED_ELEMENT(Formato)
    QML_SINGLETON
};

namespace ClaseEnQml {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(Clase)
QML_NAMED_ELEMENT(Clase)
}
