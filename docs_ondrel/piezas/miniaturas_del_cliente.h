#pragma once

#include "docs_piezas_export.h"
#include "docs_ondrel/piezas/fuente_de_miniaturas.h"

#include <QPointer>

class ClienteDocs;

// The thumbnails of the signed-in session, asked of its documents client.
class DOCS_PIEZAS_EXPORT MiniaturasDelCliente : public FuenteDeMiniaturas
{
    Q_OBJECT

public:
    explicit MiniaturasDelCliente(ClienteDocs *cliente, QObject *padre = nullptr);

    QCoro::Task<QUrl> direccionDeMiniatura(QString ruta, int lado) override;

private:
    QPointer<ClienteDocs> m_cliente;
};
