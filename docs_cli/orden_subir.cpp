#include "orden_subir.h"

#include "contexto_cli.h"
#include "errores_cli.h"
#include "fallo.h"
#include "rutas.h"

#include "docs_ondrel/api/cliente_docs.h"
#include "docs_ondrel/api/error_docs.h"
#include "docs_ondrel/servicios/subidas.h"
#include "red/error_nas.h"

#include <QCoreApplication>
#include "proxima_senal.h"
#include <QCoroTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace {

struct Textos
{
    Q_DECLARE_TR_FUNCTIONS(OrdenSubir)
};

// Files that go into one folder of the NAS, in the order they are sent.
struct Lote
{
    QString carpeta;
    QStringList archivos;
};

QString nativa(const QString &ruta)
{
    return QDir::toNativeSeparators(ruta);
}

QString absoluta(const QString &ruta)
{
    return QDir::cleanPath(QFileInfo(ruta).absoluteFilePath());
}

// Every local path is checked before anything is sent.
void revisarOrigenes(const QStringList &origenes)
{
    for (const QString &origen : origenes) {
        const QFileInfo info(origen);
        if (!info.exists())
            throw ErrorExplicado(QStringLiteral("no_existe_local"),
                                 Textos::tr("There is no file or folder %1 on this computer.").arg(nativa(origen)));
        if (!info.isReadable())
            throw ErrorExplicado(QStringLiteral("no_se_pudo_leer"), Textos::tr("Couldn't read %1.").arg(nativa(origen)));
    }
}

// A local folder laid out on the NAS under `remota`: its files go there, its folders become
// folders there. Names that start with a dot cannot be stored on the NAS; they are left out and
// named. Linked folders are not followed, so a link cannot make the walk endless.
QCoro::Task<> planear(ClienteDocs *docs, QString local, QString remota, QList<Lote> &lotes, QStringList &omitidos)
{
    const QFileInfoList contenido = QDir(local).entryInfoList(
        QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name | QDir::DirsLast);
    QStringList archivos;
    QFileInfoList carpetas;
    for (const QFileInfo &info : contenido) {
        if (info.fileName().startsWith(QLatin1Char('.')) || (info.isDir() && info.isSymLink())) {
            omitidos.append(info.absoluteFilePath());
            continue;
        }
        if (info.isDir())
            carpetas.append(info);
        else
            archivos.append(info.absoluteFilePath());
    }
    if (!archivos.isEmpty())
        lotes.append({remota, archivos});
    for (const QFileInfo &carpeta : carpetas) {
        const QString nombre = carpeta.fileName();
        const QString local = carpeta.absoluteFilePath();
        const QString adentro = co_await carpetaEnElNas(docs, remota, nombre);
        co_await planear(docs, local, adentro, lotes, omitidos);
    }
}

bool quedanPorSubir(const Subidas &subidas)
{
    for (const Subida &subida : subidas.todas())
        if (subida.estado() == Subida::esperando || subida.estado() == Subida::subiendo)
            return true;
    return false;
}

// The bar follows the upload being sent: chunk by chunk from the queue, and byte by byte inside
// each chunk from the network.
class Seguimiento
{
public:
    Seguimiento(ContextoCli &contexto, Subidas &subidas)
        : m_avance(contexto.avance())
        , m_subidas(subidas)
    {
        QObject::connect(&subidas, &Subidas::cambiado, &m_enlace, [this] { alCambiar(); });
        // An upload that an earlier run left half-way goes on from what the NAS holds.
        QObject::connect(&subidas, &Subidas::reanudando, &m_enlace,
                         [this, &contexto](const QString &id, qint64 desde) {
                             QString nombre;
                             for (const Subida &subida : m_subidas.todas())
                                 if (subida.id() == id)
                                     nombre = subida.nombre();
                             m_avance.borrar();
                             contexto.salida().linea(Textos::tr("%1: resuming at %2 MiB")
                                                         .arg(nombre)
                                                         .arg(desde / (1024 * 1024)));
                             m_avance.avanzar(desde);
                         });
        QObject::connect(&contexto.red(), &RedConAvance::subiendo, &m_enlace,
                         [this](const QString &subida, qint64 desde, qint64 enviados) {
                             if (subida == m_actual)
                                 m_avance.avanzar(desde + enviados);
                         });
    }

private:
    void alCambiar()
    {
        const QList<Subida> todas = m_subidas.todas();
        for (const Subida &subida : todas) {
            if (subida.id() != m_actual)
                continue;
            if (subida.estado() == Subida::lista) {
                m_avance.avanzar(subida.total());
                m_avance.terminar();
                m_actual.clear();
            } else if (subida.estado() == Subida::fallo) {
                m_avance.borrar();
                m_actual.clear();
            }
        }
        for (const Subida &subida : todas) {
            if (subida.estado() != Subida::subiendo)
                continue;
            if (subida.id() != m_actual) {
                m_actual = subida.id();
                m_avance.empezar(subida.nombre(), subida.total());
            }
            m_avance.avanzar(subida.recibido());
        }
    }

    AvanceEnTerminal &m_avance;
    Subidas &m_subidas;
    QString m_actual;
    QObject m_enlace;
};

} // namespace

QCoro::Task<QString> carpetaEnElNas(ClienteDocs *docs, QString carpeta, QString nombre)
{
    const QString ruta = (carpeta == QLatin1String("/") ? QString() : carpeta) + QLatin1Char('/') + nombre;
    try {
        const Hecho hecho = co_await docs->carpetaNueva(carpeta, nombre);
        co_return hecho.rutas().value(0, ruta);
    } catch (const ErrorDocs &error) {
        if (error.error() != QLatin1String("ya_existe"))
            throw;
    }
    co_return ruta;
}

QCoro::Task<Fallo> porQueFallo(ClienteDocs *docs, RedConAvance *red, Subida subida)
{
    std::exception_ptr falla;
    try {
        if (const auto rechazo = red->rechazoDe(subida.id()))
            revisarRespuesta(*rechazo);
        if (red->sinRespuestaEn(subida.id()))
            throw ErrorNas::sinConexion();
        if (!QFileInfo(subida.archivo()).isReadable())
            throw ErrorExplicado(QStringLiteral("no_se_pudo_leer"),
                                 Textos::tr("Couldn't read %1.").arg(nativa(subida.archivo())));
        co_await docs->recibido(subida.carpeta(), subida.nombre(), subida.total(), subida.id());
        throw ErrorExplicado(QStringLiteral("no_subio"), Textos::tr("The NAS didn't take it."), CodigoDeSalida::rechazado);
    } catch (...) {
        falla = std::current_exception();
    }
    co_return Fallo::de(falla);
}

QCoro::Task<CodigoDeSalida> ordenSubir(ContextoCli &contexto, QStringList valores)
{
    const QString carpeta = rutas::limpia(valores.takeLast());
    revisarOrigenes(valores);
    ClienteDocs *docs = co_await contexto.docs();
    const Contenido destino = co_await docs->carpeta(carpeta);
    if (!destino.escribible())
        throw ErrorDocs(QStringLiteral("no_permitido"));

    // The files in the order they were named; a folder brings its whole tree.
    QList<Lote> lotes;
    QStringList omitidos;
    for (const QString &origen : valores) {
        const QString local = absoluta(origen);
        if (!QFileInfo(local).isDir()) {
            if (lotes.isEmpty() || lotes.constLast().carpeta != carpeta)
                lotes.append({carpeta, {}});
            lotes.last().archivos.append(local);
            continue;
        }
        // Written without co_await inside a conditional expression, which GCC 12 miscompiles.
        const QString nombre = QFileInfo(local).fileName();
        QString remota = carpeta;
        if (!nombre.isEmpty())
            remota = co_await carpetaEnElNas(docs, carpeta, nombre);
        co_await planear(docs, local, remota, lotes, omitidos);
    }
    for (const QString &omitido : omitidos)
        contexto.salida().aviso(Textos::tr("Left out %1: a name that starts with a dot can't be stored on the NAS.")
                                    .arg(nativa(omitido)));

    // The account's journal: a file that an earlier run did not finish goes on where it stopped.
    Subidas subidas(docs, contexto.cuenta().id());
    Seguimiento seguimiento(contexto, subidas);
    for (const Lote &lote : lotes)
        subidas.agregar(lote.carpeta, lote.archivos);
    while (quedanPorSubir(subidas))
        co_await proximaSenal(&subidas, &Subidas::cambiado);
    // The queue's loop ends after its last notification; it goes before the queue does.
    while (subidas.trabajando())
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));

    // Stopped by Ctrl+C: what failed failed because of it, and the caller says so once.
    if (contexto.red().cortada()) {
        for (const Subida &subida : subidas.todas())
            if (subida.estado() == Subida::lista)
                contexto.salida().linea(QStringLiteral("%1 -> %2").arg(nativa(subida.archivo()), subida.rutaOVacia()));
        co_return CodigoDeSalida::interrumpido;
    }

    QJsonArray lista;
    std::optional<Fallo> primero;
    QStringList llegadas;
    for (const Subida &subida : subidas.todas()) {
        QJsonObject json{{QStringLiteral("archivo"), nativa(subida.archivo())},
                         {QStringLiteral("nombre"), subida.nombre()},
                         {QStringLiteral("carpeta"), subida.carpeta()},
                         {QStringLiteral("total"), double(subida.total())}};
        if (subida.estado() == Subida::lista) {
            json.insert(QStringLiteral("estado"), QStringLiteral("lista"));
            json.insert(QStringLiteral("ruta"), subida.rutaOVacia());
            llegadas.append(QStringLiteral("%1 -> %2").arg(nativa(subida.archivo()), subida.rutaOVacia()));
        } else {
            // Without the NAS every failure has the same reason; it is asked for once.
            Fallo fallo;
            if (primero && primero->salida == CodigoDeSalida::sinConexion)
                fallo = *primero;
            else
                fallo = co_await porQueFallo(docs, &contexto.red(), subida);
            json.insert(QStringLiteral("estado"), QStringLiteral("fallo"));
            json.insert(QStringLiteral("error"), fallo.codigo);
            json.insert(QStringLiteral("mensaje"), fallo.mensaje);
            contexto.salida().aviso(Textos::tr("%1 didn't upload: %2").arg(nativa(subida.archivo()), fallo.mensaje));
            if (!primero)
                primero = fallo;
        }
        lista.append(json);
    }
    contexto.salida().documento(QJsonObject{{QStringLiteral("carpeta"), carpeta}, {QStringLiteral("subidas"), lista}});
    for (const QString &llegada : llegadas)
        contexto.salida().linea(llegada);
    co_return primero ? primero->salida : CodigoDeSalida::hecho;
}
