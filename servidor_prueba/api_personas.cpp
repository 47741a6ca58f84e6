/*
 * Manages the people of the household for administrators and lets each signed-in person link a
 * personal NAS space. The people live in n.estado.personas and the folders they see in
 * n.estado.carpetas, where each folder lists person ids, so removing or reassigning someone edits
 * the folders too. Handlers check the request before changing the state, save with n.guardar and
 * then answer. Two rules hold across them: the last administrator can neither be demoted nor
 * deleted, and conectar gives no space that another person already has.
 */
#include "servidor_prueba/api_personas.h"

#include "servidor_prueba/api_sesion.h"
#include "servidor_prueba/claves.h"
#include "servidor_prueba/nucleo.h"
#include "servidor_prueba/pedido.h"

#include <QJsonArray>

namespace prueba {

namespace {
QString s(const char *texto) { return QString::fromLatin1(texto); }

// The accepted role values, compared exactly as written; agregar and cambiarRol both check against
// this list.
const QStringList &roles()
{
    static const QStringList lista = {s("administrador"), s("usuario"), s("invitado")};
    return lista;
}
} // namespace

void ApiPersonas::registrar(QList<RutaApi> &rutas)
{
    auto agregar = [&](const char *metodo, const char *camino, Permiso permiso, void (ApiPersonas::*f)(Pedido &)) {
        rutas.append({metodo, patronExacto(camino), permiso, [this, f](Pedido &p) { (this->*f)(p); }});
    };
    agregar("GET", "/api/personas", Permiso::administrador, &ApiPersonas::lista);
    agregar("POST", "/api/personas", Permiso::administrador, &ApiPersonas::agregar);
    agregar("PATCH", "/api/personas/(\\d+)", Permiso::administrador, &ApiPersonas::cambiarRol);
    agregar("DELETE", "/api/personas/(\\d+)", Permiso::administrador, &ApiPersonas::eliminar);
    agregar("PUT", "/api/personas/(\\d+)/carpetas", Permiso::administrador, &ApiPersonas::carpetas);
    agregar("DELETE", "/api/personas/(\\d+)/espacio", Permiso::administrador, &ApiPersonas::desconectarDe);
    agregar("POST", "/api/mis-carpetas/conectar", Permiso::sesion, &ApiPersonas::conectar);
    agregar("DELETE", "/api/mis-carpetas/conectar", Permiso::sesion, &ApiPersonas::desconectar);
}

// Gives a reference into the stored list, so changes through it are changes to the state. It stops
// being valid once people are added or removed.
Persona &ApiPersonas::personaDelCamino(Pedido &p)
{
    Persona *persona = n.estado.persona(p.idDelCamino());
    if (!persona)
        fallar(404, "no_existe");
    return *persona;
}

void ApiPersonas::lista(Pedido &p)
{
    QJsonArray personas;
    for (const Persona &persona : n.estado.personas)
        personas.append(persona.aJson());
    p.json(QJsonObject{{s("personas"), personas}});
}

void ApiPersonas::agregar(Pedido &p)
{
    const QJsonObject cuerpo = p.cuerpo();
    // A long name is cut to 100 characters without an error.
    const QString nombre = Pedido::texto(cuerpo, "nombre").trimmed().left(100);
    // The value that usuarioValido returns, not the raw text, is what gets compared for duplicates
    // and stored.
    const QString usuario = ApiSesion::usuarioValido(Pedido::texto(cuerpo, "usuario"));
    const QString clave = Pedido::texto(cuerpo, "clave");
    const QString rol = Pedido::texto(cuerpo, "rol");
    // Called for its check alone, before anything is stored.
    ApiSesion::claveValida(clave);
    if (!roles().contains(rol))
        fallar(400, "rol_invalido");
    if (n.estado.personaPorUsuario(usuario))
        fallar(409, "usuario_existe");
    Persona persona;
    persona.id = n.estado.idNuevo();
    persona.usuario = usuario;
    persona.nombre = nombre;
    persona.rol = rol;
    // What is stored is the protected form, made with the configured number of iterations, and not
    // the password itself.
    persona.clave = claves::protegerClave(clave, n.opciones.iteracionesClave);
    n.estado.personas.append(persona);
    n.guardar();
    p.json(persona.aJson());
}

void ApiPersonas::cambiarRol(Pedido &p)
{
    const QString rol = Pedido::texto(p.cuerpo(), "rol");
    Persona &persona = personaDelCamino(p);
    if (!roles().contains(rol))
        fallar(400, "rol_invalido");
    // Refused only when an administrator would lose the role and is the only one left. Giving the
    // last administrator the same role again passes.
    if (persona.esAdministrador() && rol != QLatin1String("administrador") && n.estado.administradores() == 1)
        fallar(409, "ultimo_administrador");
    persona.rol = rol;
    if (rol == QLatin1String("invitado"))
        persona.espacio.clear(); // guests have no NAS space in Docs
    n.guardar();
    p.json(persona.aJson());
}

void ApiPersonas::eliminar(Pedido &p)
{
    // A copy, unlike in the other handlers: removeIf shifts the list while its condition reads
    // persona.id, and the id is needed again after the entry is gone.
    const Persona persona = personaDelCamino(p);
    if (persona.esAdministrador() && n.estado.administradores() == 1)
        fallar(409, "ultimo_administrador");
    n.revocarSesiones(persona.id);
    n.estado.personas.removeIf([&](const Persona &x) { return x.id == persona.id; });
    // The id is also taken out of the folders, so no list keeps a person who no longer exists.
    for (CarpetaCasa &c : n.estado.carpetas)
        c.personas.removeAll(persona.id);
    n.guardar();
    p.json(QJsonObject{});
}

void ApiPersonas::carpetas(Pedido &p)
{
    // The ids are the complete new list, not additions to the old one.
    const QList<int> ids = Pedido::ids(p.cuerpo(), "carpetas");
    const Persona &persona = personaDelCamino(p);
    // All ids are checked before the first folder changes, so an unknown one leaves the
    // assignments as they were.
    for (int id : ids) {
        if (!n.estado.carpeta(id))
            fallar(404, "no_existe");
    }
    // Folders for the whole household keep their list: it shows again when they stop being so.
    for (CarpetaCasa &c : n.estado.carpetas) {
        if (c.paraTodos)
            continue;
        // Removing first and adding back avoids duplicates and drops the folders not asked for. A
        // person in folders 1 and 2 who is sent [2, 3] leaves 1, stays in 2 and enters 3.
        c.personas.removeAll(persona.id);
        if (ids.contains(c.id))
            c.personas.append(persona.id);
    }
    n.guardar();
    // The answer is read back from the state and can differ from the request: a folder for
    // everyone appears if its kept list has the person, asked for or not.
    QJsonArray vistas;
    for (const CarpetaCasa &c : n.estado.carpetas) {
        if (c.personas.contains(persona.id))
            vistas.append(c.id);
    }
    p.json(QJsonObject{{s("carpetas"), vistas}});
}

void ApiPersonas::desconectarDe(Pedido &p)
{
    personaDelCamino(p).espacio.clear();
    n.guardar();
    p.json(QJsonObject{});
}

void ApiPersonas::conectar(Pedido &p)
{
    const QJsonObject cuerpo = p.cuerpo();
    const QString usuario = Pedido::texto(cuerpo, "usuario").trimmed();
    const QString clave = Pedido::texto(cuerpo, "clave");
    if (p.persona->rol == QLatin1String("invitado"))
        fallar(403, "no_permitido");
    // Counted per person and not per NAS account, so trying several accounts adds to the same
    // count.
    const QString intentos = s("nas:") + QString::number(p.persona->id);
    if (n.demasiados(intentos))
        fallar(429, "demasiados_intentos");
    const auto cuenta = n.opciones.usuariosNas.constFind(usuario);
    // An unknown account is compared with a newly made value, so it goes through the same
    // comparison and gets the same error as a wrong password.
    const QString esperada = cuenta == n.opciones.usuariosNas.constEnd() ? claves::fichaNueva() : *cuenta;
    if (usuario.isEmpty() || !claves::igualesSinPista(clave.toUtf8(), esperada.toUtf8())) {
        n.anotarFallo(intentos);
        fallar(400, "clave_nas_incorrecta");
    }
    // The count is cleared as soon as the password is right, even if the folder checks below then
    // refuse the link.
    n.olvidarFallos(intentos);
    // The space is the account's own folder, "/homes/ana" for "ana". It has to exist on the volume
    // before it can be linked.
    const auto casa = RutaNas::desde(QStringLiteral("/homes/") + usuario);
    if (!casa || !n.volumen.esCarpeta(*casa) || !n.volumen.adentro(RutaNas::raiz(), *casa))
        fallar(400, "cuenta_sin_carpeta");
    for (const Persona &otra : n.estado.personas) {
        // The person's own entry is skipped, so linking the same account again succeeds.
        if (otra.id != p.persona->id && otra.espacio == casa->texto())
            fallar(409, "espacio_encimado");
    }
    p.persona->espacio = casa->texto();
    n.guardar();
    p.json(QJsonObject{{s("espacio"), p.persona->espacio}});
}

void ApiPersonas::desconectar(Pedido &p)
{
    // Only the link is cleared; the NAS folder and its contents are not touched.
    p.persona->espacio.clear();
    n.guardar();
    p.json(QJsonObject{});
}

} // namespace prueba
