#pragma once

#include "docs_plataforma_export.h"
#include "docs_ondrel/servicios/dialogo_guardar.h"

// The save dialog of the desktop (Qt's file dialog, which uses the desktop's own where there is one).
class DOCS_PLATAFORMA_EXPORT DialogoGuardarQt : public DialogoGuardar
{
public:
    QCoro::Task<QString> elegirDestino(QString nombreSugerido, QString tipo) override;
};
