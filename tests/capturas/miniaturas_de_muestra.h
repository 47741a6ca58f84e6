#pragma once

#include "capturas_escenas_export.h"
#include "docs_ondrel/piezas/fuente_de_miniaturas.h"

#include <QTemporaryDir>

// Made-up thumbnails for the screenshots: a soft picture drawn once per path into a temporary
// folder (a landscape for images, a page for PDFs).
class CAPTURAS_ESCENAS_EXPORT MiniaturasDeMuestra : public FuenteDeMiniaturas
{
    Q_OBJECT

public:
    explicit MiniaturasDeMuestra(QObject *padre = nullptr);

    QCoro::Task<QUrl> direccionDeMiniatura(QString ruta, int lado) override;

private:
    QTemporaryDir m_carpeta;
};
