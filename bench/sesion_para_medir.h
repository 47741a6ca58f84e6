#pragma once

#include "docs_ondrel/api/cliente_nas_docs.h"
#include "docs_ondrel/piezas/alcance_docs.h"
#include "docs_ondrel/servicios/preferencias.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>

// What the window benchmarks stand on before they measure anything: a client signed in to `base`
// as `usuario` (waited for on the event loop), preferences of their own in a temporary folder, and
// the documents scope the screens are given.
class SesionParaMedir
{
public:
    SesionParaMedir(const QString &base, const QString &usuario, const QString &clave);

    QNetworkAccessManager &red() { return m_red; }
    Preferencias &preferencias() { return m_preferencias; }
    AlcanceDocs &alcance() { return m_alcance; }

private:
    QNetworkAccessManager m_red;
    ClienteNasDocs m_nas;
    QTemporaryDir m_carpeta;
    Preferencias m_preferencias;
    AlcanceDocs m_alcance;
};
