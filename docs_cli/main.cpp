// docs-cli: the documents of the NAS from the command line, with the accounts of the Docs app.

#include "argumentos.h"
#include "consola.h"
#include "docs_cli.h"
#include "error_de_uso.h"

#include <QCoreApplication>
#include <QCoroTask>

namespace {

// "docs-cli --version" answers before anything else is made, so asking is as quick as the
// program's loading; every other command line, a wrong one too, takes the whole road.
bool soloLaVersion(int argc, char *argv[])
{
    QStringList argumentos;
    for (int i = 1; i < argc; ++i)
        argumentos.append(QString::fromLocal8Bit(argv[i]));
    try {
        const Argumentos leidos = Argumentos::leer(argumentos);
        return leidos.version;
    } catch (const ErrorDeUso &) {
        return false;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    consola::prepararConsola();
    if (soloLaVersion(argc, argv)) {
        static constexpr char version[] = "docs-cli " DOCS_VERSION "\n";
        return consola::escribir(consola::salida, version, sizeof version - 1) ? 0 : 1;
    }
    QCoreApplication aplicacion(argc, argv);
    // The app's own names, so the preferences are the app's.
    QCoreApplication::setOrganizationName(QStringLiteral("Ondrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Docs"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DOCS_VERSION));

    Terminal terminal;
    return QCoro::waitFor(ejecutarCli(aplicacion.arguments().mid(1), terminal, ContextoCli::Entorno::delSistema()));
}
