/*
 * Leads each HTTP request from arrival to answer. atender, without taking the shared lock itself,
 * records the request, applies configured faults, chooses the route and limits the body; despachar
 * then takes the lock, identifies the person, looks for an earlier answer and runs the handler.
 * Refusals travel as ErrorPedido from wherever they arise and become JSON in responderError. Work
 * a handler leaves in despues runs after the lock is released.
 */
#include "servidor_prueba/despachador.h"

#include "servidor_prueba/claves.h"
#include "servidor_prueba/nucleo.h"
#include "servidor_prueba/pedido.h"

#include <openssl/evp.h>
#include <QJsonDocument>

#include <utility>

namespace prueba {

namespace {

// OpenSSL's digest uses the processor's SHA instructions: an 8 MiB chunk takes milliseconds.
QByteArray resumenSha256(const std::string &cuerpo)
{
    QByteArray resumen(32, Qt::Uninitialized);
    unsigned int largo = 0;
    EVP_Digest(cuerpo.data(), cuerpo.size(), reinterpret_cast<unsigned char *>(resumen.data()), &largo,
               EVP_sha256(), nullptr);
    return resumen;
}
QString s(const char *texto) { return QString::fromLatin1(texto); }

void responderError(httplib::Response &res, const ErrorPedido &e)
{
    QJsonObject cuerpo = e.extra;
    cuerpo.insert(s("error"), e.codigo);
    const QByteArray bytes = QJsonDocument(cuerpo).toJson(QJsonDocument::Compact);
    res.status = e.estado;
    res.set_content(bytes.constData(), size_t(bytes.size()), "application/json; charset=utf-8");
}

bool cambiaCosas(const std::string &metodo)
{
    return metodo != "GET" && metodo != "HEAD" && metodo != "OPTIONS";
}

// Answers worth giving again to a repeated key: not a refused token (the client renews and
// repeats with the same key), not a throttle, not a server fault.
bool seRecuerda(int estado)
{
    return estado != 401 && estado != 429 && estado < 500;
}
} // namespace

Despachador::Despachador(Nucleo &nucleo, ServidorPrueba &servidor)
    : n(nucleo), m_sesion(nucleo), m_llave(nucleo), m_docs(nucleo), m_cambios(nucleo), m_subida(nucleo)
    , m_personas(nucleo), m_carpetas(nucleo), m_pruebas(servidor)
{
    // The order matters where two patterns match one path, because atender takes the first fitting
    // route. ApiSesion and ApiSubida store routes that point back to these member objects, so a
    // Despachador must not be copied or moved.
    m_sesion.registrar(m_rutas);
    m_llave.registrar(m_rutas);
    m_docs.registrar(m_rutas);
    m_cambios.registrar(m_rutas);
    m_subida.registrar(m_rutas);
    m_personas.registrar(m_rutas);
    m_carpetas.registrar(m_rutas);
}

void Despachador::atender(const httplib::Request &req, httplib::Response &res)
{
    const QString camino = QString::fromStdString(req.path);
    QMap<QString, QString> encabezados;
    // Names are lower-cased for lookup; when a header is repeated, the later value replaces the
    // earlier.
    for (const auto &[nombre, valor] : req.headers)
        encabezados.insert(QString::fromStdString(nombre).toLower(), QString::fromStdString(valor));
    n.fallas.anotar(camino, encabezados, qint64(req.body.size()));

    try {
        // The switches are served before any fault applies, so a hung or forced path can still be
        // released.
        if (camino.startsWith(QLatin1String("/_prueba/"))) {
            Pedido p(req, res, {});
            m_pruebas.atender(p);
            return;
        }
        if (!n.fallas.esperarSiColgado(camino)) {
            res.status = 503;
            res.set_header("Connection", "close");
            return;
        }
        // Sleeping here, before despachar, delays this request without holding the shared lock.
        if (const int ms = n.fallas.demoraPara(camino))
            n.fallas.dormir(ms);
        if (const auto forzado = n.fallas.forzadoPara(camino)) {
            const QByteArray html = forzado->second.toUtf8();
            res.status = forzado->first;
            res.set_content(html.constData(), size_t(html.size()), "text/html; charset=utf-8");
            return;
        }

        const RutaApi *elegida = nullptr;
        QRegularExpressionMatch partes;
        bool otroMetodo = false;
        // The search goes on after a path match with the wrong method, since a later route may
        // share the path, as GET and PUT of the upload do. If none fits, the path was known (405)
        // or not (404).
        for (const RutaApi &ruta : m_rutas) {
            QRegularExpressionMatch m = ruta.patron.match(camino);
            if (!m.hasMatch())
                continue;
            if (ruta.metodo.toStdString() == req.method || (req.method == "HEAD" && ruta.metodo == "GET")) {
                elegida = &ruta;
                partes = m;
                break;
            }
            otroMetodo = true;
        }
        if (!elegida)
            otroMetodo ? fallar(405, "metodo_no_permitido") : fallar(404, "no_existe");
        const bool esTramo = req.method == "PUT" && camino == QLatin1String("/api/docs/subida");
        // A chunk may have 8,454,144 bytes, any other body 65,536.
        if (req.body.size() > (esTramo ? tramoMaximo : cuerpoMaximo))
            fallar(413, "pedido_grande");

        // The library would cut every answer to the requested range, errors included: ranges are
        // taken from it and left to the one endpoint that serves them.
        httplib::Ranges rangos = std::exchange(const_cast<httplib::Request &>(req).ranges, {});
        Pedido p(req, res, partes);
        p.rangos = std::move(rangos);
        despachar(*elegida, p);
        if (p.despues)
            p.despues(); // outside the lock
    } catch (const ErrorPedido &e) {
        responderError(res, e);
    } catch (const std::exception &e) {
        qCWarning(lcServidor) << "request failed:" << camino << e.what();
        responderError(res, ErrorPedido(500, s("error_interno")));
    }
}

void Despachador::despachar(const RutaApi &ruta, Pedido &p)
{
    // The body's digest (up to a whole upload chunk) is taken before the lock, so that one
    // request's hashing never holds up the others.
    if (cambiaCosas(p.req.method) && p.req.has_header("Vantic-Una-Vez"))
        p.resumenDelCuerpo = resumenSha256(p.req.body);
    std::lock_guard lock(n.mutex);
    QString llave, huella;
    // Errors are turned into answers here, although atender catches them too, because the code
    // after the catch must see the final status to decide whether to remember it.
    try {
        if (ruta.permiso != Permiso::libre) {
            QString acceso;
            const QString autorizacion = p.encabezado("Authorization");
            // The token in the query counts just for routes that allow it, and then only when
            // there is no Bearer header; 7 is the length of "Bearer ".
            if (autorizacion.startsWith(QLatin1String("Bearer "), Qt::CaseInsensitive))
                acceso = autorizacion.mid(7).trimmed();
            else if (ruta.permiso == Permiso::sesionOConsulta)
                acceso = p.consulta("t");
            p.persona = n.personaDeAcceso(acceso);
            if (!p.persona)
                fallar(401, "sesion_vencida");
            if (ruta.permiso == Permiso::administrador && !p.persona->esAdministrador())
                fallar(403, "no_permitido");
        }
        if (cambiaCosas(p.req.method) && p.req.has_header("Vantic-Una-Vez")) {
            static const QRegularExpression valida(s("^[\\x21-\\x7e]{1,128}$"));
            llave = p.encabezado("Vantic-Una-Vez");
            if (!valida.match(llave).hasMatch())
                fallar(400, "una_vez_invalida");
            const QByteArray &cuerpo = p.resumenDelCuerpo;
            // The fingerprint joins the person (0 without a session), the method, the target with
            // its query, and the body's digest, so that a key reused for another request can be
            // told from a true repetition.
            huella = claves::resumen(QString::number(p.persona ? p.persona->id : 0) + QLatin1Char('\n')
                                     + p.metodo() + QLatin1Char(' ') + QString::fromStdString(p.req.target)
                                     + QLatin1Char('\n') + QString::fromLatin1(cuerpo.toHex()));
            MemoriaUnaVez::Respuesta anterior;
            switch (n.unaVez.buscar(llave, huella, &anterior)) {
            // A repetition gets the stored status and body and returns before the handler, so the
            // change is not made twice.
            case MemoriaUnaVez::Hallazgo::repetida:
                p.res.status = anterior.estado;
                p.res.set_content(anterior.cuerpo, anterior.tipo.c_str());
                return;
            case MemoriaUnaVez::Hallazgo::ajena:
                // Cleared so that this 422 is not stored over the first request's answer; fallar
                // throws, so the next case is not entered.
                llave.clear();
                fallar(422, "una_vez_ajena");
            case MemoriaUnaVez::Hallazgo::nueva:
                break;
            }
        }
        ruta.hacer(p);
    } catch (const ErrorPedido &e) {
        responderError(p.res, e);
    } catch (const std::exception &e) {
        qCWarning(lcServidor) << "request failed:" << p.metodo() << p.camino() << e.what();
        responderError(p.res, ErrorPedido(500, s("error_interno")));
    }
    // A 409 is kept and repeated, while a 401, 429 or 507 is not, so the same key can run the
    // handler later. The key is still empty when the session check fails.
    if (!llave.isEmpty() && seRecuerda(p.res.status))
        n.unaVez.guardar(llave, huella, {p.res.status, p.res.body, p.res.get_header_value("Content-Type")},
                         Nucleo::ahora());
}

} // namespace prueba
