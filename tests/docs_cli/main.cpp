// Runs every test class of docs-cli. "prueba_docs_cli Clase [QtTest options]" runs one.
#include "prueba_hostil.h"
#include "prueba_ordenes.h"
#include "prueba_sincronia.h"
#include "prueba_terminal.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>
#include <vector>

int main(int argc, char **argv)
{
    // QCoro::waitFor in the test helpers runs an event loop, which needs the application object to
    // exist first.
    QCoreApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH

    std::vector<std::unique_ptr<QObject>> clases;
    clases.push_back(std::make_unique<PruebaTerminal>());
    clases.push_back(std::make_unique<PruebaOrdenes>());
    clases.push_back(std::make_unique<PruebaSincronia>());
    clases.push_back(std::make_unique<PruebaHostil>());

    QStringList argumentos = app.arguments();
    QString sola;
    if (argumentos.size() > 1 && !argumentos.at(1).startsWith(QLatin1Char('-'))) {
        for (const auto &clase : clases) {
            if (argumentos.at(1) == QLatin1String(clase->metaObject()->className()))
                sola = argumentos.takeAt(1);
        }
    }
    int fallas = 0;
    // When the first argument matches no class, sola stays empty: all four classes run, and the
    // argument still reaches QTest, which takes it for a test function name.
    for (const auto &clase : clases) {
        if (sola.isEmpty() || sola == QLatin1String(clase->metaObject()->className()))
            fallas += QTest::qExec(clase.get(), argumentos);
    }
    // Failures add up over the classes that ran, so zero means that none failed.
    return fallas;
}
