/*
 * Runs the HTTP server on loopback and ties its parts together. arrancar loads a Nucleo, builds a
 * Despachador on it, sets up the library's server and starts a thread for its loop; each request
 * then goes to Despachador::atender. parar undoes this in an order that lets running requests
 * finish before the objects they use are destroyed. The options and the fault switches live as
 * long as the ServidorPrueba object, while the rest is built anew at each start.
 */
#include "servidor_prueba/servidor.h"

#include "servidor_prueba/claves.h"
#include "servidor_prueba/despachador.h"
#include "servidor_prueba/nucleo.h"

#include <httplib.h>

#include <thread>

#ifdef _WIN32
#include <winsock2.h>
#else
#include <sys/socket.h>
#endif

namespace prueba {

namespace {
// Also bounds how many requests can be handled at once: with 64 of them hung, the next one waits
// in the queue.
constexpr int hilos = 64; // hung requests in tests hold a thread each
} // namespace

// Member order matters: members are initialised as declared, and fallas reads opciones.nas, so
// opciones must stand before it.
struct ServidorPrueba::Privado
{
    explicit Privado(OpcionesServidor o) : opciones(std::move(o)), fallas(opciones.nas) {}

    OpcionesServidor opciones;
    Fallas fallas;
    std::unique_ptr<Nucleo> nucleo;
    std::unique_ptr<Despachador> despachador;
    std::unique_ptr<httplib::Server> http;
    std::thread hilo;
    quint16 puerto = 0;
    bool tls = false;
};

ServidorPrueba::ServidorPrueba(OpcionesServidor opciones)
    : d(std::make_unique<Privado>(std::move(opciones)))
{
}

ServidorPrueba::~ServidorPrueba()
{
    // Needed before the members go: destroying a std::thread that is still joinable ends the
    // process.
    parar();
}

bool ServidorPrueba::arrancar()
{
    // A second call on a running server changes nothing and reports success. A failed start leaves
    // http empty, so arrancar can be tried again.
    if (d->http)
        return true;
    d->fallas.reanudar();
    d->nucleo = std::make_unique<Nucleo>(d->opciones, d->fallas);
    if (!d->nucleo->cargar()) {
        d->nucleo.reset();
        return false;
    }
    d->despachador = std::make_unique<Despachador>(*d->nucleo, *this);

    // One of the two paths is enough to choose TLS. A half-filled pair therefore fails the
    // is_valid test below instead of quietly serving plain HTTP.
    d->tls = !d->opciones.certificado.isEmpty() || !d->opciones.clave.isEmpty();
    if (d->tls)
        d->http = std::make_unique<httplib::SSLServer>(d->opciones.certificado.toLocal8Bit().constData(),
                                                       d->opciones.clave.toLocal8Bit().constData());
    else
        d->http = std::make_unique<httplib::Server>();
    httplib::Server &http = *d->http;
    if (!http.is_valid()) {
        qCWarning(lcServidor) << "the TLS certificate or key cannot be used";
        parar();
        return false;
    }
    // The library takes ownership of the returned pool and deletes it when its loop ends.
    http.new_task_queue = [] { return new httplib::ThreadPool(hilos); };
    // A larger body is answered 413 by the library, which the error handler below turns into
    // "pedido_grande".
    http.set_payload_max_length(Despachador::tramoMaximo);
    http.set_keep_alive_max_count(100);
    // The library's default also sets SO_REUSEPORT, which lets two servers share a port: a port
    // in use must make `arrancar` fail instead. On Windows SO_REUSEADDR would let a second server
    // take the port over; SO_EXCLUSIVEADDRUSE is what refuses it there.
    http.set_socket_options([](socket_t s) {
        const int si = 1;
#ifdef _WIN32
        ::setsockopt(s, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char *>(&si), sizeof si);
#else
        ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &si, sizeof si);
#endif
    });
    // Answers go out in more than one write: without this, each request after the first on a kept
    // connection waits for the peer's delayed acknowledgement. Accepted connections inherit it
    // from the listening socket.
    http.set_tcp_nodelay(true);
    // Runs on the pool's threads and reaches the Despachador through `this`, so both must outlive
    // the last request; parar sees to that by joining first.
    auto atender = [this](const httplib::Request &req, httplib::Response &res) { d->despachador->atender(req, res); };
    // The patterns match any path, so choosing the endpoint is left to the Despachador.
    http.Get(".*", atender);
    http.Post(".*", atender);
    http.Put(".*", atender);
    http.Patch(".*", atender);
    http.Delete(".*", atender);
    http.Options(".*", atender);
    // What the library answers by itself (a body over the limit, a malformed request) is JSON too.
    http.set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request &, httplib::Response &res) {
        // The library calls this handler for its own errors and for error statuses set by atender.
        // A Content-Type shows that an answer has already been written, and it must not be
        // replaced. A bare 404 becomes {"error":"error_404"}.
        if (res.has_header("Content-Type"))
            return httplib::Server::HandlerResponse::Unhandled;
        const std::string codigo = res.status == 413 ? "pedido_grande"
                                   : res.status == 416 ? "rango_invalido"
                                                       : "error_" + std::to_string(res.status);
        res.set_content("{\"error\":\"" + codigo + "\"}", "application/json; charset=utf-8");
        return httplib::Server::HandlerResponse::Handled;
    }));

    // Both ways of binding give -1 on failure, so one test covers them. Binding here, before the
    // thread exists, lets arrancar report a port in use and know the number chosen for port 0.
    const int puerto = d->opciones.puerto == 0 ? http.bind_to_any_port("127.0.0.1")
                                               : (http.bind_to_port("127.0.0.1", d->opciones.puerto) ? d->opciones.puerto : -1);
    if (puerto <= 0) {
        qCWarning(lcServidor) << "cannot listen on 127.0.0.1 port" << d->opciones.puerto;
        parar();
        return false;
    }
    d->puerto = quint16(puerto);
    // The thread holds a reference to the server owned by d->http, so that pointer may be reset
    // only after the join.
    d->hilo = std::thread([&http] { http.listen_after_bind(); });
    // Serving when this returns; also, a stop before the loop runs would be lost.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!http.is_running() && std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!http.is_running()) {
        qCWarning(lcServidor) << "the server loop did not start";
        parar();
        return false;
    }
    return true;
}

void ServidorPrueba::parar()
{
    // Comes first because a hung request occupies a pool thread, and the join below waits for the
    // pool to finish.
    d->fallas.soltarTodo();
    if (d->http) {
        d->http->stop();
        // There is no thread yet when arrancar gives up on the certificate or the port and calls
        // this to clean up.
        if (d->hilo.joinable())
            d->hilo.join();
        d->http.reset();
    }
    // No handler runs after the join, so these can go now: first the Despachador, then the Nucleo
    // it was built on. If arrancar was not called, the resets do nothing.
    d->despachador.reset();
    d->nucleo.reset();
    d->puerto = 0;
}

quint16 ServidorPrueba::puerto() const { return d->puerto; }

QUrl ServidorPrueba::direccion() const
{
    return QUrl(QStringLiteral("%1://127.0.0.1:%2").arg(d->tls ? QStringLiteral("https") : QStringLiteral("http")).arg(d->puerto));
}

QString ServidorPrueba::raiz() const { return d->opciones.raiz; }

// The switches go straight to Fallas, which exists from construction on, so they can be set before
// arrancar.
void ServidorPrueba::demora(int ms, const QString &ruta) { d->fallas.demora(ms, ruta); }
void ServidorPrueba::colgarEn(const QString &ruta) { d->fallas.colgarEn(ruta); }
void ServidorPrueba::forzarEstado(const QString &ruta, int estado, const QString &cuerpoHtml)
{
    d->fallas.forzarEstado(ruta, estado, cuerpoHtml);
}
void ServidorPrueba::cambiarNas(const QString &nas) { d->fallas.cambiarNas(nas); }
void ServidorPrueba::cambiarNasDeSesion(const QString &nas) { d->fallas.cambiarNasDeSesion(nas); }
void ServidorPrueba::forzarLlegada(const QString &llegada) { d->fallas.forzarLlegada(llegada); }
void ServidorPrueba::simularOtroDisco(bool si) { d->fallas.simularOtroDisco(si); }
void ServidorPrueba::presentarLlave(const QString &secreto) { d->fallas.presentarLlave(secreto); }
void ServidorPrueba::fallarLlave(const QString &codigo) { d->fallas.fallarLlave(codigo); }
void ServidorPrueba::cortarArchivo(qint64 tras, int veces) { d->fallas.cortarArchivo(tras, veces); }
void ServidorPrueba::comprimirArchivo(bool si) { d->fallas.comprimirArchivo(si); }
void ServidorPrueba::limpiarFallas() { d->fallas.limpiar(); }
int ServidorPrueba::pedidosA(const QString &ruta) const { return d->fallas.pedidosA(ruta); }
qint64 ServidorPrueba::bytesA(const QString &ruta) const { return d->fallas.bytesA(ruta); }
QMap<QString, QString> ServidorPrueba::ultimosEncabezados(const QString &ruta) const
{
    return d->fallas.ultimosEncabezados(ruta);
}

void ServidorPrueba::vencerAccesos()
{
    // Without a Nucleo, before a start or after a stop, there are no sessions in memory to act on.
    if (!d->nucleo)
        return;
    std::lock_guard lock(d->nucleo->mutex);
    d->nucleo->vencerAccesos();
}

void ServidorPrueba::revocarSesiones(const QString &usuario)
{
    if (!d->nucleo)
        return;
    // The lock covers both the lookup and the use of the pointer, which points into the state the
    // mutex guards. An unknown user is ignored.
    std::lock_guard lock(d->nucleo->mutex);
    if (const Persona *p = d->nucleo->estado.personaPorUsuario(usuario))
        d->nucleo->revocarSesiones(p->id);
}

void ServidorPrueba::fijarCuota(qint64 bytes)
{
    // Stored in the options as well, because the next arrancar builds its Nucleo from them; a
    // running one is told directly.
    d->opciones.cuota = bytes;
    if (d->nucleo)
        d->nucleo->fijarCuota(bytes);
}

QString ServidorPrueba::registrarLlave(const QString &usuario)
{
    if (!d->nucleo)
        return {};
    std::lock_guard lock(d->nucleo->mutex);
    Persona *p = d->nucleo->estado.personaPorUsuario(usuario);
    if (!p)
        return {};
    const QString secreto = claves::fichaNueva();
    // The person keeps just the result of claves::resumen, so the secret itself must be taken from
    // the return value. Saving comes before the return, while the lock is still held.
    p->llaves.append(claves::resumen(secreto));
    d->nucleo->guardar();
    return secreto;
}

} // namespace prueba
