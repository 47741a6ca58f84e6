#include "docs_ondrel/pantallas/acciones/opcion_de_archivo.h"

#include <QCoreApplication>
#include <QKeySequence>

using namespace Qt::StringLiterals;

namespace {

QString traducir(const char *texto)
{
    return QCoreApplication::translate("Acciones", texto);
}

OpcionDeArchivo opcion(OpcionDeArchivo::Accion accion, const QString &texto, const QString &icono,
                       bool peligro = false)
{
    return OpcionDeArchivo{accion, texto, icono, OpcionDeArchivo::atajoDe(accion), peligro};
}

} // namespace

QList<OpcionDeArchivo> OpcionDeArchivo::de(const Entrada &entrada, bool escribible)
{
    QList<OpcionDeArchivo> opciones;
    opciones.append(opcion(abrir, traducir(QT_TRANSLATE_NOOP("Acciones", "Open")),
                           entrada.carpeta() ? u"folder-open"_s : u"file-magnifying-glass"_s));
    if (!entrada.carpeta()) {
        opciones.append(opcion(compartir, traducir(QT_TRANSLATE_NOOP("Acciones", "Share")), u"share-network"_s));
        opciones.append(opcion(abrirConOtraApp, traducir(QT_TRANSLATE_NOOP("Acciones", "Open in another app")),
                               u"arrow-square-out"_s));
        opciones.append(opcion(descargar, traducir(QT_TRANSLATE_NOOP("Acciones", "Download")), u"download-simple"_s));
    }
    if (escribible) {
        opciones.append(opcion(renombrar, traducir(QT_TRANSLATE_NOOP("Acciones", "Rename")), u"pencil-simple"_s));
        opciones.append(opcion(mover, traducir(QT_TRANSLATE_NOOP("Acciones", "Move")), u"folder-simple-dashed"_s));
    }
    opciones.append(opcion(copiar, traducir(QT_TRANSLATE_NOOP("Acciones", "Copy")), u"copy"_s));
    if (escribible)
        opciones.append(opcion(eliminar, traducir(QT_TRANSLATE_NOOP("Acciones", "Delete")), u"trash"_s, true));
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
