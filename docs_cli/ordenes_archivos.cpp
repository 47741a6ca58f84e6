/*
 * Carries out the commands that browse and change what is on the NAS, through ClienteDocs. A
 * command cleans and checks what was typed before it awaits contexto.docs(), so a usage error is
 * thrown before any request. After the reply it gives the result as a JSON document and as lines
 * or a table, and success is returned only when nothing threw on the way. Moves, renames and
 * deletions also update the recent files kept in the preferences, between the reply and the
 * output.
 */
#include "ordenes_archivos.h"

#include "contexto_cli.h"
#include "error_de_uso.h"
#include "listado_en_json.h"
#include "rutas.h"
#include "tabla.h"

#include "docs_ondrel/api/cliente_docs.h"
#include "docs_ondrel/api/error_docs.h"
#include "docs_ondrel/pantallas/texto_de_error.h"
#include "docs_ondrel/piezas/formato.h"
#include "docs_ondrel/servicios/preferencias.h"
#include "l10n/idiomas.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QJsonArray>
#include <QJsonObject>

namespace {

// The commands are free functions with no tr() of their own; this gives them one. The name in the
// macro is the context the translations are filed under, so changing it loses them.
struct Textos
{
    Q_DECLARE_TR_FUNCTIONS(OrdenesArchivos)
};

// The "movimiento" key is written even when the change has no number, as null, so programs can
// rely on it being there. JSON numbers are doubles in Qt, hence the conversion, which is exact up
// to 2^53.
QJsonObject hechoAJson(const Hecho &hecho)
{
    return {{QStringLiteral("rutas"), QJsonArray::fromStringList(hecho.rutas())},
            {QStringLiteral("movimiento"),
             hecho.movimiento() ? QJsonValue(double(*hecho.movimiento())) : QJsonValue(QJsonValue::Null)}};
}

// A change the NAS can revert comes with its number, as the app offers Undo for it.
void decirComoDeshacer(ContextoCli &contexto, const Hecho &hecho)
{
    if (hecho.movimiento())
        contexto.salida().linea(Textos::tr("Undo with: docs-cli undo %1").arg(*hecho.movimiento()));
}

// Gives one path for each one typed, in the same order. moverOCopiar() and cambiarRecientes() pair
// these with the NAS's paths by position, so dropping or sorting any here would mismatch them.
QStringList limpias(const QStringList &rutasEscritas)
{
    QStringList limpias;
    for (const QString &ruta : rutasEscritas)
        limpias.append(rutas::limpia(ruta));
    return limpias;
}

// A name typed for a new folder or a rename, trimmed as the app trims it; the same rule and the
// same message as the app's name dialog.
QString nombreNuevo(const QString &escrito)
{
    const QString nombre = escrito.trimmed();
    // The ErrorDocs is made only to get its text and is not thrown. What goes out is an
    // ErrorDeUso, since the mistake is in the command line and the NAS was not asked.
    if (!rutas::nombreValido(nombre))
        throw ErrorDeUso(textoDeError(ErrorDocs(QStringLiteral("ruta_invalida"))));
    return nombre;
}

// The household folder is decided first, whatever de() holds. For the rest, an empty de() means
// the space is the user's own.
QString tipoDeLugar(const Lugar &lugar)
{
    if (lugar.tipo() == TipoDeLugar::casa)
        return Textos::tr("household folder");
    if (!lugar.de().isEmpty())
        return Textos::tr("NAS space of %1").arg(lugar.de());
    return Textos::tr("your NAS space");
}

// The recent files of the app follow what the command changed, as they do after the same change
// in the app.
void cambiarRecientes(ContextoCli &contexto, const QStringList &antes, const QStringList &despues)
{
    // Paths are paired by position, and one without a counterpart gets no value, as in a deletion.
    // With /a and /b before and only /c/a after, /a maps to /c/a and /b to nullopt. A path given
    // twice keeps its last pairing.
    QHash<QString, std::optional<QString>> cambios;
    for (qsizetype i = 0; i < antes.size(); ++i)
        cambios.insert(antes.at(i), i < despues.size() ? std::optional<QString>(despues.at(i)) : std::nullopt);
    contexto.preferencias().cambiarRecientes(contexto.cuenta().id(), cambios);
}

// Shared by "mv" and "cp". The values come by copy because the coroutine still needs them after it
// suspends; contexto is a reference and has to outlive the task.
QCoro::Task<CodigoDeSalida> moverOCopiar(ContextoCli &contexto, QStringList valores, bool copiar)
{
    // The destination is taken off first, so what remains in valores is just the sources. The
    // minimum of 2 in the command table guarantees there is a last value.
    const QString destino = rutas::limpia(valores.takeLast());
    const QStringList origenes = limpias(valores);
    ClienteDocs *docs = co_await contexto.docs();
    const Hecho hecho = co_await docs->mover(origenes, destino, copiar);
    // A copy leaves the originals where they were, so the recent files that point at them are
    // still right.
    if (!copiar)
        cambiarRecientes(contexto, origenes, hecho.rutas());

    contexto.salida().documento(hechoAJson(hecho));
    for (qsizetype i = 0; i < origenes.size(); ++i) {
        // If the NAS gives fewer paths than there were sources, the rest are shown with the
        // destination folder instead of an exact path.
        const QString llegada = i < hecho.rutas().size() ? hecho.rutas().at(i) : destino;
        contexto.salida().linea(QStringLiteral("%1 -> %2").arg(origenes.at(i), llegada));
    }
    decirComoDeshacer(contexto, hecho);
    co_return CodigoDeSalida::hecho;
}

} // namespace

// The list has no name because the command takes no arguments; it is still there because the
// function must fit Orden::Correr.
QCoro::Task<CodigoDeSalida> ordenLugares(ContextoCli &contexto, QStringList)
{
    ClienteDocs *docs = co_await contexto.docs();
    const QList<Lugar> lugares = co_await docs->lugares();

    QJsonArray lista;
    Tabla tabla({Tabla::izquierda, Tabla::izquierda, Tabla::izquierda});
    tabla.agregar({Textos::tr("PATH"), Textos::tr("NAME"), Textos::tr("KIND")});
    for (const Lugar &lugar : lugares) {
        // The words in "tipo" are fixed, not translated, so a program reads the same in any
        // language. The table row below gets the translated description.
        lista.append(QJsonObject{
            {QStringLiteral("ruta"), lugar.ruta()},
            {QStringLiteral("nombre"), lugar.nombre()},
            {QStringLiteral("tipo"), lugar.tipo() == TipoDeLugar::casa ? QStringLiteral("casa") : QStringLiteral("espacio")},
            {QStringLiteral("de"), lugar.de()},
        });
        tabla.agregar({lugar.ruta(), lugar.nombre(), tipoDeLugar(lugar)});
    }
    contexto.salida().documento(lista);
    // Without places the table would be only its header, so a sentence takes its place. The JSON
    // form is simply an empty array.
    if (lugares.isEmpty())
        contexto.salida().linea(Textos::tr("No places yet: ask whoever manages the household to share a folder with you."));
    else
        contexto.salida().tabla(tabla);
    co_return CodigoDeSalida::hecho;
}

QCoro::Task<CodigoDeSalida> ordenListar(ContextoCli &contexto, QStringList valores)
{
    const QString ruta = rutas::limpia(valores.at(0));
    ClienteDocs *docs = co_await contexto.docs();
    const Contenido contenido = co_await docs->carpeta(ruta);
    const Preferencias &preferencias = contexto.preferencias();
    // Sorted before the two forms part, so JSON and table list the entries in the same order.
    const QList<Entrada> entradas =
        Preferencias::ordenadas(contenido.entradas(), preferencias.orden(), preferencias.creciente());

    // One form or the other is made, never both: a folder may hold a hundred thousand entries.
    if (contexto.salida().json()) {
        const bool escribible = contenido.escribible();
        // The listing is written piece by piece, without first building the whole document in
        // memory. The lambda uses this function's locals by reference, so it must not be kept
        // after the call.
        contexto.salida().documentoEnPiezas([&](const std::function<void(QByteArrayView)> &escribir) {
            ListadoEnJson::escribir(ruta, escribible, entradas, escribir);
        });
        co_return CodigoDeSalida::hecho;
    }
    // Language and current time are read once for the whole listing, so every date is worded
    // against the same instant.
    const QString idioma = idiomas::actual();
    const QDateTime ahora = QDateTime::currentDateTimeUtc();
    // Dates and sizes repeat across a big folder: equal texts share one copy.
    QSet<QString> textos;
    // insert() gives back the element already in the set when an equal one is there, and copies of
    // a QString share their data. A thousand rows with the same size text therefore hold one
    // buffer.
    const auto unico = [&textos](const QString &texto) { return *textos.insert(texto); };
    Tabla tabla({Tabla::izquierda, Tabla::derecha, Tabla::izquierda});
    for (const Entrada &entrada : entradas) {
        // In UTC: a date in local time asks the C library for the time zone every time.
        const auto &ms = entrada.modificadoMs();
        // An entry without a date gets an empty cell, and so does the size of a folder. The slash
        // after the name is what tells a folder from a file.
        tabla.agregar({ms ? unico(Formato::fechaLegible(QDateTime::fromMSecsSinceEpoch(*ms, Qt::UTC), idioma, ahora)) : QString(),
                       entrada.carpeta() ? QString() : unico(Formato::tamanoLegible(entrada.tamano(), idioma)),
                       entrada.carpeta() ? entrada.nombre() + QLatin1Char('/') : entrada.nombre()});
    }
    contexto.salida().tabla(tabla);
    co_return CodigoDeSalida::hecho;
}

QCoro::Task<CodigoDeSalida> ordenCrearCarpeta(ContextoCli &contexto, QStringList valores)
{
    // Only the last part of the path is new: /Familia/Recetas asks for "Recetas" inside /Familia.
    // A path without a parent names no folder to create it in, so it is refused as a usage error.
    const QString ruta = rutas::limpia(valores.at(0));
    const QString padre = rutas::padre(ruta);
    if (padre.isEmpty())
        throw ErrorDeUso(Textos::tr("Name the new folder by its whole path, like /Familia/Recetas."));
    const QString nombre = nombreNuevo(rutas::nombre(ruta));
    ClienteDocs *docs = co_await contexto.docs();
    const Hecho hecho = co_await docs->carpetaNueva(padre, nombre);

    contexto.salida().documento(hechoAJson(hecho));
    // The path the NAS reports is preferred, and the typed one is used only when the reply has
    // none.
    contexto.salida().linea(Textos::tr("Created %1").arg(hecho.rutas().value(0, ruta)));
    decirComoDeshacer(contexto, hecho);
    co_return CodigoDeSalida::hecho;
}

QCoro::Task<CodigoDeSalida> ordenRenombrar(ContextoCli &contexto, QStringList valores)
{
    const QString ruta = rutas::limpia(valores.at(0));
    const QString nombre = nombreNuevo(valores.at(1));
    ClienteDocs *docs = co_await contexto.docs();
    const Hecho hecho = co_await docs->renombrar(ruta, nombre);
    // Without a new path in the reply the recent files are left alone; passing an empty list would
    // treat the renamed file as deleted.
    if (!hecho.rutas().isEmpty())
        cambiarRecientes(contexto, {ruta}, {hecho.rutas().constFirst()});

    contexto.salida().documento(hechoAJson(hecho));
    contexto.salida().linea(QStringLiteral("%1 -> %2").arg(ruta, hecho.rutas().value(0, nombre)));
    decirComoDeshacer(contexto, hecho);
    co_return CodigoDeSalida::hecho;
}

QCoro::Task<CodigoDeSalida> ordenMover(ContextoCli &contexto, QStringList valores)
{
    // Not a coroutine itself: it hands over the task of moverOCopiar(), which owns the moved
    // values from then on.
    return moverOCopiar(contexto, std::move(valores), false);
}

QCoro::Task<CodigoDeSalida> ordenCopiar(ContextoCli &contexto, QStringList valores)
{
    return moverOCopiar(contexto, std::move(valores), true);
}

QCoro::Task<CodigoDeSalida> ordenEliminar(ContextoCli &contexto, QStringList valores)
{
    const QStringList eliminadas = limpias(valores);
    ClienteDocs *docs = co_await contexto.docs();
    const Hecho hecho = co_await docs->eliminar(eliminadas);
    // The empty second list leaves every deleted path without a counterpart, which is how
    // cambiarRecientes() expresses a removal.
    cambiarRecientes(contexto, eliminadas, {});

    contexto.salida().documento(hechoAJson(hecho));
    const int cuantas = int(eliminadas.size());
    // The undo number goes in the same sentence as the count, so decirComoDeshacer() is not used
    // here. The count is of the paths typed; tr() fills in %n, and arg() then fills in %1.
    if (hecho.movimiento())
        contexto.salida().linea(Textos::tr("%n item(s) deleted. Undo with: docs-cli undo %1", nullptr, cuantas)
                                    .arg(*hecho.movimiento()));
    else
        contexto.salida().linea(Textos::tr("%n item(s) deleted.", nullptr, cuantas));
    co_return CodigoDeSalida::hecho;
}

QCoro::Task<CodigoDeSalida> ordenDeshacer(ContextoCli &contexto, QStringList valores)
{
    bool esNumero = false;
    // The whole text has to be a number that fits in 64 bits: "17" passes, while "17a" or an empty
    // value clears esNumero. Without that flag they would be taken as 0 and sent.
    const qint64 movimiento = valores.at(0).toLongLong(&esNumero);
    if (!esNumero)
        throw ErrorDeUso(Textos::tr("%1 is not a change number; \"rm\" prints the number to give.").arg(valores.at(0)));
    ClienteDocs *docs = co_await contexto.docs();
    co_await docs->deshacer(movimiento);

    contexto.salida().documento(QJsonObject{{QStringLiteral("movimiento"), double(movimiento)}});
    contexto.salida().linea(Textos::tr("Change %1 undone.").arg(movimiento));
    co_return CodigoDeSalida::hecho;
}
