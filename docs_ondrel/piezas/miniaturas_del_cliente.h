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
    MiniaturasDelCliente(ClienteDocs *cliente, QString nas, std::shared_ptr<CacheDeMiniaturas> cache,
                         QObject *padre = nullptr);

protected:
    QCoro::Task<QByteArray> traer(QString ruta, int lado, QPointer<Corte> corte) override;

private:
    QPointer<ClienteDocs> m_cliente;
};
