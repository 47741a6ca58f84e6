#pragma once

#include "docs_servicios_export.h"

#include <QString>

// Where temporary copies for sharing and opening live: a folder only this user can read.
class DOCS_SERVICIOS_EXPORT CarpetaTemporal
{
public:
    virtual ~CarpetaTemporal() = default;
    // The folder's path, created when missing; throws std::runtime_error when it cannot be used.
    virtual QString ruta() = 0;
};
