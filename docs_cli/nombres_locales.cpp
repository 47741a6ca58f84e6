#include "nombres_locales.h"

#include "nombre_local.h"

QString NombresLocales::dar(const QString &nombre)
{
    QString local = nombreLocal(nombre);
    for (int numero = 2; m_dados.contains(clave(local)); ++numero)
        local = nombreLocal(nombre, QStringLiteral(" (%1)").arg(numero));
    m_dados.insert(clave(local));
    return local;
}

QString NombresLocales::clave(const QString &nombre)
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    // These file systems take names that differ only in case for the same file.
    return nombre.toCaseFolded();
#else
    return nombre;
#endif
}
