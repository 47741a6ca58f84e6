// The host of Docs: creates the application, hands its command line to the module,
// and shows the window the module built once its content exists.

#include "docs_ondrel/main.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtGlobal>

int main(int argc, char *argv[])
{
#ifdef Q_OS_LINUX
    // The GStreamer backend crashes where its plugins are missing; the person may still choose.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
#endif
    docs::prepararAntesDeLaAplicacion();
    QApplication aplicacion(argc, argv);
    QQmlApplicationEngine motor;

    QQuickWindow *ventana = docs::abrir(motor, aplicacion.arguments().mid(1));
    if (!ventana)
        return 1;
    ventana->show();
    return aplicacion.exec();
}
