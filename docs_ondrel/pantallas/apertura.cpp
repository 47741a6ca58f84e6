/*
 * Prepares the opening of a file: notes it as recent, then builds the map that the preview takes,
 * with the pages coming from the list.
 */
#include "docs_ondrel/pantallas/apertura.h"

#include "docs_ondrel/piezas/alcance_docs.h"

#include <QVariantList>

namespace apertura {

QList<Entrada> paginas(const QList<Entrada> &lista, const Entrada &archivo)
{
    QList<Entrada> archivos;
    for (const Entrada &entrada : lista)
        if (!entrada.carpeta())
            archivos.append(entrada);
    // Keeps the pages from ever being empty, even for a list of folders only.
    if (archivos.isEmpty())
        archivos.append(archivo);
    return archivos;
}

QVariantMap abrirArchivo(AlcanceDocs *alcance, const QList<Entrada> &lista, const Entrada &archivo)
{
    // Without a scope or preferences only the recent-file note is skipped; the map is still built.
    if (alcance && alcance->preferencias())
        alcance->preferencias()->anotarReciente(alcance->cuenta(), archivo);
    QVariantList entradas;
    const QList<Entrada> archivos = paginas(lista, archivo);
    entradas.reserve(archivos.size());
    for (const Entrada &entrada : archivos)
        entradas.append(QVariant::fromValue(entrada));
    return {
        {QStringLiteral("entradas"), entradas},
        {QStringLiteral("inicial"), QVariant::fromValue(archivo)},
    };
}

}
