#pragma once

#include "mundo.h"

#include "docs_ondrel/servicios/preferencias.h"

#include <QTemporaryDir>
#include <memory>

// A signed-in world for the documents screens: the test server with its demo household, a
// session whose clients speak the documents API, and preferences of their own.
class MundoDocs
{
public:
    MundoDocs();

    Mundo &mundo() { return *m_mundo; }
    SesionNas &sesion() { return m_mundo->sesion(); }
    Preferencias &preferencias() { return *m_preferencias; }

    // Signs in as Ana (administrator, household folders only) or Beto (with his NAS space).
    void entrarComoAna();
    void entrarComoBeto();

private:
    QTemporaryDir m_carpeta;
    std::unique_ptr<Mundo> m_mundo;
    std::unique_ptr<Preferencias> m_preferencias;
};
