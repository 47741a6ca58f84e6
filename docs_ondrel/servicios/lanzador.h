#pragma once

#include <QUrl>

// The platform's URL launcher: opens an address (a local file included) in its associated program.
class Lanzador
{
public:
    virtual ~Lanzador() = default;
    // Whether the system accepted the launch.
    virtual bool abrir(const QUrl &direccion) = 0;
};
