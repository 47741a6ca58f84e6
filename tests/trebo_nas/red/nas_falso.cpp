/*
 * Builds the canned answers the fake network gives in place of a Docs server, and sets the time
 * conditions of a test. The answer functions only make values, while queRenueva is a whole handler
 * that decides by path and token. Ambiente changes static limits and the client's clock, so it has
 * to be alive before a test makes tokens or sends requests.
 */
#include "nas_falso.h"

#include "red/cliente_nas.h"

namespace nas_falso {

Contestacion salud(const QString &nas, const QString &llegada)
{
    QJsonObject cuerpo{{"estado", "ok"}};
    // An empty argument leaves the field out altogether, which is how a server without identity is
    // played.
    if (!nas.isEmpty())
        cuerpo.insert("nas", nas);
    if (!llegada.isEmpty())
        cuerpo.insert("llegada", llegada);
    return Contestacion::json(200, cuerpo);
}

Contestacion sesion(const QString &acceso, const QString &renovacion, int venceEnSegundos, const QString &nas)
{
    QJsonObject cuerpo{{"acceso", acceso}, {"renovacion", renovacion}, {"vence_acceso", venceEnSegundos},
                       {"persona", QJsonObject{{"id", 7}, {"usuario", "ana@casa.test"}, {"nombre", "Ana"},
                                               {"rol", "administrador"}, {"espacio", QJsonValue()}}}};
    if (!nas.isEmpty())
        cuerpo.insert("nas", nas);
    return Contestacion::json(200, cuerpo);
}

Contestacion vacia(int estado)
{
    return Contestacion::crudo(estado, {}, {});
}

bool esSalud(const PedidoFalso &pedido)
{
    return pedido.url.path().endsWith(QLatin1String("/api/salud"));
}

Contestacion queRenueva(const PedidoFalso &pedido)
{
    using namespace std::chrono_literals;
    // Health comes before the token check because it must answer without a session.
    if (esSalud(pedido))
        return salud();
    if (pedido.url.path() == QLatin1String("/api/sesion/renovar"))
        return sesion(QStringLiteral("acceso-2"), QStringLiteral("renovacion-2")).tras(30ms);
    if (pedido.encabezado("Authorization") != "Bearer acceso-2")
        return Contestacion::json(401, {{"error", "sesion_vencida"}});
    return Contestacion::json(200, {{"ok", true}});
}

Ambiente::Ambiente()
    : pedido_(Plazos::pedido), docs_(Plazos::docs), reintento_(Plazos::reintento), subida_(Plazos::subida),
      puerta_(Plazos::puerta), medida_(Plazos::medida)
{
    using namespace std::chrono_literals;
    // The member initialisers have already saved the real limits by this point.
    Plazos::pedido = 150ms;
    Plazos::docs = 150ms;
    Plazos::reintento = 600ms;
    Plazos::subida = 600ms;
    Plazos::puerta = 150ms;
    Plazos::medida = 100ms;
    ahora = QDateTime(QDate(2024, 5, 1), QTime(12, 0));
    // The clock reads ahora on each call, so avanzar takes effect at once.
    ClienteNas::reloj = [] { return ahora; };
}

Ambiente::~Ambiente()
{
    Plazos::pedido = pedido_;
    Plazos::docs = docs_;
    Plazos::reintento = reintento_;
    Plazos::subida = subida_;
    Plazos::puerta = puerta_;
    Plazos::medida = medida_;
    ClienteNas::reloj = [] { return QDateTime::currentDateTime(); };
}

} // namespace nas_falso
