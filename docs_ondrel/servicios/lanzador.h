#pragma once

#include "docs_servicios_export.h"

#include <QUrl>

// The platform's URL launcher: opens an address (a local file included) in its associated program.
class DOCS_SERVICIOS_EXPORT Lanzador
{
public:
    virtual ~Lanzador() = default;
    // Whether the system accepted the launch.
    virtual bool abrir(const QUrl &direccion) = 0;
};
