/*
 * Cuts typed paths at their slashes as plain text, without looking at a disk or the NAS.
 */
#include "rutas.h"

namespace rutas {

QString limpia(const QString &ruta)
{
    QString limpia = ruta;
    while (limpia.size() > 1 && limpia.endsWith(QLatin1Char('/')))
        limpia.chop(1);
    return limpia;
}

QString padre(const QString &ruta)
{
    const qsizetype barra = ruta.lastIndexOf(QLatin1Char('/'));
    if (barra < 0)
        return QString();
    return barra == 0 ? QStringLiteral("/") : ruta.left(barra);
}

QString nombre(const QString &ruta)
{
    // Without a slash lastIndexOf() gives -1 and the whole text is returned; "/a/" gives an empty
    // name.
    return ruta.mid(ruta.lastIndexOf(QLatin1Char('/')) + 1);
}

bool nombreValido(const QString &nombre)
{
    return !nombre.isEmpty() && !nombre.contains(QLatin1Char('/')) && !nombre.contains(QLatin1Char('\\'))
           && !nombre.startsWith(QLatin1Char('.'));
}

} // namespace rutas
