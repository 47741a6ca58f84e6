/*
 * Prepares a one-way sync between a local folder and a NAS folder, and hands it to Sincronia. The
 * order of the two arguments sets the direction: the first is the source, the second the
 * destination. Usage and local paths are checked before the NAS client is asked for, and the
 * destination is then created if needed. A dry run takes the same path but creates nothing, and
 * passes on whether the destination exists.
 */
#include "orden_sincronizar.h"

#include "contexto_cli.h"
#include "error_de_uso.h"
#include "errores_cli.h"
#include "orden_subir.h"
#include "rutas.h"
#include "sincronia.h"

#include "docs_ondrel/api/cliente_docs.h"
#include "docs_ondrel/api/error_docs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace sincronia;

namespace {

struct Textos
{
    Q_DECLARE_TR_FUNCTIONS(OrdenSincronizar)
};

constexpr int transferenciasMaximas = 8;
const QString prefijoDelNas = QStringLiteral("nas:");

enum class Orilla { nas, local };

// Which side an argument names. "nas:/Familia" is always the NAS; a path that does not start
// with "/" is always this computer's. Any other is this computer's when it, or a folder above it
// (not the root), exists here.
Orilla orillaDe(const QString &argumento)
{
    if (argumento.startsWith(prefijoDelNas))
        return Orilla::nas;
    if (!argumento.startsWith(QLatin1Char('/')))
        return Orilla::local;
    // The root is left out because it always exists and would make every path local.
    // "/home/x/nuevo" is local if "/home/x" exists; "/Familia/x" goes to the NAS when there is no
    // "/Familia" here.
    for (QString ruta = QDir::cleanPath(argumento); ruta != QLatin1String("/") && !ruta.isEmpty();
         ruta = QFileInfo(ruta).absolutePath())
        if (QFileInfo::exists(ruta))
            return Orilla::local;
    return Orilla::nas;
}

QString rutaDelNas(const QString &argumento)
{
    return rutas::limpia(argumento.startsWith(prefijoDelNas) ? argumento.mid(prefijoDelNas.size()) : argumento);
}

int transferencias(const ContextoCli &contexto)
{
    const auto valor = contexto.opciones().constFind(QStringLiteral("--transfers"));
    if (valor == contexto.opciones().constEnd())
        return 2;
    bool numero = false;
    const int cuantas = valor->toInt(&numero);
    // Text that is no whole number, such as "3x", is refused like 0 or 9; without the option the
    // value is 2.
    if (!numero || cuantas < 1 || cuantas > transferenciasMaximas)
        throw ErrorDeUso(Textos::tr("--transfers takes a number from 1 to %1.").arg(transferenciasMaximas));
    return cuantas;
}

// The NAS folder `ruta`, with the folders it needs created. Gives whether it exists (a dry run
// creates nothing).
QCoro::Task<bool> asegurarCarpeta(ClienteDocs *docs, QString ruta, bool ensayo)
{
    // Climbs until a folder can be listed, then creates downwards. With only "/Familia" there,
    // "/Familia/a/b" fails, "/Familia/a" fails, "/Familia" answers, and then "a" and "b" are made
    // in that order.
    try {
        const Contenido contenido = co_await docs->carpeta(ruta);
        // Thrown inside the try, so the catch below sees it too and passes it on, as it is not
        // "no_existe".
        if (!contenido.escribible())
            throw ErrorDocs(QStringLiteral("no_permitido"));
        co_return true;
    } catch (const ErrorDocs &error) {
        const QString padre = rutas::padre(ruta);
        // A missing folder directly under "/" is an error, never created.
        if (error.error() != QLatin1String("no_existe") || padre.isEmpty() || padre == QLatin1String("/"))
            throw;
    }
    // Outside the catch because C++ allows no co_await inside a handler.
    const QString padre = rutas::padre(ruta);
    const bool padreExiste = co_await asegurarCarpeta(docs, padre, ensayo);
    // `padreExiste` can be false only in a dry run, which stops here without creating anything.
    if (ensayo || !padreExiste)
        co_return false;
    const QString nombre = rutas::nombre(ruta);
    co_await carpetaEnElNas(docs, padre, nombre);
    co_return true;
}

} // namespace

QCoro::Task<CodigoDeSalida> ordenSincronizar(ContextoCli &contexto, QStringList valores)
{
    const Orilla primero = orillaDe(valores.at(0));
    const Orilla segundo = orillaDe(valores.at(1));
    if (primero == segundo)
        throw ErrorDeUso(Textos::tr("One of %1 and %2 must be a folder on this computer and the other a NAS folder; "
                                    "write the NAS one as nas:/PATH.")
                             .arg(valores.at(0), valores.at(1)));
    Sincronia::Opciones opciones;
    opciones.sentido = primero == Orilla::local ? Sentido::subir : Sentido::bajar;
    const QString local = primero == Orilla::local ? valores.at(0) : valores.at(1);
    opciones.remota = rutaDelNas(primero == Orilla::nas ? valores.at(0) : valores.at(1));
    // Absolute and tidy for the work itself; the messages below show the path as it was typed.
    opciones.local = QDir::cleanPath(QFileInfo(local).absoluteFilePath());
    opciones.ensayo = contexto.opciones().contains(QStringLiteral("--dry-run"));
    opciones.borrar = contexto.opciones().contains(QStringLiteral("--delete"));
    opciones.transferencias = transferencias(contexto);

    const QFileInfo info(opciones.local);
    if (opciones.sentido == Sentido::subir && !info.isDir())
        throw ErrorExplicado(QStringLiteral("no_existe_local"),
                             Textos::tr("There is no folder %1 on this computer.").arg(QDir::toNativeSeparators(local)));
    if (opciones.sentido == Sentido::bajar && info.exists() && !info.isDir())
        throw ErrorExplicado(QStringLiteral("destino_ocupado"),
                             Textos::tr("%1 is a file; a folder can't be synced into it.").arg(QDir::toNativeSeparators(local)));

    ClienteDocs *docs = co_await contexto.docs();
    if (opciones.sentido == Sentido::subir) {
        opciones.destinoExiste = co_await asegurarCarpeta(docs, opciones.remota, opciones.ensayo);
    } else {
        // In a real run the folder is created just below or the command fails, so it counts as
        // existing; a dry run tells what is there now.
        opciones.destinoExiste = info.isDir() || !opciones.ensayo;
        // The NAS folder must be there; a file is no folder to sync.
        co_await docs->carpeta(opciones.remota);
        // Comes after the NAS folder has answered, so a wrong NAS path leaves no new empty folder
        // here.
        if (!opciones.ensayo && !QDir().mkpath(opciones.local))
            throw ErrorExplicado(QStringLiteral("no_se_pudo_escribir"),
                                 Textos::tr("Couldn't create the folder %1 on this computer.")
                                     .arg(QDir::toNativeSeparators(local)));
    }
    // Awaited here rather than returning its task, because `sincronia` is a local object and must
    // live until `correr` ends.
    Sincronia sincronia(contexto, docs, opciones);
    co_return co_await sincronia.correr();
}
