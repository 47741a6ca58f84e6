#pragma once

#include "docs_ondrel/api/cliente_nas_docs.h"
#include "docs_ondrel/piezas/alcance_docs.h"
#include "docs_ondrel/servicios/preferencias.h"
#include "servidor_prueba/servidor.h"

#include <QTemporaryDir>
#include <memory>

// The demo household on a test server, and the scope of one of its people signed in.
struct HogarDePrueba
{
    QTemporaryDir raiz;
    std::unique_ptr<prueba::ServidorPrueba> servidor;
    std::unique_ptr<ClienteNasDocs> nas;
    std::unique_ptr<Preferencias> preferencias;
    std::unique_ptr<AlcanceDocs> alcance;

    // False when the server does not start.
    bool arrancar();
    // Signs in (again) as that person; the scope is theirs from then on.
    void entrarComo(const char *usuario, const char *clave);
    // The ids of the demo people and folders, by email and by name.
    qint64 idDePersona(const QString &usuario);
    qint64 idDeCarpeta(const QString &nombre);
    // The names of the places that person sees.
    QStringList lugaresDe(const QString &usuario, const QString &clave);
};
