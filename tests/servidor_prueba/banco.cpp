/*
 * Runs a test server inside the test's own process, on a temporary folder, and talks to it over
 * loopback HTTP. Requests made with json, and the sign-ins built on it, end in pedir, which opens
 * a new client for each one and copies the answer into a Respuesta. The options are kept beside
 * the server so that reiniciar can start another on the same root.
 */
#include "banco.h"

#include <QJsonDocument>
#include <QTest>
#include <QUrl>

QJsonObject Respuesta::objeto() const
{
    // A body that is not a JSON object gives an empty object, so error() is then empty text
    // instead of a failure.
    return QJsonDocument::fromJson(cuerpo).object();
}

QJsonArray Respuesta::lista() const
{
    return QJsonDocument::fromJson(cuerpo).array();
}

QString Respuesta::encabezado(const char *nombre) const
{
    const auto it = encabezados.find(nombre);
    return it == encabezados.end() ? QString() : QString::fromStdString(it->second);
}

Banco::Banco(bool demo, const std::function<void(prueba::OpcionesServidor &)> &ajustar)
{
    m_opciones.raiz = m_dir.path();
    m_opciones.demo = demo;
    m_opciones.iteracionesClave = 1000; // sign-ins are many here; the default's cost is tested once
    // Runs after the defaults and before the server is built, so a test can override any of them.
    if (ajustar)
        ajustar(m_opciones);
    m_servidor = std::make_unique<prueba::ServidorPrueba>(m_opciones);
    if (!m_servidor->arrancar())
        qFatal("the test server did not start");
}

void Banco::reiniciar()
{
    // The old server goes first, so that two never work on the same root. The port may change, and
    // pedir asks for it each time.
    m_servidor.reset();
    m_servidor = std::make_unique<prueba::ServidorPrueba>(m_opciones);
    if (!m_servidor->arrancar())
        qFatal("the test server did not start again");
}

Respuesta Banco::pedir(const char *metodo, const QString &camino, const QByteArray &cuerpo, const QString &acceso,
                       const httplib::Headers &extra, const char *tipo)
{
    httplib::Client cliente("127.0.0.1", m_servidor->puerto());
    // The path comes already encoded; encoding it again would turn "%20" into "%2520".
    cliente.set_url_encode(false);
    cliente.set_read_timeout(30, 0);
    httplib::Request req;
    req.method = metodo;
    req.path = camino.toStdString();
    req.headers = extra;
    if (!acceso.isEmpty())
        req.headers.emplace("Authorization", "Bearer " + acceso.toStdString());
    // Null means no body. An empty text that is not null still goes out with its Content-Type.
    if (!cuerpo.isNull()) {
        req.body = cuerpo.toStdString();
        req.headers.emplace("Content-Type", tipo);
    }
    Respuesta r;
    // Without an answer r keeps estado 0, which no HTTP status uses.
    if (auto res = cliente.send(req)) {
        r.estado = res->status;
        r.cuerpo = QByteArray::fromStdString(res->body);
        r.encabezados = res->headers;
    }
    return r;
}

Respuesta Banco::json(const char *metodo, const QString &camino, const QJsonObject &cuerpo, const QString &acceso,
                      const httplib::Headers &extra)
{
    return pedir(metodo, camino, QJsonDocument(cuerpo).toJson(QJsonDocument::Compact), acceso, extra);
}

QJsonObject Banco::sesion(const char *usuario, const char *clave)
{
    const Respuesta r = json("POST", QStringLiteral("/api/sesion/entrar"),
                             {{"usuario", QString::fromUtf8(usuario)}, {"clave", QString::fromUtf8(clave)}});
    if (r.estado != 200)
        qWarning() << "sign-in refused:" << r.estado << r.cuerpo;
    return r.objeto();
}

QString Banco::entrar(const char *usuario, const char *clave)
{
    return sesion(usuario, clave).value(QStringLiteral("acceso")).toString();
}

QString Banco::consulta(std::initializer_list<std::pair<const char *, QString>> pares)
{
    QString salida;
    for (const auto &[clave, valor] : pares) {
        salida += salida.isEmpty() ? QLatin1Char('?') : QLatin1Char('&');
        // Only the value is encoded, so the names must be plain ASCII. The pair ruta and "/a b"
        // gives "?ruta=%2Fa%20b".
        salida += QLatin1String(clave) + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(valor));
    }
    return salida;
}
