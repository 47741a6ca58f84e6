/*
 * Splits the command line in one pass from left to right. Options are recognised wherever they
 * stand, the first other argument becomes the command and the rest its values. The table of
 * command options decides both which names are accepted here and which of them consume a value.
 */
#include "argumentos.h"

#include "error_de_uso.h"

namespace {

struct OpcionDeOrden
{
    const char *nombre;
    bool conValor;
};

const OpcionDeOrden opcionesDeOrdenes[] = {
    {"--dry-run", false},
    {"--delete", false},
    {"--transfers", true},
};

const OpcionDeOrden *opcionDeOrden(const QString &nombre)
{
    for (const OpcionDeOrden &opcion : opcionesDeOrdenes)
        if (nombre == QLatin1String(opcion.nombre))
            return &opcion;
    return nullptr;
}

} // namespace

bool Argumentos::esOpcionDeOrden(const QString &nombre)
{
    return opcionDeOrden(nombre) != nullptr;
}

bool Argumentos::llevaValor(const QString &nombre)
{
    const OpcionDeOrden *opcion = opcionDeOrden(nombre);
    return opcion && opcion->conValor;
}

Argumentos Argumentos::leer(const QStringList &argumentos)
{
    Argumentos leidos;
    bool soloValores = false;
    for (qsizetype i = 0; i < argumentos.size(); ++i) {
        const QString &argumento = argumentos.at(i);
        // A lone "-" is an ordinary argument, and after "--" so is everything else, including a
        // second "--".
        if (!soloValores && argumento.startsWith(QLatin1Char('-')) && argumento.size() > 1) {
            // "--transfers=4" or "--transfers 4"
            const qsizetype igual = argumento.indexOf(QLatin1Char('='));
            const QString nombre = igual < 0 ? argumento : argumento.left(igual);
            if (const OpcionDeOrden *opcion = opcionDeOrden(nombre)) {
                // A value after "=" wins, even an empty one; otherwise the next argument is taken
                // whatever it looks like, so "--transfers --json" stores "--json" as the value.
                // "--transfers" at the very end and "--dry-run=1" both throw.
                QString valor;
                if (opcion->conValor && igual >= 0)
                    valor = argumento.mid(igual + 1);
                else if (opcion->conValor && i + 1 < argumentos.size())
                    valor = argumentos.at(++i);
                else if (opcion->conValor || igual >= 0)
                    throw ErrorDeUso(opcion->conValor ? tr("The option %1 needs a value.").arg(nombre)
                                                      : tr("The option %1 takes no value.").arg(nombre));
                // A repeated option replaces the earlier value: "--transfers 2 --transfers 4"
                // leaves 4.
                leidos.opciones.insert(nombre, valor);
                continue;
            }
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
        // The command must come before "--", so "-- sync" throws, while "sync -- -a" gives the
        // command sync with the value "-a".
        if (leidos.orden.isEmpty() && !soloValores)
            leidos.orden = argumento;
        else if (leidos.orden.isEmpty())
            throw ErrorDeUso(tr("A command comes first, before \"--\"."));
        else
            leidos.valores.append(argumento);
    }
    return leidos;
}
