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

struct ClaseEnQml
{
    Q_GADGET
    QML_FOREIGN(Clase)
    QML_NAMED_ELEMENT(Clase)
    QML_UNCREATABLE("only its values")
};
