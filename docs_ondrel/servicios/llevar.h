#pragma once

#include "docs_ondrel/api/cliente_nas_docs.h"
#include "docs_servicios_export.h"
#include "docs_ondrel/api/entrada.h"
#include "docs_ondrel/servicios/plataforma_docs.h"

#include <QCoroTask>
#include <QPointer>
#include <QRectF>

class ClienteDocs;

// Takes files out of the documents service onto this computer: a copy saved where the person
// chooses, copies handed to the share facility, a copy opened in its associated program. Every
// download streams to disk. Failures go to the caller.
class DOCS_SERVICIOS_EXPORT Llevar
{
public:
    Llevar(ClienteDocs *cliente, PlataformaDocs plataforma);

    // False when the person cancelled the save dialog (nothing is downloaded then).
    // `avance` follows the download and may stop it (DescargaCancelada).
    QCoro::Task<bool> guardar(Entrada entrada, ClienteNasDocs::Avance avance = {});
    // Shares the files among `entradas` (folders are skipped); one failure shares nothing.
    QCoro::Task<void> compartir(QList<Entrada> entradas, QRectF origen = {});
    // Whether the system could open the copy.
    QCoro::Task<bool> abrirConOtraApp(Entrada entrada);

    // "docs-{hash of the path}-{name made safe}": the same path always gives the same name, and
    // no name from the server can leave the temporary folder.
    static QString nombreTemporal(const Entrada &entrada);

private:
    QPointer<ClienteDocs> m_cliente;
    PlataformaDocs m_plataforma;
};
