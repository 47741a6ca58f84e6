/*
 * Runs the six test classes one after another and returns the sum of their failures, so the exit
 * code is 0 when all of them pass.
 */
#include "prueba_cliente_nas.h"
#include "prueba_direcciones.h"
#include "prueba_eleccion.h"
#include "prueba_fichas.h"
#include "prueba_puerta.h"
#include "prueba_red_falsa.h"

#include <QCoreApplication>
#include <QTest>

// Every unit test of the NAS connection, in one executable.
int main(int argc, char *argv[])
{
    // Must exist before the tests, whose timeouts and delayed answers need an event loop.
    QCoreApplication app(argc, argv);
    int fallas = 0;
    PruebaDirecciones direcciones;
    fallas += QTest::qExec(&direcciones, argc, argv);
    PruebaClienteNas cliente;
    fallas += QTest::qExec(&cliente, argc, argv);
    PruebaFichas fichas;
    fallas += QTest::qExec(&fichas, argc, argv);
    PruebaPuerta puerta;
    fallas += QTest::qExec(&puerta, argc, argv);
    PruebaEleccion eleccion;
    fallas += QTest::qExec(&eleccion, argc, argv);
    PruebaRedFalsa redFalsa;
    fallas += QTest::qExec(&redFalsa, argc, argv);
    return fallas;
}
