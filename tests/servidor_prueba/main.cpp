// The test server's own tests: one class per endpoint family, run in turn. A first argument
// naming a class (such as PruebaDocs) runs only that class; the rest go to QtTest.
#include "prueba_cambios.h"
#include "prueba_casa.h"
#include "prueba_docs.h"
#include "prueba_fallas.h"
#include "prueba_llave.h"
#include "prueba_sesion.h"
#include "prueba_subida.h"

#include <QGuiApplication>
#include <QTest>

#include <memory>
#include <vector>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    std::vector<std::unique_ptr<QObject>> pruebas;
    pruebas.push_back(std::make_unique<PruebaSesion>());
    pruebas.push_back(std::make_unique<PruebaLlave>());
    pruebas.push_back(std::make_unique<PruebaDocs>());
    pruebas.push_back(std::make_unique<PruebaCambios>());
    pruebas.push_back(std::make_unique<PruebaSubida>());
    pruebas.push_back(std::make_unique<PruebaCasa>());
    pruebas.push_back(std::make_unique<PruebaFallas>());

    QByteArray sola;
    if (argc > 1 && QByteArray(argv[1]).startsWith("Prueba")) {
        sola = argv[1];
        argv[1] = argv[0];
        --argc;
        ++argv;
    }
    int fallas = 0;
    for (const auto &prueba : pruebas) {
        if (sola.isEmpty() || sola == prueba->metaObject()->className())
            fallas += QTest::qExec(prueba.get(), argc, argv);
    }
    return fallas == 0 ? 0 : 1;
}
