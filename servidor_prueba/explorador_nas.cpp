/*
 * Describes a NAS folder for a browser: whether it has subfolders, how it stands to the household
 * folders and why it may not become one. describir gathers the answers of estado and motivo, which
 * compare the path with the lists in the Nucleo's state. The Nucleo is held by reference and must
 * outlive this object.
 */
#include "servidor_prueba/explorador_nas.h"

#include "servidor_prueba/nucleo.h"

#include <QDir>

namespace prueba {

namespace {
QString s(const char *texto) { return QString::fromLatin1(texto); }

RutaNas cuentas() { return *RutaNas::desde(ExploradorNas::carpetaDeCuentas); }
} // namespace

bool ExploradorNas::esPersonal(const RutaNas &ruta)
{
    return ruta.dentroDe(cuentas()) && ruta != cuentas();
}

// An exact match ends the search, and "adentro" beats "contiene" in whatever order the folders
// come: with /A and /A/B/C in the household, /A/B is "adentro".
QString ExploradorNas::estado(const RutaNas &ruta) const
{
    QString salida;
    for (const CarpetaCasa &c : n.estado.carpetas) {
        const auto otra = RutaNas::desde(c.ruta);
        if (!otra)
            continue;
        if (*otra == ruta)
            return s("mirada");
        if (ruta.dentroDe(*otra))
            salida = s("adentro");
        else if (otra->dentroDe(ruta) && salida.isEmpty())
            salida = s("contiene");
    }
    return salida;
}

// The first reason that applies is the one given, so the order of the checks matters.
QString ExploradorNas::motivo(const RutaNas &ruta) const
{
    for (const QString &pieza : ruta.piezas()) {
        if (pieza.startsWith(QLatin1Char('@')) || pieza.startsWith(QLatin1Char('#'))
            || pieza.startsWith(QLatin1Char('.')) || pieza == QLatin1String("lost+found"))
            return s("reservada");
    }
    if (ruta == cuentas())
        return s("cuentas");
    if (esPersonal(ruta))
        return s("personal");
    // The accounts folder itself has already returned, so this catches what lies above it, such as
    // the root.
    if (cuentas().dentroDe(ruta))
        return s("disco");
    for (const Persona &p : n.estado.personas) {
        const auto espacio = RutaNas::desde(p.espacio);
        if (espacio && (ruta.dentroDe(*espacio) || espacio->dentroDe(ruta)))
            return s("encimada");
    }
    return {};
}

QJsonObject ExploradorNas::describir(const RutaNas &ruta) const
{
    const QDir dir(n.volumen.enDisco(ruta));
    // Hidden subfolders count, symbolic links do not.
    const bool hijas = !dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden).isEmpty();
    return {
        {s("nombre"), ruta.nombre()},
        {s("ruta"), ruta.texto()},
        {s("hijas"), hijas},
        {s("estado"), estado(ruta)},
        {s("motivo"), motivo(ruta)},
    };
}

} // namespace prueba
