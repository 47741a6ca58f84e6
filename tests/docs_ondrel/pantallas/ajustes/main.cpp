/*
 * Runs the three groups of settings tests one after another in a single application and returns
 * the sum of their failures, so zero means that all of them passed.
 */
#include "prueba_ajustes_en_servidor.h"
#include "prueba_pantallas_de_ajustes.h"
#include "prueba_reglas_de_ajustes.h"

#include <QGuiApplication>
#include <QTest>

int main(int argc, char *argv[])
{
    QGuiApplication aplicacion(argc, argv);
    int fallas = 0;
    {
        PruebaReglasDeAjustes reglas;
        fallas += QTest::qExec(&reglas, argc, argv);
    }
    {
        PruebaAjustesEnServidor enServidor;
        fallas += QTest::qExec(&enServidor, argc, argv);
    }
    {
        PruebaPantallasDeAjustes pantallas;
        fallas += QTest::qExec(&pantallas, argc, argv);
    }
    return fallas;
}
