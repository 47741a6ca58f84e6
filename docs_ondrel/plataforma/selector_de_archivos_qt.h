#pragma once

#include "docs_plataforma_export.h"
#include "docs_ondrel/servicios/selector_de_archivos.h"

// The desktop's file chooser for uploads (Qt's file dialog), several files at once.
class DOCS_PLATAFORMA_EXPORT SelectorDeArchivosQt : public SelectorDeArchivos
{
public:
    QCoro::Task<QStringList> elegirArchivos() override;
};
