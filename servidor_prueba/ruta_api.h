#pragma once

#include <QRegularExpression>

#include <functional>

namespace prueba {

class Pedido;

enum class Permiso {
    libre,           // no session
    sesion,          // "Authorization: Bearer"
    sesionOConsulta, // the bearer header or the query "t" (files fetched by players and viewers)
    administrador,   // a session of an administrator
};

// One endpoint: method, path pattern (anchored), who may call it, and its handler.
struct RutaApi
{
    QByteArray metodo;
    QRegularExpression patron;
    Permiso permiso;
    std::function<void(Pedido &)> hacer;
};

inline QRegularExpression patronExacto(const char *patron)
{
    return QRegularExpression(QLatin1Char('^') + QString::fromLatin1(patron) + QLatin1Char('$'));
}

} // namespace prueba
