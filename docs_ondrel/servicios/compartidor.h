#pragma once

#include "docs_servicios_export.h"

#include <QCoroTask>
#include <QList>
#include <QRectF>
#include <QString>

// One local copy handed to the share facility.
struct DOCS_SERVICIOS_EXPORT ArchivoCompartido
{
    QString ruta;   // the copy on disk
    QString nombre; // the name the share panel shows
    QString tipo;   // MIME type, "" when unknown
};

// The platform's share facility.
class DOCS_SERVICIOS_EXPORT Compartidor
{
public:
    virtual ~Compartidor() = default;
    // `origen` is where the share panel is anchored (empty: wherever the platform likes).
    // Throws std::runtime_error when the files could not be handed over.
    virtual QCoro::Task<void> compartir(QList<ArchivoCompartido> archivos, QRectF origen) = 0;
};
