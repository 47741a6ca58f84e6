// The host of Docs: creates the application, hands its command line to the module,
// and shows the window the module built once its content exists.

#include "docs_ondrel/main.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char *argv[])
{
    docs::prepararAntesDeLaAplicacion();
    QApplication aplicacion(argc, argv);
    QQmlApplicationEngine motor;

    QQuickWindow *ventana = docs::abrir(motor, aplicacion.arguments().mid(1));
    if (!ventana)
        return 1;
    ventana->show();
    return aplicacion.exec();
}
