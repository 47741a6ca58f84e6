/*
 * Builds the rows of an entry's menu. `de` decides which actions apply and in what order, `comun`
 * gives each its label, glyph and error colour, and `atajoDe` supplies the key text; `propiaDe`
 * fills the same record from a screen's own values, with no key. Nothing is kept between calls, so
 * a list has to be built again when the entry or the folder's write access changes.
 */
#include "docs_ondrel/pantallas/acciones/opcion_de_archivo.h"

#include <QCoreApplication>
#include <QKeySequence>

using namespace Qt::StringLiterals;

namespace {

QString traducir(const char *texto)
{
    // The labels below are marked for extraction under the same "Acciones" context; if the two
    // differed, the lookup would find nothing and the English text would be shown.
    return QCoreApplication::translate("Acciones", texto);
}

} // namespace

OpcionDeArchivo OpcionDeArchivo::comun(Accion accion, const Entrada &entrada)
{
    OpcionDeArchivo opcion;
    opcion.accion = accion;
    opcion.atajo = atajoDe(accion);
    switch (accion) {
    case abrir:
        opcion.texto = traducir(QT_TRANSLATE_NOOP("Acciones", "Open"));
        opcion.icono = entrada.carpeta() ? u"folder-open"_s : u"file-magnifying-glass"_s;
        break;
    case compartir:
        opcion.texto = traducir(QT_TRANSLATE_NOOP("Acciones", "Share"));
        opcion.icono = u"share-network"_s;
        break;
    case abrirConOtraApp:
        opcion.texto = traducir(QT_TRANSLATE_NOOP("Acciones", "Open in another app"));
        opcion.icono = u"arrow-square-out"_s;
        break;
    case descargar:
        opcion.texto = traducir(QT_TRANSLATE_NOOP("Acciones", "Download"));
        opcion.icono = u"download-simple"_s;
        break;
    case renombrar:
        opcion.texto = traducir(QT_TRANSLATE_NOOP("Acciones", "Rename"));
        opcion.icono = u"pencil-simple"_s;
        break;
    case mover:
        opcion.texto = traducir(QT_TRANSLATE_NOOP("Acciones", "Move"));
        opcion.icono = u"folder-simple-dashed"_s;
        break;
    case copiar:
        opcion.texto = traducir(QT_TRANSLATE_NOOP("Acciones", "Copy"));
        opcion.icono = u"copy"_s;
        break;
    case eliminar:
        opcion.texto = traducir(QT_TRANSLATE_NOOP("Acciones", "Delete"));
        opcion.icono = u"trash"_s;
        opcion.peligro = true;
        break;
    case propia: // a screen's own option has no common form
        break;
    }
    return opcion;
}

OpcionDeArchivo OpcionDeArchivo::propiaDe(const QString &clave, const QString &texto, const QString &icono,
                                          bool peligro)
{
    // Values go by position into the members as the header declares them: accion, texto, icono,
    // atajo, peligro, clave. Reordering the members there would put strings in the wrong ones
    // here.
    return OpcionDeArchivo{propia, texto, icono, {}, peligro, clave};
}

QList<OpcionDeArchivo> OpcionDeArchivo::de(const Entrada &entrada, bool escribible)
{
    // The order of the appends is the menu order. A file in a writable folder gets all eight
    // common actions, while a folder inside a read-only one gets just `abrir` and `copiar`.
    QList<Accion> acciones{abrir};
    if (!entrada.carpeta())
        acciones << compartir << abrirConOtraApp << descargar;
    if (escribible)
        acciones << renombrar << mover;
    acciones << copiar;
    if (escribible)
        acciones << eliminar;
    QList<OpcionDeArchivo> opciones;
    for (const Accion accion : acciones)
        opciones.append(comun(accion, entrada));
    return opciones;
}

QString OpcionDeArchivo::atajoDe(Accion accion)
{
    switch (accion) {
    case abrir:
        return QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText);
    case renombrar:
        return QKeySequence(Qt::Key_F2).toString(QKeySequence::NativeText);
    case eliminar:
        return QKeySequence(QKeySequence::Delete).toString(QKeySequence::NativeText);
    default:
        return {};
    }
}
