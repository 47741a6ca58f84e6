/*
 * Puts an HTTP server in front of a real ServidorPrueba, so that tests can replace chosen answers
 * and let the rest through. Each request is counted, then looked up among the replacements by path
 * and "ruta" parameter; if none fits, it is forwarded to the real server and the reply copied
 * back. Requests are handled on pool threads while the test registers replacements from its own,
 * so both maps are used only under m_cerrojo.
 */
#include "servidor_hostil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>

namespace prueba {

namespace {

// An empty ruta gives the key that atender falls back to for any ruta on that path.
QString clave(const QString &camino, const QString &ruta)
{
    return camino + QLatin1Char('?') + ruta;
}

// Headers that belong to one hop, or that the library adds by itself.
bool deUnTramo(const std::string &nombre)
{
    static const char *const propios[] = {"host", "content-length", "transfer-encoding", "connection", "keep-alive",
                                          "remote_addr", "remote_port", "local_addr", "local_port", "accept-encoding"};
    // Header names are case-insensitive, so they are lowered before comparing with the list.
    std::string minusculas;
    for (char c : nombre)
        minusculas += char(std::tolower(static_cast<unsigned char>(c)));
    for (const char *propio : propios)
        if (minusculas == propio)
            return true;
    return false;
}

} // namespace

ServidorHostil::ServidorHostil(OpcionesServidor opciones)
    : m_real(std::make_unique<ServidorPrueba>(std::move(opciones)))
{
}

// The order matters: stop ends the listening loop, join waits for its thread, and only then does
// the real server go, since requests in progress may still be forwarded to it.
ServidorHostil::~ServidorHostil()
{
    m_http.stop();
    if (m_hilo.joinable())
        m_hilo.join();
    m_real.reset();
}

// The real server starts first because pasar needs its port. Returns false if it does not start,
// no port can be bound, or the listener is not running within 10 seconds.
bool ServidorHostil::arrancar()
{
    if (!m_real->arrancar())
        return false;
    // With 16 threads, a replacement that holds its answer back does not stop other requests from
    // being served.
    m_http.new_task_queue = [] { return new httplib::ThreadPool(16); };
    const auto atender = [this](const httplib::Request &pedido, httplib::Response &respuesta) {
        this->atender(pedido, respuesta);
    };
    m_http.Get(".*", atender);
    m_http.Post(".*", atender);
    m_http.Put(".*", atender);
    m_http.Patch(".*", atender);
    m_http.Delete(".*", atender);
    // The system picks a free port. Binding before the thread starts means the port is known by
    // the time arrancar returns.
    const int puerto = m_http.bind_to_any_port("127.0.0.1");
    if (puerto <= 0)
        return false;
    m_puerto = quint16(puerto);
    m_hilo = std::thread([this] { m_http.listen_after_bind(); });
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The running state is set from the other thread, so it is polled here.
    while (!m_http.is_running() && std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return m_http.is_running();
}

QUrl ServidorHostil::direccion() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_puerto));
}

// A second call with the same path and ruta replaces the first.
void ServidorHostil::tomar(const QString &camino, const QString &ruta, Respuesta respuesta)
{
    std::lock_guard guarda(m_cerrojo);
    m_tomadas.insert(clave(camino, ruta), std::move(respuesta));
}

// Only the replacements go; the request counts are kept.
void ServidorHostil::soltarTodo()
{
    std::lock_guard guarda(m_cerrojo);
    m_tomadas.clear();
}

// Counts requests to the path whatever their ruta, replaced or forwarded; a path never asked for
// gives 0.
int ServidorHostil::pedidosA(const QString &camino) const
{
    std::lock_guard guarda(m_cerrojo);
    return m_pedidos.value(camino);
}

std::string ServidorHostil::listado(const QString &ruta, const QJsonArray &entradas)
{
    const QJsonObject listado{{QStringLiteral("ruta"), ruta},
                              {QStringLiteral("escribible"), true},
                              {QStringLiteral("entradas"), entradas}};
    return QJsonDocument(listado).toJson(QJsonDocument::Compact).toStdString();
}

QJsonObject ServidorHostil::entrada(const QString &nombre, const QString &ruta, bool carpeta, double tamano)
{
    return {{QStringLiteral("nombre"), nombre},
            {QStringLiteral("ruta"), ruta},
            {QStringLiteral("carpeta"), carpeta},
            {QStringLiteral("tamano"), tamano},
            {QStringLiteral("modificado"), QStringLiteral("2026-03-01T10:00:00Z")},
            {QStringLiteral("tipo"), carpeta ? QStringLiteral("inode/directory") : QStringLiteral("application/octet-stream")}};
}

void ServidorHostil::atender(const httplib::Request &pedido, httplib::Response &respuesta)
{
    const QString camino = QString::fromStdString(pedido.path);
    const QString ruta = QString::fromStdString(pedido.get_param_value("ruta"));
    Respuesta tomada;
    {
        std::lock_guard guarda(m_cerrojo);
        ++m_pedidos[camino];
        // Takes a copy, so soltarTodo can run while the replacement is still in use.
        tomada = m_tomadas.value(clave(camino, ruta));
        // An exact ruta wins over the replacement registered for the whole path.
        if (!tomada)
            tomada = m_tomadas.value(clave(camino, QString()));
    }
    // Called after the lock is released: a slow replacement does not hold up the others, and it
    // may call tomar or pedidosA itself without a deadlock.
    if (tomada)
        tomada(pedido, respuesta);
    else
        pasar(pedido, respuesta);
}

void ServidorHostil::pasar(const httplib::Request &pedido, httplib::Response &respuesta)
{
    httplib::Client real("127.0.0.1", m_real->puerto());
    real.set_read_timeout(std::chrono::seconds(60));
    httplib::Headers encabezados;
    for (const auto &[nombre, valor] : pedido.headers)
        if (!deUnTramo(nombre))
            encabezados.emplace(nombre, valor);
    // The path comes without its query, so the query is rebuilt from the parsed parameters.
    std::string destino = pedido.path;
    if (!pedido.params.empty())
        destino += '?' + httplib::detail::params_to_query_str(pedido.params);
    const std::string tipo = pedido.get_header_value("Content-Type");
    const auto enviar = [&]() -> httplib::Result {
        if (pedido.method == "GET")
            return real.Get(destino, encabezados);
        if (pedido.method == "POST")
            return real.Post(destino, encabezados, pedido.body, tipo);
        if (pedido.method == "PUT")
            return real.Put(destino, encabezados, pedido.body, tipo);
        if (pedido.method == "PATCH")
            return real.Patch(destino, encabezados, pedido.body, tipo);
        return real.Delete(destino, encabezados, pedido.body, tipo);
    };
    const httplib::Result resultado = enviar();
    // No answer from the real server becomes a 502, which a test can tell apart from the server's
    // own errors.
    if (!resultado) {
        respuesta.status = 502;
        return;
    }
    respuesta.status = resultado->status;
    // Content-Type is left to set_content below, which would otherwise add it a second time.
    for (const auto &[nombre, valor] : resultado->headers)
        if (!deUnTramo(nombre) && nombre != "Content-Type")
            respuesta.set_header(nombre, valor);
    respuesta.set_content(resultado->body, resultado->get_header_value("Content-Type"));
}

} // namespace prueba
