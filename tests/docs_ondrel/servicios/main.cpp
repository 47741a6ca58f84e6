/*
 * Runs five test objects in turn under a single QApplication and returns the sum of their results,
 * so zero means that all passed. Each object lives in its own block and is destroyed before the
 * next is built.
 */
#include "prueba_llevar.h"
#include "prueba_miniaturas.h"
#include "prueba_preferencias.h"
#include "prueba_subidas.h"
#include "prueba_transporte.h"

#include <QApplication>
#include <QTest>

int main(int argc, char *argv[])
{
    QApplication aplicacion(argc, argv);
    int fallas = 0;
    {
        PruebaPreferencias preferencias;
        fallas += QTest::qExec(&preferencias, argc, argv);
    }
    {
        PruebaLlevar llevar;
        fallas += QTest::qExec(&llevar, argc, argv);
    }
    {
        PruebaMiniaturas miniaturas;
        fallas += QTest::qExec(&miniaturas, argc, argv);
    }
    {
        PruebaSubidas subidas;
        fallas += QTest::qExec(&subidas, argc, argv);
    }
    {
        PruebaTransporte transporte;
        fallas += QTest::qExec(&transporte, argc, argv);
    }
    return fallas;
}
