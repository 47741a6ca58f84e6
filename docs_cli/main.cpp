// docs-cli: the documents of the NAS from the command line, with the accounts of the Docs app.

#include "consola.h"
#include "docs_cli.h"

#include <QCoreApplication>
#include <QCoroTask>

int main(int argc, char *argv[])
{
    consola::prepararConsola();
    QCoreApplication aplicacion(argc, argv);
    // The app's own names, so the preferences are the app's.
    QCoreApplication::setOrganizationName(QStringLiteral("Ondrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Docs"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DOCS_VERSION));

    Terminal terminal;
    return QCoro::waitFor(ejecutarCli(aplicacion.arguments().mid(1), terminal, ContextoCli::Entorno::delSistema()));
}
