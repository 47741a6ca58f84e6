#pragma once

#include "docs_plataforma_export.h"
#include "docs_ondrel/servicios/compartidor.h"

#include <memory>

// Sharing on Windows: the system's share panel (DataTransferManager, reached for a desktop window
// through IDataTransferManagerInterop) over the app's active window, offering the copies as files.
class DOCS_PLATAFORMA_EXPORT CompartidorWindows : public Compartidor
{
public:
    CompartidorWindows();
    ~CompartidorWindows() override;
    QCoro::Task<void> compartir(QList<ArchivoCompartido> archivos, QRectF origen) override;

private:
    // The request handler of the last panel, replaced by the next one.
    struct Pedido;
    std::unique_ptr<Pedido> m_pedido;
};
