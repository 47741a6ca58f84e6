#pragma once

#include "docs_servicios_export.h"
#include "docs_ondrel/servicios/selector_de_archivos.h"

// The desktop's file chooser for uploads (Qt's file dialog), several files at once.
class DOCS_SERVICIOS_EXPORT SelectorDeArchivosQt : public SelectorDeArchivos
{
public:
    QCoro::Task<QStringList> elegirArchivos() override;
};
