#pragma once

#include "docs_plataforma_export.h"
#include "docs_ondrel/servicios/compartidor.h"
#include "docs_ondrel/servicios/lanzador.h"

#include <memory>

// Sharing on a Linux desktop, which has no share panel: the copies are shown selected in the
// file manager (the freedesktop FileManager1 D-Bus interface), from where the person drags,
// mails or sends them. Without such a file manager, the folders holding them are opened.
class DOCS_PLATAFORMA_EXPORT CompartidorGestorDeArchivos : public Compartidor
{
public:
    explicit CompartidorGestorDeArchivos(std::shared_ptr<Lanzador> lanzador);
    QCoro::Task<void> compartir(QList<ArchivoCompartido> archivos, QRectF origen) override;

private:
    std::shared_ptr<Lanzador> m_lanzador;
};
