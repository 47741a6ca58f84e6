// bench_docs: the client's side of the documents benchmarks, each measured inside this process.
//   bench_docs listado ARCHIVO                      parse a folder listing and sort it
//   bench_docs subir URL USUARIO CLAVE ARCHIVO     upload with Subidas and the same chunks with curl
//   bench_docs bajar URL USUARIO CLAVE RUTA DESTINO download with ClienteDocs (rate and peak memory)
// Each prints one JSON object on stdout.
#include "docs_ondrel/api/cliente_docs.h"
#include "docs_ondrel/api/lector_de_carpeta.h"
#include "docs_ondrel/servicios/preferencias.h"
#include "docs_ondrel/servicios/subidas.h"
#include "red/una_vez.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>
#include <cstdio>
#include <ctime>

using namespace Qt::StringLiterals;

namespace {

// Takes the finished object from each mode. Compact JSON holds no line breaks, so a run's whole
// result is one line on stdout, apart from the error text that goes to stderr.
void decir(const QJsonObject &resultado)
{
    std::fputs(QJsonDocument(resultado).toJson(QJsonDocument::Compact).append('\n').constData(), stdout);
}

// Lets plain synchronous code wait for a coroutine: it turns the event loop in place until the
// task ends, then hands back its value or rethrows its exception. A QCoreApplication must exist,
// and the network replies the task awaits are delivered by this same loop.
template<typename T>
T esperar(QCoro::Task<T> tarea)
{
    std::optional<T> valor;
    std::exception_ptr falla;
    bool listo = false;
    // Captures nothing and takes everything as parameters, because a coroutine keeps its
    // parameters in its own frame while captures would stay in the lambda object. The three
    // references point at locals of the function, which stay alive since it doesn't return before
    // `l` is set.
    auto correr = [](QCoro::Task<T> t, std::optional<T> &v, std::exception_ptr &f, bool &l) -> QCoro::Task<void> {
        try {
            v = co_await t;
        } catch (...) {
            // Kept here and rethrown after the loop, so the failure reaches the caller of
            // `esperar` and not the discarded outer task.
            f = std::current_exception();
        }
        // Set on both paths; without it after a failure the loop below would never end.
        l = true;
    };
    // A QCoro task starts running at once, and dropping the returned Task doesn't cancel it. A
    // task that is already done sets `listo` here and the loop is skipped.
    correr(std::move(tarea), valor, falla, listo);
    while (!listo)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (falla)
        std::rethrow_exception(falla);
    // With no exception stored, `valor` has been assigned, so the dereference holds.
    return *valor;
}

// An optional can't hold void, so the task is wrapped in one that gives a bool, and the template
// above does the waiting and the rethrowing.
void esperar(QCoro::Task<void> tarea)
{
    esperar([](QCoro::Task<void> t) -> QCoro::Task<bool> {
        co_await t;
        co_return true;
    }(std::move(tarea)));
}

// Kilobytes of the process's resident memory: now ("VmRSS") or its peak so far ("VmHWM").
qint64 memoria(const char *campo)
{
    QFile estado(u"/proc/self/status"_s);
    if (!estado.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &linea : estado.readAll().split('\n')) {
        // For "VmRSS:" and a line such as "VmRSS:", a tab, "  5120 kB", the cut drops the name and
        // the tab, trimming leaves "5120 kB", and the first word gives 5120.
        if (linea.startsWith(campo))
            return linea.mid(qstrlen(campo) + 1).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Gives back a client already logged in; a refused login that throws comes out through `esperar`.
// The caller must keep the pointer for as long as a ClienteDocs built on it is in use.
std::unique_ptr<ClienteNasDocs> entrar(const QString &url, const QString &usuario, const QString &clave)
{
    OpcionesCliente opciones;
    opciones.base = QUrl(url);
    auto nas = std::make_unique<ClienteNasDocs>(opciones);
    esperar(nas->entrar(usuario, clave));
    return nas;
}

// Asks for the listing of one place after another and stops at the first that says it is writable.
QString lugarEscribible(ClienteDocs &docs)
{
    for (const Lugar &l : esperar(docs.lugares())) {
        if (esperar(docs.carpeta(l.ruta())).escribible())
            return l.ruta();
    }
    throw std::runtime_error("sin lugar escribible");
}

// Milliseconds of processor time this process has used.
double msDeProcesador()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    // Seconds and nanoseconds both become milliseconds: 1 s and 500000000 ns give 1000 + 500 =
    // 1500.
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

int listado(const QString &archivo)
{
    // Both clocks start before the file is opened, so opening, mapping and reading the pages in
    // count along with parsing and sorting.
    const double procesadorAntes = msDeProcesador();
    QElapsedTimer reloj;
    reloj.start();
    QFile entrada(archivo);
    if (!entrada.open(QIODevice::ReadOnly))
        return 1;
    // The mapping lasts until `entrada` is destroyed, so the file object has to outlive the
    // parser's view of these bytes.
    const uchar *bytes = entrada.map(0, entrada.size());
    if (!bytes)
        return 1;
    const Contenido contenido = LectorDeCarpeta::leer(QByteArrayView(bytes, entrada.size()));
    const QList<Entrada> ordenadas = Preferencias::ordenadas(contenido.entradas(), Preferencias::nombre, true);
    const double ms = reloj.nsecsElapsed() / 1e6;
    const double msProcesador = msDeProcesador() - procesadorAntes;
    // `value(0)` gives a default entry for an empty folder, where `first()` would be out of range.
    decir({{"entradas"_L1, ordenadas.size()},
           {"primera"_L1, ordenadas.value(0).nombre()},
           {"ms"_L1, ms},
           {"msProcesador"_L1, msProcesador}});
    return 0;
}

// The same 8 MiB requests as Subidas (headers included: the server does the same work for each),
// sent by one curl process over one connection.
double subirConCurl(const QString &url, const QString &ficha, const QString &carpeta, const QString &archivo)
{
    // Removes the chunks and the curl configuration when the function ends, also by an exception.
    QTemporaryDir trozos;
    QFile origen(archivo);
    if (!origen.open(QIODevice::ReadOnly))
        throw std::runtime_error("no se pudo leer el archivo");
    const qint64 total = origen.size();
    const QString id = Subida::idNuevo();
    // The prefix keeps this upload's name apart from the one Subidas sends to the same folder.
    const QString nombre = "curl-"_L1 + QFileInfo(archivo).fileName();
    QString config = u"silent\nshow-error\n"_s;
    // `desde` is the byte offset and `n` the chunk number. With 8 MiB chunks a 20 MiB file gives
    // offsets 0, 8 and 16 MiB, and the last read returns the remaining 4 MiB.
    for (qint64 desde = 0, n = 0; desde < total; desde += Subidas::tramo, ++n) {
        const QString trozo = trozos.filePath(QString::number(n));
        QFile salida(trozo);
        if (!salida.open(QIODevice::WriteOnly))
            throw std::runtime_error("no se pudo escribir un tramo");
        salida.write(origen.read(Subidas::tramo));
        salida.close();
        QUrlQuery q;
        q.addQueryItem(u"carpeta"_s, carpeta);
        q.addQueryItem(u"nombre"_s, nombre);
        q.addQueryItem(u"desde"_s, QString::number(desde));
        q.addQueryItem(u"total"_s, QString::number(total));
        q.addQueryItem(u"subida"_s, id);
        QUrl destino(url + "/api/docs/subida"_L1);
        destino.setQuery(q);
        // "next" separates requests and resets their options, which is why the headers and "fail"
        // are written again for each chunk.
        if (n > 0)
            config += u"next\n"_s;
        // The empty "Expect:" stops curl from waiting for a 100-continue answer before it sends
        // the body.
        config += u"fail\noutput = \"/dev/null\"\n"_s
                  u"header = \"Authorization: Bearer "_s + ficha + u"\"\n"_s
                  u"header = \"Content-Type: application/octet-stream\"\nheader = \"Expect:\"\n"_s
                  u"header = \"Vantic-Una-Vez: "_s + UnaVez::llaveNueva() + u"\"\n"_s
                  u"upload-file = \""_s + trozo + u"\"\nurl = \""_s + destino.toString(QUrl::FullyEncoded) + u"\"\n"_s;
    }
    QFile configuracion(trozos.filePath(u"curl.conf"_s));
    if (!configuracion.open(QIODevice::WriteOnly))
        throw std::runtime_error("no se pudo escribir la configuración de curl");
    configuracion.write(config.toUtf8());
    configuracion.close();

    QProcess curl;
    QElapsedTimer reloj;
    // Splitting the file and writing the configuration are already done, so only curl's own run is
    // timed, process start included.
    reloj.start();
    curl.start(u"curl"_s, {u"--config"_s, configuracion.fileName()});
    curl.waitForFinished(-1);
    const double segundos = reloj.nsecsElapsed() / 1e9;
    if (curl.exitCode() != 0)
        throw std::runtime_error("curl falló: " + curl.readAllStandardError().toStdString());
    return segundos;
}

// Two rounds, each Docs then curl; the best of each side counts.
int subir(const QStringList &a)
{
    auto nas = entrar(a.at(0), a.at(1), a.at(2));
    ClienteDocs docs(nas.get());
    const QString carpeta = lugarEscribible(docs);
    const QString archivo = a.at(3);
    const qint64 bytes = QFileInfo(archivo).size();

    // Larger than a real round, so the first `qMin` takes that round's time.
    double nuestros = 1e9;
    double deCurl = 1e9;
    QString ruta;
    for (int ronda = 0; ronda < 2; ++ronda) {
        // A new object each round, so `todas().first()` is this round's upload.
        Subidas subidas(&docs);
        QElapsedTimer reloj;
        reloj.start();
        subidas.agregar(carpeta, {archivo});
        while (subidas.trabajando())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        nuestros = qMin(nuestros, reloj.nsecsElapsed() / 1e9);
        if (subidas.todas().first().estado() != Subida::lista)
            throw std::runtime_error("la subida falló");
        ruta = subidas.todas().first().rutaOVacia();
        deCurl = qMin(deCurl, subirConCurl(a.at(0), nas->fichas()->acceso, carpeta, archivo));
    }
    decir({{"bytes"_L1, bytes}, {"segundos"_L1, nuestros}, {"segundosCurl"_L1, deCurl}, {"ruta"_L1, ruta}});
    return 0;
}

// Three rounds, each Docs then curl, so that a passing load on the machine does not decide the
// ratio; the best of each side counts. The peak is the highest resident size over all rounds.
int bajar(const QStringList &a)
{
    auto nas = entrar(a.at(0), a.at(1), a.at(2));
    ClienteDocs docs(nas.get());
    const QString ruta = a.at(3);
    const QString destino = a.at(4);
    esperar(docs.carpeta(ruta.section(u'/', 0, -2))); // the connection is open, as curl's will be
    // Taken after login and the first listing, as the base to compare the peak with.
    const qint64 enReposo = memoria("VmRSS:");

    double nuestros = 1e9;
    double deCurl = 1e9;
    qint64 bytes = 0;
    for (int ronda = 0; ronda < 3; ++ronda) {
        QElapsedTimer reloj;
        reloj.start();
        esperar(docs.bajarA(ruta, destino));
        nuestros = qMin(nuestros, reloj.nsecsElapsed() / 1e9);
        // The size must be read before the file is removed: curl's copy is checked against it.
        bytes = QFileInfo(destino).size();
        QFile::remove(destino);

        // Asked for before the clock restarts, so this request doesn't count against curl.
        const QUrl direccion = esperar(docs.direccionDelArchivo(ruta));
        QProcess curl;
        reloj.restart();
        curl.start(u"curl"_s, {u"--silent"_s, u"--show-error"_s, u"--fail"_s, u"--output"_s, destino,
                               direccion.toString(QUrl::FullyEncoded)});
        curl.waitForFinished(-1);
        deCurl = qMin(deCurl, reloj.nsecsElapsed() / 1e9);
        if (curl.exitCode() != 0 || QFileInfo(destino).size() != bytes)
            throw std::runtime_error("curl falló: " + curl.readAllStandardError().toStdString());
        QFile::remove(destino);
    }
    // curl runs as a separate process, so its memory isn't part of the peak.
    decir({{"bytes"_L1, bytes},
           {"segundos"_L1, nuestros},
           {"segundosCurl"_L1, deCurl},
           {"reposoKiB"_L1, enReposo},
           {"picoKiB"_L1, memoria("VmHWM:")}});
    return 0;
}

} // namespace

// Picks the mode by name and exact argument count; anything else prints the usage and returns 2.
// Exceptions from the modes end here as a message and exit code 1.
int main(int argc, char *argv[])
{
    QCoreApplication aplicacion(argc, argv);
    const QStringList a = aplicacion.arguments().mid(2);
    const QString modo = aplicacion.arguments().value(1);
    try {
        if (modo == "listado"_L1 && a.size() == 1)
            return listado(a.at(0));
        if (modo == "subir"_L1 && a.size() == 4)
            return subir(a);
        if (modo == "bajar"_L1 && a.size() == 5)
            return bajar(a);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_docs: %s\n", e.what());
        return 1;
    }
    std::fputs("uso: bench_docs listado ARCHIVO | subir URL USUARIO CLAVE ARCHIVO"
               " | bajar URL USUARIO CLAVE RUTA DESTINO\n", stderr);
    return 2;
}
