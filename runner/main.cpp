// The host of Docs: creates the application, hands its command line to the module,
// and shows the window the module built once its content exists.

#include "al_frente/al_frente.h"
#include "docs_ondrel/main.h"
#include "modulos_qml.h"
#include "una_sola_copia.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtGlobal>

#include <chrono>

#ifdef Q_OS_WIN
#include "windows/anfitrion_windows.h"
#include "windows/vigia_de_tema.h"
#endif

namespace {

// Exit code when the window could not be made, or when the copy already running did not answer;
// 0 once the window has been closed, or once the running copy came to the front.
constexpr int sinVentana = 1;
constexpr std::chrono::milliseconds esperaALaPrimera{3000};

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
    const std::shared_ptr<AlFrente> alFrente = AlFrente::deEsteSistema();
    UnaSolaCopia copia(UnaSolaCopia::carpetaDeEstaPersona(), UnaSolaCopia::canalDeEstaPersona(), alFrente);
    if (!copia.esLaPrimera()) {
        if (copia.llamarALaPrimera(esperaALaPrimera))
            return 0;
        qWarning("Docs is already running and did not answer.");
        return sinVentana;
    }
    QQmlApplicationEngine motor;

    QQuickWindow *ventana = docs::abrir(motor, aplicacion.arguments().mid(1));
    if (!ventana)
        return sinVentana;
    copia.ponerVentana(ventana);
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
