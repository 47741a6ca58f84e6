/*
 * Gives a recent file its fixed menu and handles the one option of its own, which goes through the
 * preferences as a change to the account's recents.
 */
#include "docs_ondrel/pantallas/acciones/acciones_de_recientes.h"

#include "docs_ondrel/servicios/preferencias.h"

using namespace Qt::StringLiterals;

QList<OpcionDeArchivo> AccionesDeRecientes::opcionesDe(const Entrada &entrada, bool) const
{
    return {
        OpcionDeArchivo::comun(OpcionDeArchivo::abrir, entrada),
        OpcionDeArchivo::comun(OpcionDeArchivo::compartir, entrada),
        OpcionDeArchivo::comun(OpcionDeArchivo::descargar, entrada),
        OpcionDeArchivo::propiaDe(QString::fromLatin1(quitarDeRecientes), tr("Remove from Recents"), u"x-circle"_s),
    };
}

void AccionesDeRecientes::hacerPropia(const QString &clave, const Entrada &entrada)
{
    // Other keys are ignored, and so is the request when there is no scope or it has no
    // preferences.
    if (clave != QLatin1StringView(quitarDeRecientes) || !alcance() || !alcance()->preferencias())
        return;
    // The path is paired with no value, which is how its removal is expressed.
    alcance()->preferencias()->cambiarRecientes(alcance()->cuenta(), {{entrada.ruta(), std::nullopt}});
}
