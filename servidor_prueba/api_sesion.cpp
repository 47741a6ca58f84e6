/*
 * Answers the requests that open, extend and end a session, plus a few small status queries. A
 * sign-in checks the password against the stored hash and hands the person to Nucleo::abrirSesion,
 * whose result is the reply. Renewal and sign-out look up the session by the digest of the token
 * sent, not by the token itself. Handlers work directly on the shared state in Nucleo and take no
 * lock themselves, because Despachador already holds it while they run.
 */
#include "servidor_prueba/api_sesion.h"

#include "servidor_prueba/claves.h"
#include "servidor_prueba/nucleo.h"
#include "servidor_prueba/pedido.h"

#include <QJsonArray>

namespace prueba {

namespace {
QString s(const char *texto) { return QString::fromLatin1(texto); }

} // namespace

void ApiSesion::registrar(QList<RutaApi> &rutas)
{
    // Each route keeps this object's address, so the ApiSesion must stay alive and in place for as
    // long as the list is used.
    auto agregar = [&](const char *metodo, const char *camino, Permiso permiso, void (ApiSesion::*f)(Pedido &)) {
        rutas.append({metodo, patronExacto(camino), permiso, [this, f](Pedido &p) { (this->*f)(p); }});
    };
    agregar("GET", "/api/salud", Permiso::libre, &ApiSesion::salud);
    agregar("GET", "/api/bienvenida", Permiso::libre, &ApiSesion::bienvenida);
    agregar("POST", "/api/sesion/primera", Permiso::libre, &ApiSesion::primera);
    agregar("POST", "/api/sesion/entrar", Permiso::libre, &ApiSesion::entrar);
    agregar("POST", "/api/sesion/renovar", Permiso::libre, &ApiSesion::renovar);
    agregar("POST", "/api/sesion/salir", Permiso::libre, &ApiSesion::salir);
    agregar("GET", "/api/yo", Permiso::sesion, &ApiSesion::yo);
    agregar("GET", "/api/direcciones", Permiso::sesion, &ApiSesion::direcciones);
}

QString ApiSesion::usuarioValido(const QString &usuario)
{
    static const QRegularExpression correo(s("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    const QString limpio = usuario.trimmed();
    if (limpio.isEmpty())
        fallar(400, "usuario_vacio");
    if (limpio.size() > 254 || !correo.match(limpio).hasMatch())
        fallar(400, "usuario_invalido");
    return limpio;
}

void ApiSesion::claveValida(const QString &clave)
{
    if (clave.size() < 8)
        fallar(400, "clave_corta");
    if (clave.size() > 1024)
        fallar(400, "clave_larga");
}

void ApiSesion::salud(Pedido &p)
{
    QJsonObject respuesta{{s("estado"), s("ok")}, {s("llegada"), n.llegadaDe(p.direccionRemota())}};
    const QString nas = n.fallas.nas();
    if (!nas.isEmpty())
        respuesta.insert(s("nas"), nas);
    p.json(respuesta);
}

void ApiSesion::bienvenida(Pedido &p)
{
    QJsonObject respuesta{{s("primera_vez"), !n.estado.hayAdministrador()}};
    if (!n.opciones.direccionSegura.isEmpty())
        respuesta.insert(s("direccion_segura"), n.opciones.direccionSegura);
    p.json(respuesta);
}

void ApiSesion::primera(Pedido &p)
{
    const QJsonObject cuerpo = p.cuerpo();
    // Creating the first account needs no session, so it is barred once an administrator exists,
    // and also to callers who do not arrive as "casa".
    if (n.estado.hayAdministrador())
        fallar(409, "ya_hay_cuenta");
    if (n.llegadaDe(p.direccionRemota()) != QLatin1String("casa"))
        fallar(403, "solo_desde_la_casa");
    const QString nombre = Pedido::texto(cuerpo, "nombre").trimmed().left(100);
    const QString usuario = usuarioValido(Pedido::texto(cuerpo, "usuario"));
    const QString clave = Pedido::texto(cuerpo, "clave");
    claveValida(clave);
    if (n.estado.personaPorUsuario(usuario))
        fallar(409, "usuario_existe");
    Persona persona;
    persona.id = n.estado.idNuevo();
    persona.usuario = usuario;
    persona.nombre = nombre;
    persona.rol = s("administrador");
    persona.clave = claves::protegerClave(clave, n.opciones.iteracionesClave);
    n.estado.personas.append(persona);
    p.json(n.abrirSesion(persona));
}

void ApiSesion::entrar(Pedido &p)
{
    const QJsonObject cuerpo = p.cuerpo();
    const QString usuario = Pedido::texto(cuerpo, "usuario").trimmed();
    const QString clave = Pedido::texto(cuerpo, "clave");
    // Failures are counted under the lower-cased name, so "ANA" and "ana" share one counter. The
    // limit is checked before the costly password derivation.
    const QString intentos = s("entrar:") + usuario.toLower();
    if (n.demasiados(intentos))
        fallar(429, "demasiados_intentos");
    const Persona *persona = n.estado.personaPorUsuario(usuario);
    // Without such a person the check runs against a stand-in hash, so that timing does not
    // tell which emails have an account.
    if (clave.size() > 1024 || !claves::claveCorrecta(clave, persona ? persona->clave : n.hashDeNadie()) || !persona) {
        // An unknown person, a wrong password and an overlong one get the same answer, and the
        // failure is counted even when nobody has that name.
        n.anotarFallo(intentos);
        fallar(401, "datos_incorrectos");
    }
    n.olvidarFallos(intentos);
    p.json(n.abrirSesion(*persona));
}

void ApiSesion::renovar(Pedido &p)
{
    const QString renovacion = Pedido::texto(p.cuerpo(), "renovacion");
    const auto it = n.estado.sesiones.constFind(claves::resumen(renovacion));
    if (it == n.estado.sesiones.constEnd() || it->vence < Nucleo::ahora())
        fallar(401, "sesion_vencida");
    // Copied because erasing the entry invalidates the iterator, and both the person and the
    // session id are needed afterwards.
    const Sesion sesion = *it;
    n.estado.sesiones.erase(it); // a renewal token serves once
    const Persona *persona = n.estado.persona(sesion.persona);
    if (!persona) {
        // The token is already used up in memory; this saves that before the refusal, since
        // abrirSesion will not be reached.
        n.guardar();
        fallar(401, "sesion_vencida");
    }
    p.json(n.abrirSesion(*persona, sesion.id));
}

void ApiSesion::salir(Pedido &p)
{
    const QString renovacion = Pedido::texto(p.cuerpo(), "renovacion");
    const auto it = n.estado.sesiones.constFind(claves::resumen(renovacion));
    // An unknown token gets the same empty answer as a known one, so signing out twice is not an
    // error.
    if (it != n.estado.sesiones.constEnd())
        n.cerrarSesion(it->id);
    p.json(QJsonObject{});
}

void ApiSesion::yo(Pedido &p)
{
    // The route asks for Permiso::sesion, so Despachador has set persona, or refused the request,
    // before this runs.
    p.json(p.persona->aJson());
}

void ApiSesion::direcciones(Pedido &p)
{
    p.json(QJsonObject{{s("direcciones"), QJsonArray::fromStringList(n.opciones.direcciones)}});
}

} // namespace prueba
