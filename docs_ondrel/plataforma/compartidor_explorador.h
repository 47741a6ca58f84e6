#pragma once

#include "docs_plataforma_export.h"
#include "docs_ondrel/servicios/compartidor.h"

// Sharing on a Windows build without the share panel (MinGW-w64 has no C++/WinRT to reach it): the
// copies are shown selected in an Explorer window, from where the person mails or sends them.
class DOCS_PLATAFORMA_EXPORT CompartidorExplorador : public Compartidor
{
public:
    QCoro::Task<void> compartir(QList<ArchivoCompartido> archivos, QRectF origen) override;
};
