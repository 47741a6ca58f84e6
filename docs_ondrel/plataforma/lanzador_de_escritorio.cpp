/*
 * Hands the address to Qt and returns whether that succeeded.
 */
#include "lanzador_de_escritorio.h"

#include <QDesktopServices>

bool LanzadorDeEscritorio::abrir(const QUrl &direccion)
{
    return QDesktopServices::openUrl(direccion);
}
