/*
 * Builds the address from a compile-time string and hands it to the desktop, leaving only a debug
 * line on failure.
 */
#include "piezas/fabricante.h"

#include "piezas/registro_piezas.h"

#include <QDesktopServices>

QUrl Fabricante::sitio()
{
    return QUrl(QStringLiteral(DOCS_SITIO_DEL_FABRICANTE));
}

QString Fabricante::host()
{
    return sitio().host();
}

void Fabricante::abrirSitio() const
{
    if (!QDesktopServices::openUrl(sitio()))
        qCDebug(registroPiezas) << "no se pudo abrir" << sitio();
}
