/*
 * Lists the scenes from the Qt resources and turns a scene's name back into its address.
 */
#include "escenas.h"

#include <QDir>

using namespace Qt::StringLiterals;

QList<Tamano> tamanosDeCaptura()
{
    return {{u"telefono"_s, 390, 844}, {u"ancho"_s, 1280, 800}};
}

QStringList escenas()
{
    QStringList nombres;
    // Sorted by name; the 4 characters cut are ".qml", which direccionDeEscena() adds again.
    for (const QString &archivo : QDir(u":/qt/qml/Capturas"_s).entryList({u"Escena*.qml"_s}, QDir::Files, QDir::Name))
        nombres.append(archivo.chopped(4));
    return nombres;
}

QUrl direccionDeEscena(const QString &escena)
{
    return QUrl(u"qrc:/qt/qml/Capturas/"_s + escena + u".qml"_s);
}
