// The test server's own tests: one class per endpoint family, run in turn.
#include "prueba_cambios.h"
#include "prueba_casa.h"
#include "prueba_docs.h"
#include "prueba_fallas.h"
#include "prueba_llave.h"
#include "prueba_sesion.h"
#include "prueba_subida.h"

#include <QGuiApplication>
#include <QTest>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    int fallas = 0;
    auto correr = [&](QObject &&prueba) { fallas += QTest::qExec(&prueba, argc, argv); };
    correr(PruebaSesion());
    correr(PruebaLlave());
    correr(PruebaDocs());
    correr(PruebaCambios());
    correr(PruebaSubida());
    correr(PruebaCasa());
    correr(PruebaFallas());
    return fallas == 0 ? 0 : 1;
}
