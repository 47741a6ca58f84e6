// Runs every test class of accounts and session. "prueba_entrada Clase [QtTest options]" runs one.
#include "prueba_almacen_real.h"
#include "prueba_busqueda.h"
#include "prueba_con_servidor.h"
#include "prueba_cuentas.h"
#include "prueba_direccion_sola.h"
#include "prueba_sesion.h"

#include <QGuiApplication>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

// QTest::qExec runs the tests of a single object, so it is called once per class, in the order of
// the list, all sharing one application object.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH

    std::vector<std::unique_ptr<QObject>> clases;
    clases.push_back(std::make_unique<PruebaCuentas>());
    clases.push_back(std::make_unique<PruebaSesion>());
    clases.push_back(std::make_unique<PruebaDireccionSola>());
    clases.push_back(std::make_unique<PruebaBusqueda>());
    clases.push_back(std::make_unique<PruebaAlmacenReal>());
    clases.push_back(std::make_unique<PruebaConServidor>());

    QStringList argumentos = app.arguments();
    QString sola;
    // A first argument with a dash, such as "-v2", is an option for QtTest and not a class name,
    // so every class runs with it.
    if (argumentos.size() > 1 && !argumentos.at(1).startsWith(QLatin1Char('-'))) {
        for (const auto &clase : clases) {
            if (argumentos.at(1) == QLatin1String(clase->metaObject()->className()))
                sola = argumentos.takeAt(1);
        }
    }
    int fallas = 0;
    for (const auto &clase : clases) {
        // An empty name means that no single class was chosen.
        if (sola.isEmpty() || sola == QLatin1String(clase->metaObject()->className()))
            fallas += QTest::qExec(clase.get(), argumentos);
    }
    // The sum of failed tests over the classes run becomes the exit code, 0 when all passed.
    return fallas;
}
