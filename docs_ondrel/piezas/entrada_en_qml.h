#pragma once

#include "docs_ondrel/api/clase.h"
#include "docs_ondrel/api/entrada.h"

#include <QtQml/qqml.h>

// The documents records as QML reads them: `entrada` values, and the kinds as `Clase.pdf` etc.
struct EntradaEnQml
{
    Q_GADGET
    QML_FOREIGN(Entrada)
    QML_VALUE_TYPE(entrada)
};

namespace ClaseEnQml {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(Clase)
QML_NAMED_ELEMENT(Clase)
}
