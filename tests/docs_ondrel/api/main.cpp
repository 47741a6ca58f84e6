/*
 * Runs the records' tests and then the clients' under one application object, and returns the sum
 * of their failures.
 */
#include "prueba_clientes.h"
#include "prueba_registros.h"

#include <QCoreApplication>
#include <QTest>

int main(int argc, char *argv[])
{
    QCoreApplication aplicacion(argc, argv);
    int fallas = 0;
    {
        PruebaRegistros registros;
        fallas += QTest::qExec(&registros, argc, argv);
    }
    {
        PruebaClientes clientes;
        fallas += QTest::qExec(&clientes, argc, argv);
    }
    return fallas;
}
