/*
 * Saves a NAS file or a whole folder tree on this computer. The command looks the entry up,
 * settles and checks the local destination, and only then starts to write. A folder is walked
 * depth first, one entry at a time, and each file goes through the same single-file download. The
 * steps share one JSON array, which gathers the saved files for the final report. A failure leaves
 * as an exception, so the report is written only when the walk has reached its end.
 */
#include "orden_bajar.h"

#include "contexto_cli.h"
#include "destino_fijo.h"
#include "errores_cli.h"
#include "nombre_local.h"
#include "nombres_locales.h"
#include "rutas.h"

#include "docs_ondrel/api/cliente_docs.h"
#include "docs_ondrel/api/error_docs.h"
#include "docs_ondrel/servicios/llevar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <typeinfo>

namespace {

struct Textos
{
    Q_DECLARE_TR_FUNCTIONS(OrdenBajar)
};

const QString noSeEscribe = QStringLiteral("no_se_pudo_escribir");

// The entry at `ruta`: a place is a folder of its own; anything else is found in the listing of
// the folder that holds it.
QCoro::Task<Entrada> buscarEntrada(ClienteDocs *docs, QString ruta)
{
    const QList<Lugar> lugares = co_await docs->lugares();
    for (const Lugar &lugar : lugares)
        if (lugar.ruta() == ruta)
            co_return Entrada(lugar.nombre(), ruta, true);
    // Without a parent there is no listing left to search, so the path counts as missing.
    const QString padre = rutas::padre(ruta);
    if (padre.isEmpty())
        throw ErrorDocs(QStringLiteral("no_existe"));
    const Contenido contenido = co_await docs->carpeta(padre);
    for (const Entrada &entrada : contenido.entradas())
        if (entrada.ruta() == ruta)
            co_return entrada;
    throw ErrorDocs(QStringLiteral("no_existe"));
}

// Where the entry is saved: TARGET itself, or inside TARGET when it is a folder, or in the
// current folder; always under a name that stays inside the folder it names.
QString destinoLocal(const Entrada &entrada, const std::optional<QString> &escrito)
{
    const QString nombre = nombreLocal(entrada.nombre());
    QString destino;
    if (!escrito) {
        destino = QDir::current().filePath(nombre);
    } else if (QFileInfo(*escrito).isDir()) {
        destino = QDir(*escrito).filePath(nombre);
    } else {
        const QString carpeta = QFileInfo(*escrito).absolutePath();
        // An existing folder was handled above, so a final slash here names a folder that is
        // missing. Without the slash only the parent must exist: for "fotos/a.jpg" that is
        // "fotos".
        if (escrito->endsWith(QLatin1Char('/')) || !QFileInfo(carpeta).isDir())
            throw ErrorExplicado(QStringLiteral("no_existe_local"),
                                 Textos::tr("There is no folder %1 on this computer.")
                                     .arg(QDir::toNativeSeparators(escrito->endsWith(QLatin1Char('/')) ? *escrito : carpeta)));
        // The last part of TARGET is the new name as the person wrote it; nombreLocal is not
        // applied to it.
        destino = *escrito;
    }
    // Only a clash of kinds is refused. A file over a file, or a folder over a folder, goes on.
    const QFileInfo info(destino);
    if (entrada.carpeta() && info.exists() && !info.isDir())
        throw ErrorExplicado(QStringLiteral("destino_ocupado"),
                             Textos::tr("%1 is a file; a folder can't be saved there.").arg(QDir::toNativeSeparators(destino)));
    if (!entrada.carpeta() && info.isDir())
        throw ErrorExplicado(QStringLiteral("destino_ocupado"),
                             Textos::tr("%1 is a folder; a file can't be saved over it.").arg(QDir::toNativeSeparators(destino)));
    return destino;
}

// `entrada` and `destino` are copies that live in the coroutine; `contexto` and `archivos` are
// references, so the caller must keep them alive until the task ends.
QCoro::Task<> bajarArchivo(ContextoCli &contexto, ClienteDocs *docs, Entrada entrada, QString destino,
                           QJsonArray &archivos)
{
    PlataformaDocs plataforma;
    plataforma.dialogoGuardar = std::make_shared<DestinoFijo>(destino);
    Llevar llevar(docs, plataforma);

    AvanceEnTerminal &avance = contexto.avance();
    avance.empezar(entrada.nombre(), entrada.tamano());
    // Ties the connection to this call: when `enlace` is destroyed, after success or an exception,
    // the lambda is disconnected and its reference to `avance` is no longer used.
    QObject enlace;
    QObject::connect(&contexto.red(), &RedConAvance::bajando, &enlace,
                     [&avance, ruta = entrada.ruta()](const QString &cual, qint64 recibidos, qint64 total) {
                         // The signal belongs to the shared network object, so news about other
                         // paths is passed over.
                         if (cual != ruta)
                             return;
                         avance.anunciar(total);
                         avance.avanzar(recibidos);
                     });
    try {
        co_await llevar.guardar(entrada);
    } catch (const std::runtime_error &error) {
        // The progress goes first, before the error travels up to be shown.
        avance.borrar();
        // Llevar says a file could not be written with a plain runtime_error.
        if (typeid(error) != typeid(std::runtime_error))
            throw;
        throw ErrorExplicado(noSeEscribe,
                             Textos::tr("Couldn't write %1 on this computer.").arg(QDir::toNativeSeparators(destino)));
    } catch (...) {
        avance.borrar();
        throw;
    }
    // The size is read from the disk, so the final progress and the report tell what was saved,
    // not what the listing announced.
    const qint64 tamano = QFileInfo(destino).size();
    avance.avanzar(tamano);
    avance.terminar();
    archivos.append(QJsonObject{{QStringLiteral("ruta"), entrada.ruta()},
                                {QStringLiteral("archivo"), QDir::toNativeSeparators(QFileInfo(destino).absoluteFilePath())},
                                {QStringLiteral("tamano"), double(tamano)}});
}

// A folder saved with everything inside it. `enCamino` holds the NAS paths of the folders being
// saved around it: a listing that names one of them again (a folder that contains itself, a link
// back up on the NAS) is not followed, or the download would never end.
QCoro::Task<> bajarCarpeta(ContextoCli &contexto, ClienteDocs *docs, Entrada carpeta, QString destino,
                           QJsonArray &archivos, QSet<QString> &enCamino)
{
    // mkpath also succeeds when the folder is already there, so saving again goes into the same
    // folder. An empty NAS folder is created as well.
    if (!QDir().mkpath(destino))
        throw ErrorExplicado(noSeEscribe, Textos::tr("Couldn't create the folder %1 on this computer.")
                                              .arg(QDir::toNativeSeparators(destino)));
    const QString ruta = rutas::limpia(carpeta.ruta());
    // Both this path and those compared with it go through rutas::limpia, so that one folder is
    // not taken for two because of its spelling.
    enCamino.insert(ruta);
    const Contenido contenido = co_await docs->carpeta(ruta);
    // One set of names for each folder, since names only clash inside the same one.
    NombresLocales nombres;
    for (const Entrada &entrada : contenido.entradas()) {
        const QString rutaEntrada = rutas::limpia(entrada.ruta());
        // Besides the folders in progress, this leaves out a folder whose parent is not the one
        // being listed: "/x/y" found while listing "/a". Files are not checked. It comes before
        // `nombres.dar`, so what is left out takes no local name.
        if (entrada.carpeta() && (enCamino.contains(rutaEntrada) || rutas::padre(rutaEntrada) != ruta)) {
            contexto.salida().aviso(Textos::tr("Left out %1: the NAS lists it inside %2, which would never end.")
                                        .arg(rutaEntrada, ruta));
            continue;
        }
        const QString nombre = nombres.dar(entrada.nombre());
        const QString local = QDir(destino).filePath(nombre);
        // Also true when the name itself was fine but an earlier entry had taken it, as with "foto
        // (2).jpg".
        if (nombre != entrada.nombre())
            contexto.salida().aviso(Textos::tr("%1 is saved as %2: its name can't be used as it is on this computer.")
                                        .arg(rutaEntrada, QDir::toNativeSeparators(local)));
        if (entrada.carpeta())
            co_await bajarCarpeta(contexto, docs, entrada, local, archivos, enCamino);
        else
            co_await bajarArchivo(contexto, docs, entrada, local, archivos);
    }
    // Taken out on the way back up, so the set holds just the chain of folders from the first one
    // down to the current one.
    enCamino.remove(ruta);
}

} // namespace

QCoro::Task<CodigoDeSalida> ordenBajar(ContextoCli &contexto, QStringList valores)
{
    // `valores` must hold at least PATH; TARGET is optional.
    const QString ruta = rutas::limpia(valores.at(0));
    const std::optional<QString> escrito = valores.size() > 1 ? std::optional<QString>(valores.at(1)) : std::nullopt;
    ClienteDocs *docs = co_await contexto.docs();
    const Entrada entrada = co_await buscarEntrada(docs, ruta);
    const QString destino = destinoLocal(entrada, escrito);

    QJsonArray archivos;
    QSet<QString> enCamino;
    if (entrada.carpeta())
        co_await bajarCarpeta(contexto, docs, entrada, destino, archivos, enCamino);
    else
        co_await bajarArchivo(contexto, docs, entrada, destino, archivos);

    const QString dondeQuedo = QDir::toNativeSeparators(QFileInfo(destino).absoluteFilePath());
    contexto.salida().documento(QJsonObject{{QStringLiteral("ruta"), ruta},
                                            {QStringLiteral("destino"), dondeQuedo},
                                            {QStringLiteral("archivos"), archivos}});
    // The count goes in as %n so that the translation can choose its plural form. It counts files,
    // not folders.
    if (entrada.carpeta())
        contexto.salida().linea(Textos::tr("Saved %1 (%n file(s))", nullptr, int(archivos.size())).arg(dondeQuedo));
    else
        contexto.salida().linea(Textos::tr("Saved %1").arg(dondeQuedo));
    co_return CodigoDeSalida::hecho;
}
