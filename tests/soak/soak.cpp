/*
 * Runs random uploads, downloads, moves and deletes against a server with changing faults, then
 * checks that no file was lost, doubled or altered. m_archivos records what was sent: an entry
 * goes from subiendo to presente once its upload is seen finished, and to quizas when a failed
 * move, delete or undo leaves its place unknown. Calls that fail during the loop are expected and
 * counted in m_fallidas, while falta() records a real fault and makes correr() return false. The
 * final comparison comes after the faults have ended and the uploads have settled.
 */
#include "soak.h"

#include "en_curso.h"
#include "sesion_de_prueba.h"

#include "red/plazos.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A file that cannot be opened gives an empty digest, which equals no recorded one, so callers see
// a missing file as a mismatch.
QByteArray sha256De(const QString &ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&archivo);
    return hash.result().toHex();
}

// A coroutine's result within `limite`, or nothing when it failed or is still running.
template<typename T>
std::optional<T> resultado(QCoro::Task<T> tarea, std::chrono::milliseconds limite = 30s)
{
    EnCurso<T> enCurso(std::move(tarea));
    // A timeout and an error look alike to the caller. In both the server may have done the work,
    // which is why a failed move or delete turns its file to quizas.
    if (!enCurso.esperar(limite) || enCurso.fallo())
        return std::nullopt;
    return enCurso.valor();
}

// The counterpart of resultado() for tasks without a value, as there is no std::optional of void.
bool hecha(QCoro::Task<void> tarea, std::chrono::milliseconds limite = 30s)
{
    EnCurso<void> enCurso(std::move(tarea));
    return enCurso.esperar(limite) && !enCurso.fallo();
}

} // namespace

// One seed feeds both the choices made here and those of the faults. It is printed so that a
// failing run can be tried again with --semilla, though the timing of replies will still differ.
Soak::Soak(int segundos, quint32 semilla) : m_segundos(segundos), m_azar(semilla), m_fallas(semilla)
{
    std::printf("soak: %d s, seed %u\n", segundos, semilla);
}

void Soak::falta(const QString &que)
{
    std::printf("FAULT: %s\n", qPrintable(que));
    m_faltas.append(que);
}

// Runs an event loop instead of sleeping, so that the uploads in progress on this thread advance
// during the wait.
void Soak::esperarUnPoco(int ms)
{
    QEventLoop vuelta;
    QTimer::singleShot(ms, &vuelta, &QEventLoop::quit);
    vuelta.exec();
}

bool Soak::preparar()
{
    // Time limits short enough that the injected latency crosses them.
    Plazos::pedido = 3s;
    // Injected delays run from 1500 to 4999 ms, on both sides of this limit: some requests succeed
    // late and others time out.
    Plazos::docs = 3s;
    Plazos::reintento = 4s;
    Plazos::subida = 6s;
    Plazos::puerta = 2s;
    if (!m_local.isValid() || !m_fallas.arrancar())
        return false;
    m_nas = entrarEn(m_fallas.direccion(), prueba::demo::usuarioAna, prueba::demo::claveAna);
    m_docs = std::make_unique<ClienteDocs>(m_nas.get());
    const auto lugares = resultado(m_docs->lugares());
    if (!lugares)
        return false;
    for (const Lugar &lugar : *lugares) {
        const auto contenido = resultado(m_docs->carpeta(lugar.ruta()));
        // A place that cannot be listed or written is passed over. The first writable one is used,
        // and failing to create the folders there ends the preparation.
        if (!contenido || !contenido->escribible())
            continue;
        const auto carpeta = resultado(m_docs->carpetaNueva(lugar.ruta(), u"soak"_s));
        const auto otra = resultado(m_docs->carpetaNueva(lugar.ruta(), u"soak-otra"_s));
        if (!carpeta || !otra || carpeta->rutas().isEmpty() || otra->rutas().isEmpty())
            return false;
        // The paths are taken from the server's replies rather than built from the names asked
        // for.
        m_carpeta = carpeta->rutas().constFirst();
        m_otra = otra->rutas().constFirst();
        m_subidas = std::make_unique<Subidas>(m_docs.get());
        // Called between the stop of the server and the start of the other NAS. The listing is
        // expected to fail, so its result is dropped; it is made for the client to notice the
        // outage.
        m_fallas.alCaer([this] { resultado(m_docs->carpeta(m_carpeta)); });
        return QDir(m_local.path()).mkpath(u"bajadas"_s);
    }
    return false;
}

void Soak::subirAlgunos()
{
    QStringList nuevos;
    // The upper bound is excluded, so a batch has one to four files.
    const int cuantos = int(m_azar.bounded(1, 5));
    for (int i = 0; i < cuantos; ++i) {
        // The number never repeats, so each name is uploaded once; revisarServidor() relies on
        // this to tell a duplicate from a file of its own.
        const QString nombre = u"archivo-%1.bin"_s.arg(++m_numero, 4, 10, QChar(u'0'));
        const quint32 dado = m_azar.bounded(20);
        // Of 20 throws, one gives an empty file, eleven a file under 64 KiB, seven one of up to 2
        // MiB, and one a file of at least Subidas::tramo, to exercise uploads in several chunks.
        const qint64 largo = dado == 0   ? 0
                             : dado < 12 ? m_azar.bounded(64 * 1024)
                             : dado < 19 ? m_azar.bounded(64 * 1024, 2 * 1024 * 1024)
                                         : m_azar.bounded(Subidas::tramo, Subidas::tramo + 4 * 1024 * 1024);
        QByteArray bytes(largo, Qt::Uninitialized);
        for (qsizetype j = 0; j + 4 <= bytes.size(); j += 4) {
            const quint32 v = m_azar.generate();
            memcpy(bytes.data() + j, &v, 4);
        }
        const QString local = m_local.filePath(nombre);
        QFile archivo(local);
        if (!archivo.open(QIODevice::WriteOnly) || archivo.write(bytes) != largo)
            return falta(u"could not write "_s + local);
        // Closing flushes the bytes to disk before the uploader is given the path.
        archivo.close();
        // The digest comes from the buffer just written, and the entry exists before the upload is
        // queued, so anotarSubidas() can find it as soon as it finishes.
        m_archivos.insert(nombre, {local, QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(),
                                    Estado::subiendo, {}});
        nuevos.append(local);
    }
    m_subidas->agregar(m_carpeta, nuevos);
    ++m_operaciones;
}

void Soak::anotarSubidas()
{
    for (const Subida &subida : m_subidas->todas()) {
        // Only entries still in subiendo change. A finished upload stays in the list, and without
        // this condition it would turn a quizas file back to presente on the next pass.
        auto archivo = m_archivos.find(subida.nombre());
        if (archivo != m_archivos.end() && archivo->estado == Estado::subiendo && subida.estado() == Subida::lista
            && subida.ruta()) {
            archivo->estado = Estado::presente;
            archivo->ruta = *subida.ruta();
        }
    }
}

// Returns an empty name when no file is known to be in place; the callers then do nothing and
// count no operation.
QString Soak::unoPresente()
{
    QStringList presentes;
    for (auto a = m_archivos.cbegin(); a != m_archivos.cend(); ++a) {
        if (a->estado == Estado::presente)
            presentes.append(a.key());
    }
    return presentes.isEmpty() ? QString() : presentes.at(int(m_azar.bounded(presentes.size())));
}

void Soak::bajarUno()
{
    const QString nombre = unoPresente();
    if (nombre.isEmpty())
        return;
    const Archivo &archivo = m_archivos[nombre];
    // A new number gives a path not used before, so a file found there after a failure was left by
    // this very download.
    const QString destino = m_local.filePath(u"bajadas/%1"_s.arg(++m_numero));
    ++m_operaciones;
    EnCurso<void> bajada(m_docs->bajarA(archivo.ruta, destino));
    // A download may fail under faults, but one that neither ends nor fails within a minute is a
    // fault in itself.
    if (!bajada.esperar(60s))
        return falta(u"a download of "_s + nombre + u" never ended"_s);
    if (bajada.fallo()) {
        ++m_fallidas;
        if (QFile::exists(destino))
            falta(u"a failed download of "_s + nombre + u" left a file behind"_s);
        return;
    }
    ++m_bajadas;
    if (sha256De(destino) != archivo.sha)
        falta(u"a download of "_s + nombre + u" reported done has other bytes"_s);
    QFile::remove(destino);
}

void Soak::moverYDeshacer()
{
    const QString nombre = unoPresente();
    if (nombre.isEmpty())
        return;
    // The reference is kept across the waits below. Entries are added in subirAlgunos() alone,
    // which does not run meanwhile.
    Archivo &archivo = m_archivos[nombre];
    ++m_operaciones;
    const auto movida = resultado(m_docs->mover({archivo.ruta}, m_otra, false));
    // Without a movimiento there is nothing to undo, and the file may be in either folder. As
    // quizas it is not picked again.
    if (!movida || !movida->movimiento()) {
        ++m_fallidas;
        archivo.estado = Estado::quizas;
        return;
    }
    ++m_movidas;
    // A successful undo puts the file back at archivo.ruta, so neither its path nor its state
    // needs changing.
    if (!hecha(m_docs->deshacer(*movida->movimiento()))) {
        ++m_fallidas;
        archivo.estado = Estado::quizas;
    }
}

void Soak::eliminarYDeshacer()
{
    const QString nombre = unoPresente();
    if (nombre.isEmpty())
        return;
    Archivo &archivo = m_archivos[nombre];
    ++m_operaciones;
    const auto eliminada = resultado(m_docs->eliminar({archivo.ruta}));
    // The file may be deleted or not. revisarServidor() does not demand that a quizas file exist,
    // but still checks its bytes if it does.
    if (!eliminada || !eliminada->movimiento()) {
        ++m_fallidas;
        archivo.estado = Estado::quizas;
        return;
    }
    ++m_eliminadas;
    if (!hecha(m_docs->deshacer(*eliminada->movimiento()))) {
        ++m_fallidas;
        archivo.estado = Estado::quizas;
    }
}

// Makes up to five rounds, each waiting at most 120 s before retrying what failed. An upload still
// running at the end of a round is not a failure there, but the last loop reports it for not being
// finished.
void Soak::terminarSubidas()
{
    for (int vuelta = 0; vuelta < 5; ++vuelta) {
        const QDeadlineTimer plazo(120s);
        while (m_subidas->trabajando() && !plazo.hasExpired())
            esperarUnPoco(50);
        bool fallidas = false;
        for (const Subida &subida : m_subidas->todas())
            fallidas = fallidas || subida.estado() == Subida::fallo;
        if (!fallidas)
            break;
        m_subidas->reintentar();
    }
    anotarSubidas();
    for (const Subida &subida : m_subidas->todas()) {
        if (subida.estado() != Subida::lista)
            falta(u"the upload of "_s + subida.nombre() + u" did not finish once the faults ended"_s);
    }
}

void Soak::revisarServidor()
{
    QHash<QString, QStringList> enServidor; // name -> server paths
    // Both folders are listed because a move whose undo failed may have left its file in the
    // second one.
    for (const QString &carpeta : {m_carpeta, m_otra}) {
        const auto contenido = resultado(m_docs->carpeta(carpeta));
        if (!contenido)
            return falta(u"could not list "_s + carpeta);
        for (const Entrada &entrada : contenido->entradas())
            enServidor[entrada.nombre()].append(entrada.ruta());
    }
    for (auto e = enServidor.cbegin(); e != enServidor.cend(); ++e) {
        // An upload stored twice would get a free name such as "archivo-0007 (2).bin", which is
        // not among the names sent.
        if (!m_archivos.contains(e.key()))
            falta(u"the server holds "_s + e.key() + u", which was never uploaded (a duplicate?)"_s);
    }
    int comprobados = 0;
    for (auto a = m_archivos.cbegin(); a != m_archivos.cend(); ++a) {
        const QStringList rutas = enServidor.value(a.key());
        // Two paths for one name mean that the file is in both folders, as if the move had copied
        // it.
        if (rutas.size() > 1)
            falta(a.key() + u" is on the server %1 times"_s.arg(rutas.size()));
        // Only presente files must be there: quizas ones may be gone, and unfinished uploads were
        // already reported by terminarSubidas().
        if (a->estado == Estado::presente && rutas.isEmpty())
            falta(a.key() + u" was reported uploaded and is not on the server"_s);
        if (rutas.isEmpty())
            continue;
        const QString destino = m_local.filePath(u"bajadas/final"_s);
        // All files share this destination, so the previous one is removed first and cannot be
        // hashed in place of a download that wrote nothing.
        QFile::remove(destino);
        if (!hecha(m_docs->bajarA(rutas.constFirst(), destino), 60s))
            falta(u"could not download "_s + a.key() + u" once the faults ended"_s);
        else if (sha256De(destino) != a->sha)
            falta(a.key() + u" on the server has other bytes than the file uploaded"_s);
        else
            ++comprobados;
    }
    std::printf("files on the server checked by sha256: %d\n", comprobados);
}

bool Soak::correr()
{
    if (!preparar()) {
        std::printf("FAULT: the soak could not start (server, sign-in or folders)\n");
        return false;
    }
    const QDeadlineTimer fin{std::chrono::seconds(m_segundos)};
    // Bounds the disk space and the final check: 40 s allow 80 files and 600 s allow 1200, with a
    // floor of 40 for short runs.
    const int maximoDeArchivos = qMax(40, m_segundos * 2);
    QElapsedTimer desdeCambio, desdeMuestra;
    desdeCambio.start();
    desdeMuestra.start();
    qint64 proximoCambio = 1000;
    m_memoria.muestrear();
    while (!fin.hasExpired()) {
        if (desdeCambio.elapsed() > proximoCambio) {
            // Faults change between operations, so one can last longer than the interval drawn
            // when an operation is waiting on it.
            m_fallas.cambiar();
            desdeCambio.restart();
            proximoCambio = m_azar.bounded(500, 3000);
        }
        anotarSubidas();
        // Two throws in six upload, and one each downloads, moves, deletes or retries the failed
        // uploads. Once the file limit is reached, the upload throws do nothing.
        switch (m_azar.bounded(6)) {
        case 0:
        case 1:
            if (m_archivos.size() < maximoDeArchivos)
                subirAlgunos();
            break;
        case 2:
            bajarUno();
            break;
        case 3:
            moverYDeshacer();
            break;
        case 4:
            eliminarYDeshacer();
            break;
        default:
            m_subidas->reintentar();
            break;
        }
        esperarUnPoco(int(m_azar.bounded(20, 200)));
        // At most about one sample a second, and fewer while operations wait on a fault.
        if (desdeMuestra.elapsed() > 1000) {
            m_memoria.muestrear();
            desdeMuestra.restart();
        }
    }
    // Comes first for two reasons: the uploads need a working server to finish, and ending an
    // outage with another NAS is what checks for leaked tokens, so faltas() is complete only after
    // it.
    m_fallas.calmar();
    terminarSubidas();
    // Runs after the uploads have settled, since one still in progress would be missing from the
    // listing.
    revisarServidor();
    for (const QString &f : m_fallas.faltas())
        falta(f);
    if (m_memoria.crecioSinLimite())
        falta(u"the resident memory kept growing"_s);

    std::printf("operations: %d (%d reported failed under faults), downloads verified: %d, moves undone: %d, "
                "deletes undone: %d\n",
                m_operaciones, m_fallidas, m_bajadas, m_movidas, m_eliminadas);
    std::printf("files uploaded: %lld, faults injected: %d (server restarts: %d)\n",
                static_cast<long long>(m_archivos.size()), m_fallas.inyectadas(), m_fallas.reinicios());
    std::printf("resident memory: first third %lld MiB, last third %lld MiB (%lld samples)\n",
                m_memoria.primerTercio() >> 20, m_memoria.ultimoTercio() >> 20,
                static_cast<long long>(m_memoria.muestras()));
    std::printf("losses and faults: %lld\n", static_cast<long long>(m_faltas.size()));
    m_subidas->cerrar();
    m_fallas.parar();
    return m_faltas.isEmpty();
}
