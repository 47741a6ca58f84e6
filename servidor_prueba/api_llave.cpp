/*
 * Signs a person in with a test key in two steps, so that the session never passes through the
 * browser page. The page served by pagina posts the key and the app's challenge to usar, which
 * answers with a code tied to the person and that challenge. The app then sends the code and its
 * verifier to canjear, which recomputes the challenge, compares it and opens the session. Pending
 * codes and failed attempts are kept by Nucleo. The three routes are open to anyone because no
 * session exists yet.
 */
#include "servidor_prueba/api_llave.h"

#include "servidor_prueba/claves.h"
#include "servidor_prueba/nucleo.h"
#include "servidor_prueba/pedido.h"

#include <QJsonDocument>

namespace prueba {

namespace {
QString s(const char *texto) { return QString::fromLatin1(texto); }

// A SHA-256 digest is 32 bytes, or 256 bits; at 6 bits per character, base64url without padding
// needs 43 characters.
const QRegularExpression &base64url43()
{
    static const QRegularExpression patron(s("^[A-Za-z0-9_-]{43}$"));
    return patron;
}

// RFC 7636: 43 to 128 characters of the unreserved set.
const QRegularExpression &verificadorValido()
{
    static const QRegularExpression patron(s("^[A-Za-z0-9._~-]{43,128}$"));
    return patron;
}

// %AUTOMATICA% is replaced by a JSON object when the page is served. The challenge, the action and
// the app's scheme come from the URL fragment, which browsers do not send to the server. A scheme
// that does not fit the pattern falls back to "docs". On loading, a configured error goes first,
// then a configured key, then a key in the query; with none of them the page waits for the person.
const char *const plantilla = R"html(<!doctype html>
<html lang="es"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Docs · Llave de acceso</title>
<style>
 body{font-family:system-ui,sans-serif;background:#f4f4f2;color:#1c1c1c;display:flex;
      justify-content:center;padding:48px 16px;margin:0}
 main{background:#fff;border-radius:14px;padding:28px;max-width:380px;width:100%;
      box-shadow:0 2px 14px rgba(0,0,0,.08)}
 h1{font-size:20px;margin:0 0 8px} p{color:#555;font-size:14px;line-height:1.45}
 input{width:100%;box-sizing:border-box;padding:10px;border:1px solid #ccc;border-radius:8px;
       font-size:15px;margin:8px 0 14px}
 button{padding:10px 16px;border-radius:8px;border:0;font-size:15px;cursor:pointer}
 #usar{background:#2f6fed;color:#fff} #cancelar{background:#e8e8e6;margin-left:8px}
 #estado{min-height:1.4em;color:#b3261e}
</style></head>
<body><main>
<h1>Entrar con llave de acceso</h1>
<p>Servidor de prueba: una llave de prueba ocupa el lugar del autenticador. Escribí su secreto.</p>
<label for="llave">Llave de prueba</label>
<input id="llave" autocomplete="off" spellcheck="false">
<button id="usar">Usar la llave</button><button id="cancelar">Cancelar</button>
<p id="estado"></p>
</main>
<script>
"use strict";
const automatica = %AUTOMATICA%;
const fragmento = new URLSearchParams(location.hash.slice(1));
const consulta = new URLSearchParams(location.search);
const pedida = fragmento.get("app") || "";
const app = /^[a-z][a-z0-9+.-]{0,31}$/.test(pedida) ? pedida : "docs";
function volver(clave, valor) {
  location.href = app + "://llave?" + clave + "=" + encodeURIComponent(valor);
}
async function usar(secreto) {
  document.getElementById("estado").textContent = "";
  let respuesta = {};
  try {
    const r = await fetch("/api/sesion/llave/usar", {method: "POST",
      headers: {"Content-Type": "application/json"},
      body: JSON.stringify({llave: secreto, reto: fragmento.get("reto") || "",
                            accion: fragmento.get("accion") || "entrar"})});
    respuesta = await r.json();
  } catch (e) {
    respuesta = {error: "sin_conexion"};
  }
  if (respuesta.codigo) volver("codigo", respuesta.codigo);
  else volver("error", respuesta.error || "llave_no_valio");
}
document.getElementById("usar").onclick = () => usar(document.getElementById("llave").value);
document.getElementById("cancelar").onclick = () => volver("error", "cancelada");
if (automatica.error) volver("error", automatica.error);
else if (automatica.llave) usar(automatica.llave);
else if (consulta.get("llave")) usar(consulta.get("llave"));
</script>
</body></html>
)html";
} // namespace

void ApiLlave::registrar(QList<RutaApi> &rutas)
{
    rutas.append({"GET", patronExacto("/llave/?"), Permiso::libre, [this](Pedido &p) { pagina(p); }});
    rutas.append({"POST", patronExacto("/api/sesion/llave/usar"), Permiso::libre, [this](Pedido &p) { usar(p); }});
    rutas.append({"POST", patronExacto("/api/sesion/llave/canjear"), Permiso::libre,
                  [this](Pedido &p) { canjear(p); }});
}

void ApiLlave::pagina(Pedido &p)
{
    // A configured error wins over a configured key. With neither, the object is {} and the script
    // takes no automatic step from it.
    const auto [llave, error] = n.fallas.llaveAutomatica();
    QJsonObject automatica;
    if (!error.isEmpty())
        automatica.insert(s("error"), error);
    else if (!llave.isEmpty())
        automatica.insert(s("llave"), llave);
    // JSON inside a script: "<" is escaped so no value can close the script element.
    QString datos = QString::fromUtf8(QJsonDocument(automatica).toJson(QJsonDocument::Compact));
    datos.replace(QLatin1Char('<'), s("\\u003c"));
    // The data are inserted after the escape above; the reverse order would escape the page's own
    // tags as well.
    const QByteArray html = QString::fromUtf8(plantilla).replace(s("%AUTOMATICA%"), datos).toUtf8();
    p.res.status = 200;
    p.res.set_header("Cache-Control", "no-store");
    // The page keeps its script and style inline and calls fetch on its own origin, so these three
    // permissions are what it needs to work; other kinds of load are refused.
    p.res.set_header("Content-Security-Policy",
                     "default-src 'none'; script-src 'unsafe-inline'; style-src 'unsafe-inline'; connect-src 'self'");
    p.res.set_content(html.constData(), size_t(html.size()), "text/html; charset=utf-8");
}

void ApiLlave::usar(Pedido &p)
{
    const QJsonObject cuerpo = p.cuerpo();
    const QString llave = Pedido::texto(cuerpo, "llave");
    const QString reto = Pedido::texto(cuerpo, "reto");
    const auto accion = Pedido::textoOpcional(cuerpo, "accion");
    // A missing action is accepted and means the same as "entrar".
    if (accion && *accion != QLatin1String("entrar"))
        fallar(400, "accion_desconocida");
    // Malformed requests are refused before the counter is consulted, so they do not count as
    // failed attempts.
    if (!base64url43().match(reto).hasMatch())
        fallar(400, "reto_invalido");
    // Attempts are counted per remote address; the prefix keeps them apart from the NAS password
    // counters in ApiPersonas.
    const QString intentos = s("llave:") + p.direccionRemota();
    if (n.demasiados(intentos))
        fallar(429, "demasiados_intentos");
    // People's keys are stored as digests, so the key received is digested once and looked up in
    // each person's list.
    const QString resumen = claves::resumen(llave);
    for (const Persona &persona : n.estado.personas) {
        // An empty key never matches, whatever is stored, and is counted as a failure like an
        // unknown one.
        if (!llave.isEmpty() && persona.llaves.contains(resumen)) {
            n.olvidarFallos(intentos);
            // The code remembers the person and the challenge; canjear gets them back as the first
            // and second of the pair.
            p.json(QJsonObject{{s("codigo"), n.codigoDeLlave(persona.id, reto)}});
            return;
        }
    }
    n.anotarFallo(intentos);
    fallar(400, "llave_desconocida");
}

void ApiLlave::canjear(Pedido &p)
{
    const QJsonObject cuerpo = p.cuerpo();
    const QString codigo = Pedido::texto(cuerpo, "codigo");
    const QString verificador = Pedido::texto(cuerpo, "verificador");
    const auto tomado = n.tomarCodigo(codigo); // a code serves once, even when the check fails
    if (!tomado)
        fallar(400, "codigo_invalido");
    // The verifier's form is checked first, so the challenge is computed only from a well-formed
    // one. Only the app that made the challenge should know a verifier that leads to it, so a code
    // seen by someone else is not enough.
    if (!verificadorValido().match(verificador).hasMatch()
        || !claves::igualesSinPista(claves::retoS256(verificador).toLatin1(), tomado->second.toLatin1()))
        fallar(400, "verificador_incorrecto");
    // The person may have been deleted between the two steps, so the id is looked up again.
    const Persona *persona = n.estado.persona(tomado->first);
    if (!persona)
        fallar(400, "llave_desconocida");
    p.json(n.abrirSesion(*persona));
}

} // namespace prueba
