#include "prueba_acciones.h"
#include "prueba_cuadros_en_pantalla.h"
#include "prueba_reglas_de_acciones.h"

#include <QApplication>
#include <QTest>

// Every test of the file actions. A first argument naming one class runs that class alone, with
// the arguments after it (`prueba_acciones PruebaAcciones carpetaNueva`).
int main(int argc, char *argv[])
{
    QApplication aplicacion(argc, argv);
    const QByteArray sola = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    PruebaReglasDeAcciones reglas;
    PruebaAcciones acciones;
    PruebaCuadrosEnPantalla cuadros;
    const QList<QObject *> pruebas{&reglas, &acciones, &cuadros};
    const bool unaSola = std::any_of(pruebas.cbegin(), pruebas.cend(),
                                     [&sola](QObject *p) { return sola == p->metaObject()->className(); });
    int fallas = 0;
    for (QObject *prueba : pruebas) {
        if (!unaSola) {
            fallas += QTest::qExec(prueba, argc, argv);
        } else if (sola == prueba->metaObject()->className()) {
            argv[1] = argv[0];
            fallas += QTest::qExec(prueba, argc - 1, argv + 1);
        }
    }
    return fallas;
}
