// The host of Docs: creates the application, hands its command line to the module,
// and shows the window the module built once its content exists.

#include "docs_ondrel/main.h"
#include "modulos_qml.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtGlobal>

#ifdef Q_OS_WIN
#include "windows/anfitrion_windows.h"
#include "windows/vigia_de_tema.h"
#endif

namespace {

// Exit code when the window could not be made; 0 once it has been closed.
constexpr int sinVentana = 1;

int correr(int argc, char *argv[])
{
    mantenerModulosQml();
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
        return sinVentana;
#ifdef Q_OS_WIN
    VigiaDeTema vigia(ventana);
    aplicacion.installNativeEventFilter(&vigia);
#endif
    ventana->show();
    return aplicacion.exec();
}

} // namespace

int main(int argc, char *argv[])
{
#ifdef Q_OS_WIN
    anfitrion::prepararConsola();
    const anfitrion::ComDelHilo com;
#endif
    return correr(argc, argv);
}
