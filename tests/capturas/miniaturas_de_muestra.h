#pragma once

#include "capturas_escenas_export.h"
#include "docs_ondrel/piezas/fuente_de_miniaturas.h"

// Made-up thumbnails for the screenshots, kept in a temporary folder: a soft landscape for images
// (upright when the name says "retrato", very wide when it says "panorama"), a page for PDFs, and
// a refusal for a name that says "dañada", as the NAS refuses a damaged picture.
class CAPTURAS_ESCENAS_EXPORT MiniaturasDeMuestra : public FuenteDeMiniaturas
{
    Q_OBJECT

public:
    explicit MiniaturasDeMuestra(QObject *padre = nullptr);

protected:
    QCoro::Task<QByteArray> traer(QString ruta, int lado, QPointer<Corte> corte) override;
};
