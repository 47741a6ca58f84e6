/*
 * Runs the suite under a QApplication and returns qExec's result.
 */
#include "prueba_vista_previa.h"

#include <QApplication>
#include <QTest>

int main(int argc, char *argv[])
{
    QApplication aplicacion(argc, argv);
    PruebaVistaPrevia prueba;
    return QTest::qExec(&prueba, argc, argv);
}
