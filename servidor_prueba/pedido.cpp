/*
 * Gives handlers typed access to one HTTP request and writes its JSON answer. The constructor
 * splits and decodes the query once, and the query readers then search that list. The body readers
 * are static: a handler first gets the object from cuerpo and passes it to them key by key. Bad
 * input leaves through fallar as an ErrorPedido exception, so a handler needs no error checks of
 * its own but must run where that exception is caught.
 */
#include "servidor_prueba/pedido.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringDecoder>

#include <cmath>

namespace prueba {

namespace {
constexpr qint64 mayorExacto = 9007199254740992LL; // 2^53: the largest exact JSON integer

QString deUtf8(const std::string &s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

[[noreturn]] void falta(const char *clave)
{
    // Serves for a wrong JSON type as well as for an absent key: {"a": 5} read with texto(o, "a")
    // also ends here.
    fallar(400, "falta_dato", {{QStringLiteral("campo"), QString::fromLatin1(clave)}});
}

[[noreturn]] void fueraDeRango(const char *clave)
{
    fallar(400, "numero_invalido", {{QStringLiteral("campo"), QString::fromLatin1(clave)}});
}
} // namespace

void fallar(int estado, const char *codigo, QJsonObject extra)
{
    // Since this throws, callers go on without a return: the line after a failed check can rely on
    // the check having passed.
    throw ErrorPedido(estado, QString::fromLatin1(codigo), std::move(extra));
}

Pedido::Pedido(const httplib::Request &req, httplib::Response &res, QRegularExpressionMatch partes)
    : req(req), res(res), m_partes(std::move(partes))
{
    const auto signo = req.target.find('?');
    // Without a "?" the list stays empty, so each name counts as absent.
    if (signo == std::string::npos)
        return;
    const QByteArray consulta = QByteArray::fromStdString(req.target.substr(signo + 1));
    // Splitting comes before percent-decoding, so an encoded separator stays inside its value:
    // "a=1%262" gives one pair, a = "1&2".
    for (const QByteArray &par : consulta.split('&')) {
        if (par.isEmpty())
            continue;
        // The first "=" divides the pair, so "a=b=c" gives the value "b=c". A name without "=" is
        // kept with an empty value and counts as present.
        const qsizetype igual = par.indexOf('=');
        const QByteArray clave = igual < 0 ? par : par.left(igual);
        const QByteArray valor = igual < 0 ? QByteArray() : par.mid(igual + 1);
        // Stateless makes a sequence cut off at the end of the value an error instead of a wait
        // for more bytes. A new decoder for each pair keeps one bad value from marking the next.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString texto = utf8.decode(QByteArray::fromPercentEncoding(valor));
        m_consulta.append({QString::fromUtf8(QByteArray::fromPercentEncoding(clave)),
                           utf8.hasError() ? std::nullopt : std::optional(std::move(texto))});
    }
}

QString Pedido::metodo() const { return deUtf8(req.method); }
QString Pedido::camino() const { return deUtf8(req.path); }
QString Pedido::encabezado(const char *nombre) const { return deUtf8(req.get_header_value(nombre)); }
QString Pedido::consulta(const char *nombre) const
{
    // The first match wins: "a=1&a=2" reads as "1". A bad value is refused when it is read, so a
    // broken parameter that no handler asks for does no harm to the request.
    for (const auto &[clave, valor] : m_consulta) {
        if (clave != QLatin1String(nombre))
            continue;
        if (!valor)
            fallar(400, "consulta_invalida", {{QStringLiteral("campo"), clave}});
        return *valor;
    }
    return {};
}

bool Pedido::tieneConsulta(const char *nombre) const
{
    for (const auto &par : m_consulta) {
        if (par.first == QLatin1String(nombre))
            return true;
    }
    return false;
}
QString Pedido::direccionRemota() const { return deUtf8(req.remote_addr); }

qint64 Pedido::enteroDeConsulta(const char *nombre, qint64 minimo, qint64 maximo) const
{
    // consulta gives "" for an absent name too, so presence is tested first: absent is
    // "falta_dato", while "n=" reaches the number check and is "numero_invalido".
    if (!tieneConsulta(nombre))
        falta(nombre);
    const QString texto = consulta(nombre);
    bool bien = false;
    const qint64 n = texto.toLongLong(&bien);
    // toLongLong itself accepts a leading plus and surrounding spaces; the extra tests refuse "+5"
    // and " 5".
    if (!bien || texto.startsWith(QLatin1Char('+')) || texto.trimmed() != texto)
        fallar(400, "numero_invalido", {{QStringLiteral("campo"), QString::fromLatin1(nombre)}});
    if (n < minimo || n > maximo)
        fueraDeRango(nombre);
    return n;
}

int Pedido::idDelCamino(int parte) const
{
    bool bien = false;
    const qint64 n = m_partes.captured(parte).toLongLong(&bien);
    // A group that captured nothing gives an empty string, which fails the conversion. The upper
    // bound is the largest int, so the cast below loses nothing.
    if (!bien || n < 1 || n > 2147483647)
        fallar(400, "numero_invalido", {{QStringLiteral("campo"), QStringLiteral("id")}});
    return int(n);
}

QJsonObject Pedido::cuerpo() const
{
    QJsonParseError error;
    // fromRawData wraps the body without copying it, so req.body must stay alive and unchanged
    // during the parse. An empty body is a parse error, and a valid array fails the isObject test.
    const QJsonDocument doc = QJsonDocument::fromJson(
        QByteArray::fromRawData(req.body.data(), qsizetype(req.body.size())), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        fallar(400, "json_invalido");
    return doc.object();
}

QString Pedido::texto(const QJsonObject &o, const char *clave)
{
    const QJsonValue v = o.value(QLatin1String(clave));
    if (!v.isString())
        falta(clave);
    return v.toString();
}

std::optional<QString> Pedido::textoOpcional(const QJsonObject &o, const char *clave)
{
    const QJsonValue v = o.value(QLatin1String(clave));
    // An explicit null means the same as an absent key; another type that is not a string is still
    // an error.
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isString())
        falta(clave);
    return v.toString();
}

bool Pedido::booleano(const QJsonObject &o, const char *clave)
{
    const QJsonValue v = o.value(QLatin1String(clave));
    if (!v.isBool())
        falta(clave);
    return v.toBool();
}

qint64 Pedido::entero(const QJsonObject &o, const char *clave, qint64 minimo, qint64 maximo)
{
    const QJsonValue v = o.value(QLatin1String(clave));
    if (!v.isDouble())
        falta(clave);
    const double d = v.toDouble();
    // Must come before the cast: converting a double such as 1e300 to qint64 is undefined
    // behaviour.
    if (!std::isfinite(d) || std::abs(d) > double(mayorExacto))
        fueraDeRango(clave);
    // Fractions are cut toward zero before the range test: with a minimum of 1, 1.9 is accepted as
    // 1 and 0.9 becomes 0 and is refused.
    const qint64 n = qint64(std::trunc(d));
    if (n < minimo || n > maximo)
        fueraDeRango(clave);
    return n;
}

QList<int> Pedido::ids(const QJsonObject &o, const char *clave)
{
    const QJsonValue v = o.value(QLatin1String(clave));
    if (!v.isArray())
        falta(clave);
    QList<int> salida;
    for (const QJsonValue &e : v.toArray()) {
        if (!e.isDouble())
            falta(clave);
        const double d = e.toDouble();
        if (!std::isfinite(d) || d < 1 || d > 2147483647.0)
            fueraDeRango(clave);
        // Keeps the order of first appearance and drops repeats after the cut to int: [3, 1, 3.7]
        // gives [3, 1]. An empty array gives an empty list.
        if (!salida.contains(int(d)))
            salida.append(int(d));
    }
    return salida;
}

QStringList Pedido::textos(const QJsonObject &o, const char *clave)
{
    const QJsonValue v = o.value(QLatin1String(clave));
    if (!v.isArray())
        falta(clave);
    QStringList salida;
    for (const QJsonValue &e : v.toArray()) {
        if (!e.isString())
            falta(clave);
        salida.append(e.toString());
    }
    return salida;
}

void Pedido::json(const QJsonValue &valor, int estado)
{
    // QJsonDocument holds an array or an object at its top. Whatever is not an array goes through
    // toObject, which gives {} for a plain string or number.
    const QByteArray bytes = valor.isArray() ? QJsonDocument(valor.toArray()).toJson(QJsonDocument::Compact)
                                             : QJsonDocument(valor.toObject()).toJson(QJsonDocument::Compact);
    res.status = estado;
    res.set_content(bytes.constData(), size_t(bytes.size()), "application/json; charset=utf-8");
}

} // namespace prueba
