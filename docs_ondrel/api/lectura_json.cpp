/*
 * Reads typed values out of parsed JSON objects and refuses a value of another JSON type with an
 * ErrorDeForma that names the key and the type wanted. The readers with a fallback ask first
 * whether the value is missing or null and check its type only after that. The strict ones skip
 * that question, so in them a null fails like any other mismatch.
 */
#include "lectura_json.h"

#include "error_de_forma.h"

#include <cmath>
#include <limits>

namespace lectura {
namespace {

// A null counts as absent: the server writes null for a value it does not have.
bool falta(const QJsonValue &v)
{
    return v.isUndefined() || v.isNull();
}

[[noreturn]] void tipoErroneo(QLatin1StringView clave, const char *esperado)
{
    throw ErrorDeForma(QStringLiteral("\"%1\" no es %2").arg(clave, QLatin1StringView(esperado)));
}

} // namespace

QString texto(const QJsonObject &objeto, QLatin1StringView clave)
{
    const QJsonValue v = objeto.value(clave);
    if (!v.isString())
        tipoErroneo(clave, "texto");
    return v.toString();
}

QString textoO(const QJsonObject &objeto, QLatin1StringView clave, const QString &siFalta)
{
    const QJsonValue v = objeto.value(clave);
    if (falta(v))
        return siFalta;
    if (!v.isString())
        tipoErroneo(clave, "texto");
    return v.toString();
}

bool booleanoO(const QJsonObject &objeto, QLatin1StringView clave, bool siFalta)
{
    const QJsonValue v = objeto.value(clave);
    if (falta(v))
        return siFalta;
    if (!v.isBool())
        tipoErroneo(clave, "booleano");
    return v.toBool();
}

qint64 entero(const QJsonValue &v, QLatin1StringView clave)
{
    if (!v.isDouble())
        tipoErroneo(clave, "número");
    // toInteger gives back its default for a number that is not exactly a qint64, so the smallest
    // qint64 stands for "not exact". A real minimum also goes on below and comes out unchanged
    // from the clamp.
    constexpr qint64 centinela = std::numeric_limits<qint64>::min();
    const qint64 exacto = v.toInteger(centinela);
    if (exacto != centinela)
        return exacto;
    const double d = std::trunc(v.toDouble());
    // Casting a double outside the range of qint64 is undefined, so it is clamped first: 1e19
    // gives the largest qint64, while 2.9 was already cut to 2 and -2.9 to -2.
    if (d >= 9.2233720368547758e18)
        return std::numeric_limits<qint64>::max();
    if (d <= -9.2233720368547758e18)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(d);
}

std::optional<qint64> enteroOpcional(const QJsonObject &objeto, QLatin1StringView clave)
{
    const QJsonValue v = objeto.value(clave);
    if (falta(v))
        return std::nullopt;
    return entero(v, clave);
}

QJsonArray listaO(const QJsonObject &objeto, QLatin1StringView clave)
{
    const QJsonValue v = objeto.value(clave);
    if (falta(v))
        return {};
    if (!v.isArray())
        tipoErroneo(clave, "lista");
    return v.toArray();
}

QJsonObject objeto(const QJsonValue &valor, QLatin1StringView que)
{
    if (!valor.isObject())
        tipoErroneo(que, "objeto");
    return valor.toObject();
}

} // namespace lectura
