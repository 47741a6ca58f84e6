#pragma once

// The documents services as QML sees them: screens hold them in typed properties and read their
// notifying properties; only C++ makes them.

#include "docs_ondrel/api/cliente_docs.h"
#include "docs_ondrel/servicios/preferencias.h"
#include "docs_ondrel/servicios/subidas.h"

#include <QtQml/qqml.h>

struct PreferenciasForaneas
{
    Q_GADGET
    QML_FOREIGN(Preferencias)
    QML_NAMED_ELEMENT(Preferencias)
    QML_UNCREATABLE("The app loads the one set of preferences.")
};

struct ClienteDocsForaneo
{
    Q_GADGET
    QML_FOREIGN(ClienteDocs)
    QML_NAMED_ELEMENT(ClienteDocs)
    QML_UNCREATABLE("Each signed-in account has its own documents client.")
};

struct SubidasForaneas
{
    Q_GADGET
    QML_FOREIGN(Subidas)
    QML_NAMED_ELEMENT(Subidas)
    QML_UNCREATABLE("Each signed-in account has its own upload queue.")
};
