#include "argumentos.h"

#include "error_de_uso.h"

Argumentos Argumentos::leer(const QStringList &argumentos)
{
    Argumentos leidos;
    bool soloValores = false;
    for (const QString &argumento : argumentos) {
        if (!soloValores && argumento.startsWith(QLatin1Char('-')) && argumento.size() > 1) {
            if (argumento == QLatin1String("--"))
                soloValores = true;
            else if (argumento == QLatin1String("--json"))
                leidos.json = true;
            else if (argumento == QLatin1String("--help") || argumento == QLatin1String("-h"))
                leidos.ayuda = true;
            else if (argumento == QLatin1String("--version"))
                leidos.version = true;
            else
                throw ErrorDeUso(tr("Unknown option: %1").arg(argumento));
            continue;
        }
        if (leidos.orden.isEmpty() && !soloValores)
            leidos.orden = argumento;
        else if (leidos.orden.isEmpty())
            throw ErrorDeUso(tr("A command comes first, before \"--\"."));
        else
            leidos.valores.append(argumento);
    }
    return leidos;
}
