#pragma once

// The preferences as QML sees them: the app root reads the theme the person chose.

#include "docs_ondrel/servicios/preferencias.h"

#include <QtQml/qqml.h>

struct PreferenciasForaneas
{
    Q_GADGET
    QML_FOREIGN(Preferencias)
    QML_NAMED_ELEMENT(Preferencias)
    QML_UNCREATABLE("The app loads the one set of preferences.")
};
