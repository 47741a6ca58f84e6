/*
 * Turns small HTTP requests into calls on the running test server. The last part of the path picks
 * the operation: a GET reads what the server has recorded about one path, a POST changes its
 * behaviour with values taken from a JSON body. Refusals leave atender as exceptions, which
 * Despachador turns into JSON error answers.
 */
#include "servidor_prueba/api_pruebas.h"

#include "servidor_prueba/pedido.h"
#include "servidor_prueba/servidor.h"

#include <QJsonObject>

namespace prueba {

namespace {
QString s(const char *texto) { return QString::fromLatin1(texto); }
} // namespace

void ApiPruebas::atender(Pedido &p)
{
    // sizeof counts the closing NUL, hence the minus one: the prefix is 9 characters, and
    // "/_prueba/demora" leaves "demora".
    const QString que = p.camino().mid(int(sizeof("/_prueba/")) - 1);
    if (p.metodo() == QLatin1String("GET")) {
        const QString ruta = p.consulta("ruta");
        if (que == QLatin1String("pedidos")) {
            p.json(QJsonObject{{s("pedidos"), m_servidor.pedidosA(ruta)}, {s("bytes"), double(m_servidor.bytesA(ruta))}});
        } else if (que == QLatin1String("encabezados")) {
            QJsonObject encabezados;
            const auto vistos = m_servidor.ultimosEncabezados(ruta);
            for (auto it = vistos.cbegin(); it != vistos.cend(); ++it)
                encabezados.insert(it.key(), it.value());
            p.json(QJsonObject{{s("encabezados"), encabezados}});
        } else {
            fallar(404, "no_existe");
        }
        return;
    }
    if (p.metodo() != QLatin1String("POST"))
        fallar(405, "metodo_no_permitido");
    // An empty body is read as an empty object, so switches without fields, such as "vencer" and
    // "limpiar", can be posted with nothing in them.
    const QJsonObject cuerpo = p.req.body.empty() ? QJsonObject() : p.cuerpo();
    QJsonObject respuesta;
    if (que == QLatin1String("demora"))
        m_servidor.demora(int(Pedido::entero(cuerpo, "ms", 0, 600000)), Pedido::textoOpcional(cuerpo, "ruta").value_or(QString()));
    else if (que == QLatin1String("colgar"))
        m_servidor.colgarEn(Pedido::texto(cuerpo, "ruta"));
    else if (que == QLatin1String("forzar"))
        m_servidor.forzarEstado(Pedido::texto(cuerpo, "ruta"), int(Pedido::entero(cuerpo, "estado", 100, 599)),
                                Pedido::textoOpcional(cuerpo, "html").value_or(QString()));
    else if (que == QLatin1String("nas"))
        m_servidor.cambiarNas(Pedido::texto(cuerpo, "nas"));
    else if (que == QLatin1String("nas-sesion"))
        m_servidor.cambiarNasDeSesion(Pedido::texto(cuerpo, "nas"));
    else if (que == QLatin1String("llegada"))
        m_servidor.forzarLlegada(Pedido::texto(cuerpo, "llegada"));
    else if (que == QLatin1String("vencer"))
        m_servidor.vencerAccesos();
    else if (que == QLatin1String("revocar"))
        m_servidor.revocarSesiones(Pedido::texto(cuerpo, "usuario"));
    else if (que == QLatin1String("cuota"))
        m_servidor.fijarCuota(Pedido::entero(cuerpo, "bytes", -1, qint64(1) << 52));
    else if (que == QLatin1String("otro-disco"))
        m_servidor.simularOtroDisco(Pedido::booleano(cuerpo, "si"));
    else if (que == QLatin1String("llave")) {
        // Both setters run each time: a field left out of the body reaches its setter as an empty
        // string, so send both fields when both matter.
        m_servidor.presentarLlave(Pedido::textoOpcional(cuerpo, "llave").value_or(QString()));
        m_servidor.fallarLlave(Pedido::textoOpcional(cuerpo, "error").value_or(QString()));
    } else if (que == QLatin1String("llave-nueva")) {
        // An empty return is taken as "no such person"; otherwise the new secret travels back in
        // the answer, the one POST switch whose reply is not an empty object.
        const QString secreto = m_servidor.registrarLlave(Pedido::texto(cuerpo, "usuario"));
        if (secreto.isEmpty())
            fallar(404, "no_existe");
        respuesta.insert(s("llave"), secreto);
    } else if (que == QLatin1String("limpiar"))
        m_servidor.limpiarFallas();
    else
        fallar(404, "no_existe");
    p.json(respuesta);
}

} // namespace prueba
