/*
 * Turns each household operation into one HTTP request and its JSON answer into typed values. The
 * methods build a path, a query or a JSON body and send it through pedir, which checks that the
 * NAS client still exists and hands over to pedirJson. Answers that matter are unwrapped by
 * objetoDe or listaDe, which throw ErrorDeForma when the shape is wrong. Methods without a result
 * rely on pedirJson throwing on failure.
 */
#include "cliente_casa.h"

#include "docs_ondrel/api/cliente_docs.h"
#include "docs_ondrel/api/error_de_forma.h"
#include "docs_ondrel/api/lectura_json.h"

#include <QJsonArray>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// An absent body is refused here because lectura::objeto needs a value to read. The second
// argument only names the answer in the message raised here.
QJsonObject objetoDe(const std::optional<QJsonValue> &cuerpo, QLatin1StringView que)
{
    if (!cuerpo)
        throw ErrorDeForma(QStringLiteral("respuesta vacía de %1").arg(que));
    return lectura::objeto(*cuerpo, que);
}

// The key is both the member that holds the array and the name used in errors. A missing member
// reads as undefined, which is not an array, so it fails instead of passing for an empty list. An
// exception from one element abandons the whole list.
template<typename T, typename Leer>
QList<T> listaDe(const std::optional<QJsonValue> &cuerpo, QLatin1StringView clave, Leer leer)
{
    const QJsonValue lista = objetoDe(cuerpo, clave).value(clave);
    if (!lista.isArray())
        throw ErrorDeForma(QStringLiteral("\"%1\" no es una lista").arg(clave));
    QList<T> resultado;
    for (const QJsonValue &v : lista.toArray())
        resultado.append(leer(lectura::objeto(v, clave)));
    return resultado;
}

// Order and duplicates are kept. An empty list gives an empty array, which in a request differs
// from leaving the member out.
QJsonArray arregloDe(const QList<qint64> &ids)
{
    QJsonArray arreglo;
    for (qint64 id : ids)
        arreglo.append(id);
    return arreglo;
}

// Prefix "/api/personas/", id 7 and suffix "/carpetas" give "/api/personas/7/carpetas".
QString conId(QLatin1StringView prefijo, qint64 id, QLatin1StringView sufijo = {})
{
    return prefijo + QString::number(id) + sufijo;
}

} // namespace

ClienteCasa::ClienteCasa(ClienteNasDocs *nas)
    : m_nas(nas)
{
}

// Parameters are taken by value so that they live in the coroutine across the wait. The JSON body
// comes before the query, the reverse of pedirJson, so a call with only a body need not pass an
// empty query.
QCoro::Task<std::optional<QJsonValue>> ClienteCasa::pedir(QByteArray metodo, QString ruta,
                                                          std::optional<QJsonObject> json,
                                                          QList<std::pair<QString, QString>> consulta)
{
    // The QPointer turns null when the client is destroyed, so this raises an error in place of
    // using a dangling pointer. Thrown inside a coroutine, it reaches the caller when the task is
    // awaited.
    if (!m_nas)
        throw std::logic_error("ClienteCasa sin su ClienteNasDocs");
    co_return co_await pedirJson(*m_nas, std::move(metodo), std::move(ruta), std::move(consulta),
                                 std::move(json));
}

QCoro::Task<QList<PersonaNas>> ClienteCasa::personas()
{
    const auto cuerpo = co_await pedir("GET", u"/api/personas"_s);
    co_return listaDe<PersonaNas>(cuerpo, "personas"_L1, &PersonaNas::desdeJson);
}

QCoro::Task<PersonaNas> ClienteCasa::agregarPersona(QString nombre, QString usuario, QString clave,
                                                    QString rol)
{
    const QJsonObject json{{"nombre"_L1, nombre}, {"usuario"_L1, usuario}, {"clave"_L1, clave}, {"rol"_L1, rol}};
    const auto cuerpo = co_await pedir("POST", u"/api/personas"_s, json);
    // The person is the answer object itself; "persona" is only its name in errors, not a member
    // looked up.
    co_return PersonaNas::desdeJson(objetoDe(cuerpo, "persona"_L1));
}

QCoro::Task<void> ClienteCasa::eliminarPersona(qint64 id)
{
    // The value of the answer is dropped, but pedirJson has still parsed it: an empty body is
    // fine, while one that is not JSON throws even after a successful status.
    co_await pedir("DELETE", conId("/api/personas/"_L1, id));
}

QCoro::Task<PersonaNas> ClienteCasa::cambiarRol(qint64 id, QString rol)
{
    const QJsonObject json{{"rol"_L1, rol}};
    const auto cuerpo = co_await pedir("PATCH", conId("/api/personas/"_L1, id), json);
    co_return PersonaNas::desdeJson(objetoDe(cuerpo, "persona"_L1));
}

QCoro::Task<void> ClienteCasa::carpetasDePersona(qint64 id, QList<qint64> carpetas)
{
    // An empty list is still sent, as an empty array.
    const QJsonObject json{{"carpetas"_L1, arregloDe(carpetas)}};
    co_await pedir("PUT", conId("/api/personas/"_L1, id, "/carpetas"_L1), json);
}

QCoro::Task<void> ClienteCasa::desconectarEspacioDe(qint64 id)
{
    co_await pedir("DELETE", conId("/api/personas/"_L1, id, "/espacio"_L1));
}

QCoro::Task<QList<CarpetaDeLaCasa>> ClienteCasa::carpetas()
{
    const auto cuerpo = co_await pedir("GET", u"/api/carpetas"_s);
    co_return listaDe<CarpetaDeLaCasa>(cuerpo, "carpetas"_L1, &CarpetaDeLaCasa::desde);
}

QCoro::Task<qint64> ClienteCasa::agregarCarpeta(QString ruta)
{
    const QJsonObject json{{"ruta"_L1, ruta}};
    const auto cuerpo = co_await pedir("POST", u"/api/carpetas"_s, json);
    co_return lectura::entero(objetoDe(cuerpo, "carpeta"_L1).value("id"_L1), "id"_L1);
}

QCoro::Task<void> ClienteCasa::cambiarCarpeta(qint64 id, std::optional<QString> nombre,
                                              std::optional<bool> paraTodos,
                                              std::optional<QList<qint64>> personas)
{
    // A value that is given but empty still counts as a change: an empty list of people sends
    // "personas": [], while nullopt leaves the member out. With nothing given, the request goes
    // out with an empty object.
    QJsonObject cambios;
    if (nombre)
        cambios.insert("nombre"_L1, *nombre);
    if (paraTodos)
        cambios.insert("para_todos"_L1, *paraTodos);
    if (personas)
        cambios.insert("personas"_L1, arregloDe(*personas));
    co_await pedir("PATCH", conId("/api/carpetas/"_L1, id), cambios);
}

QCoro::Task<void> ClienteCasa::quitarCarpeta(qint64 id)
{
    co_await pedir("DELETE", conId("/api/carpetas/"_L1, id));
}

QCoro::Task<QList<CarpetaDelNas>> ClienteCasa::explorarNas(QString ruta)
{
    const QList<std::pair<QString, QString>> consulta{{u"ruta"_s, ruta}};
    // The empty braces mean no JSON body; the path travels in the query.
    const auto cuerpo = co_await pedir("GET", u"/api/carpetas/explorar"_s, {}, consulta);
    co_return listaDe<CarpetaDelNas>(cuerpo, "carpetas"_L1, &CarpetaDelNas::desde);
}

QCoro::Task<PersonaNas> ClienteCasa::yo()
{
    const auto cuerpo = co_await pedir("GET", u"/api/yo"_s);
    co_return PersonaNas::desdeJson(objetoDe(cuerpo, "yo"_L1));
}

QCoro::Task<QString> ClienteCasa::conectarEspacio(QString usuario, QString clave)
{
    const QJsonObject json{{"usuario"_L1, usuario}, {"clave"_L1, clave}};
    const auto cuerpo = co_await pedir("POST", u"/api/mis-carpetas/conectar"_s, json);
    // The first "espacio" names the answer in errors and the second is the member read. A missing
    // member gives "", but an empty body still throws.
    co_return lectura::textoO(objetoDe(cuerpo, "espacio"_L1), "espacio"_L1, {});
}

QCoro::Task<void> ClienteCasa::desconectarEspacio()
{
    // The same address as conectarEspacio, told apart by the method. It carries no id, unlike
    // desconectarEspacioDe.
    co_await pedir("DELETE", u"/api/mis-carpetas/conectar"_s);
}
