#pragma once

#include "docs_servicios_export.h"

#include <QCoroTask>
#include <QString>

// The platform's save dialog: where the person wants a downloaded copy.
class DOCS_SERVICIOS_EXPORT DialogoGuardar
{
public:
    virtual ~DialogoGuardar() = default;
    // The chosen path, or an empty text when the person cancelled.
    virtual QCoro::Task<QString> elegirDestino(QString nombreSugerido, QString tipo) = 0;
};
