/*
 * Keeps the administrators' list of household folders, held in n.estado.carpetas, and lets them
 * browse the NAS to pick new ones. A request reaches its handler through a route added by
 * registrar. The handlers that change something run their checks first, then touch the state, call
 * n.guardar and answer with JSON. A failed check ends in fallar, and the lines after it rely on it
 * not returning: they dereference the very path or pointer just tested. Paths travel as RutaNas,
 * and n.volumen answers what is really on disk.
 */
#include "servidor_prueba/api_carpetas.h"

#include "servidor_prueba/explorador_nas.h"
#include "servidor_prueba/nucleo.h"
#include "servidor_prueba/pedido.h"

#include <QDir>
#include <QJsonArray>

namespace prueba {

namespace {
QString s(const char *texto) { return QString::fromLatin1(texto); }
} // namespace

void ApiCarpetas::registrar(QList<RutaApi> &rutas)
{
    // The stored function captures this, so the ApiCarpetas object has to outlive the list of
    // routes.
    auto agregar = [&](const char *metodo, const char *camino, void (ApiCarpetas::*f)(Pedido &)) {
        rutas.append({metodo, patronExacto(camino), Permiso::administrador, [this, f](Pedido &p) { (this->*f)(p); }});
    };
    agregar("GET", "/api/carpetas", &ApiCarpetas::lista);
    agregar("POST", "/api/carpetas", &ApiCarpetas::agregar);
    agregar("GET", "/api/carpetas/explorar", &ApiCarpetas::explorar);
    agregar("PATCH", "/api/carpetas/(\\d+)", &ApiCarpetas::cambiar);
    agregar("DELETE", "/api/carpetas/(\\d+)", &ApiCarpetas::quitar);
}

// "esta" is worked out from the disk on each call and is not stored. A folder that was removed or
// unmounted therefore stays in the list with "esta" false, and a stored path that no longer parses
// gives false without asking the volume.
QJsonObject ApiCarpetas::aJson(const CarpetaCasa &c) const
{
    QJsonArray personas;
    for (int id : c.personas)
        personas.append(id);
    const auto ruta = RutaNas::desde(c.ruta);
    return {
        {s("id"), c.id},
        {s("ruta"), c.ruta},
        {s("nombre"), c.nombre},
        {s("para_todos"), c.paraTodos},
        {s("personas"), personas},
        {s("esta"), ruta && n.volumen.esCarpeta(*ruta)},
    };
}

void ApiCarpetas::lista(Pedido &p)
{
    QJsonArray carpetas;
    for (const CarpetaCasa &c : n.estado.carpetas)
        carpetas.append(aJson(c));
    p.json(QJsonObject{{s("carpetas"), carpetas}});
}

void ApiCarpetas::agregar(Pedido &p)
{
    const auto ruta = RutaNas::desde(Pedido::texto(p.cuerpo(), "ruta"));
    if (!ruta || ruta->esRaiz())
        fallar(400, "ruta_invalida");
    // The path must be a folder and also pass adentro from the root, the same pair of tests
    // explorar makes before listing.
    if (!n.volumen.esCarpeta(*ruta) || !n.volumen.adentro(RutaNas::raiz(), *ruta))
        fallar(404, "no_existe");
    const ExploradorNas explorador(n);
    // "reservada" has its own error code; whatever other reason the explorer gives is answered as
    // "espacio_ajeno". The reason is asked before the state, so it wins when both apply.
    const QString motivo = explorador.motivo(*ruta);
    if (motivo == QLatin1String("reservada"))
        fallar(400, "carpeta_reservada");
    if (!motivo.isEmpty())
        fallar(400, "espacio_ajeno");
    if (!explorador.estado(*ruta).isEmpty())
        fallar(409, "carpeta_encimada");
    // A new folder starts visible to nobody: not for the whole household and with an empty list of
    // people. Access is given later through cambiar or ApiPersonas::carpetas.
    CarpetaCasa carpeta{n.estado.idNuevo(), ruta->texto(), ruta->nombre(), false, {}};
    n.estado.carpetas.append(carpeta);
    n.guardar();
    p.json(aJson(carpeta));
}

void ApiCarpetas::cambiar(Pedido &p)
{
    const QJsonObject cuerpo = p.cuerpo();
    CarpetaCasa *carpeta = n.estado.carpeta(p.idDelCamino());
    if (!carpeta)
        fallar(404, "no_existe");
    // The changes go into a copy that replaces the stored folder after the last check. A request
    // with a good name and an unknown person thus changes nothing. Keys absent from the body keep
    // their old value.
    CarpetaCasa nueva = *carpeta;
    if (const auto nombre = Pedido::textoOpcional(cuerpo, "nombre")) {
        // Trimming comes before the checks, so a name of blanks counts as empty and "  .x" is
        // refused for its leading dot.
        nueva.nombre = nombre->trimmed();
        if (nueva.nombre.isEmpty() || nueva.nombre.size() > 100 || nueva.nombre.contains(QLatin1Char('/'))
            || nueva.nombre.contains(QLatin1Char('\\')) || nueva.nombre.startsWith(QLatin1Char('.')))
            fallar(400, "ruta_invalida");
    }
    if (cuerpo.contains(s("para_todos")))
        nueva.paraTodos = Pedido::booleano(cuerpo, "para_todos");
    if (cuerpo.contains(s("personas"))) {
        nueva.personas = Pedido::ids(cuerpo, "personas");
        // One unknown id refuses the whole request.
        for (int id : nueva.personas) {
            if (!n.estado.persona(id))
                fallar(404, "no_existe");
        }
        std::sort(nueva.personas.begin(), nueva.personas.end());
    }
    *carpeta = nueva;
    n.guardar();
    p.json(aJson(nueva));
}

void ApiCarpetas::quitar(Pedido &p)
{
    const int id = p.idDelCamino();
    if (!n.estado.carpeta(id))
        fallar(404, "no_existe");
    // Only the entry leaves the list; nothing on disk is touched here.
    n.estado.carpetas.removeIf([&](const CarpetaCasa &c) { return c.id == id; });
    n.guardar();
    p.json(QJsonObject{});
}

void ApiCarpetas::explorar(Pedido &p)
{
    const QString pedida = p.consulta("ruta");
    // An empty "ruta" means the root, so the browser can start without knowing a path.
    const auto ruta = pedida.isEmpty() ? std::optional(RutaNas::raiz()) : RutaNas::desde(pedida);
    if (!ruta)
        fallar(400, "ruta_invalida");
    if (ExploradorNas::esPersonal(*ruta))
        fallar(403, "no_permitido"); // nobody browses inside another person's NAS folder
    if (!n.volumen.esCarpeta(*ruta) || !n.volumen.adentro(RutaNas::raiz(), *ruta))
        fallar(404, "no_existe");
    const ExploradorNas explorador(n);
    QDir dir(n.volumen.enDisco(*ruta));
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    QJsonArray carpetas;
    // Links are left out while hidden folders are kept.
    for (const QString &nombre : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden)) {
        // The root's text already is "/", so its child is "/fotos" and not "//fotos"; below it,
        // "/fotos" and "2024" give "/fotos/2024". A name that RutaNas does not accept is skipped
        // without failing the listing.
        if (const auto hija = RutaNas::desde(ruta->texto() == QLatin1String("/") ? QLatin1Char('/') + nombre
                                                                                 : ruta->texto() + QLatin1Char('/') + nombre))
            carpetas.append(explorador.describir(*hija));
    }
    p.json(QJsonObject{{s("carpetas"), carpetas}});
}

} // namespace prueba
