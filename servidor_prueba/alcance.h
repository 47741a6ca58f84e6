#pragma once

#include "servidor_prueba/ruta_nas.h"

#include <QList>
#include <QString>

namespace prueba {

class Nucleo;
struct Persona;

// What one person may reach: their own NAS space and the household folders they see, each a
// place with its root path and whether they may change things in it. Every path a request
// names goes through `ubicar`, which refuses what lies outside these places.
class Alcance
{
public:
    struct Lugar
    {
        RutaNas ruta;
        QString nombre;
        bool espacio = false; // the person's own space; else a household folder
        bool escribible = false;
        bool paraTodos = false;
    };
    struct Ubicada
    {
        RutaNas ruta;
        Lugar lugar;
        bool esRaizDelLugar() const { return ruta == lugar.ruta; }
    };

    Alcance(const Nucleo &nucleo, const Persona &persona);

    const QList<Lugar> &lugares() const { return m_lugares; }
    // 400 "ruta_invalida" for a malformed path, 403 "no_permitido" outside every place or through
    // a link that leaves its place.
    Ubicada ubicar(const QString &texto) const;
    Ubicada ubicarExistente(const QString &texto) const; // also 404 "no_existe"
    Ubicada ubicarCarpeta(const QString &texto) const;   // an existing folder, else 404
    static void exigirEscritura(const Ubicada &u);       // 403 "no_permitido"
    static void exigirCambiable(const Ubicada &u);       // writable and not a place's root

private:
    const Nucleo &m_nucleo;
    QList<Lugar> m_lugares;
};

} // namespace prueba
