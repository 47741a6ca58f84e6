// The host of Docs: creates the application, hands its command line to the module,
// and shows the window the module built once its content exists. A start with a "docs:" address
// (the passkey page's callback, which the system hands to a new start) gives it to the copy
// already running.

#include "al_frente/al_frente.h"
#include "docs_ondrel/main.h"
#include "modulos_qml.h"
#include "una_sola_copia.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtGlobal>
#ifdef Q_OS_WIN
#include <QDir>
#endif

#include <chrono>

#ifdef Q_OS_WIN
#include "windows/anfitrion_windows.h"
#include "windows/registro_de_windows.h"
#include "windows/icono_del_programa.h"
#include "windows/vigia_de_tema.h"
#endif

Q_LOGGING_CATEGORY(registroAnfitrion, "docs.anfitrion", QtWarningMsg)
// One line per frame the window shows; off unless asked for (the start-up benchmark times with it).
Q_LOGGING_CATEGORY(registroCuadros, "docs.cuadros", QtWarningMsg)

namespace {

// Exit code when the window could not be made, or when the copy already running did not answer;
// 0 once the window has been closed, or once the running copy came to the front.
constexpr int sinVentana = 1;
constexpr std::chrono::milliseconds esperaALaPrimera{3000};

#ifdef Q_OS_WIN
// The "docs" scheme starts this copy of the program, unless another program holds it.
void registrarElEsquema()
{
    anfitrion::RegistroDeWindows registro;
    const std::wstring programa = QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toStdWString();
    switch (anfitrion::registrarEsquema(registro, programa)) {
    case anfitrion::Esquema::yaEstaba:
        break;
    case anfitrion::Esquema::escrito:
        qCInfo(registroAnfitrion) << "el esquema docs: abre ahora" << QString::fromStdWString(programa);
        break;
    case anfitrion::Esquema::deOtroPrograma:
        qCWarning(registroAnfitrion) << "el esquema docs: abre otro programa; se deja como está:"
                                     << QString::fromStdWString(registro.leer(anfitrion::claveDeLaOrden, L"").value_or(L""));
        break;
    case anfitrion::Esquema::noSePudo:
        qCWarning(registroAnfitrion) << "no se pudo registrar el esquema docs:";
        break;
    }
}
#endif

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
#ifdef Q_OS_WIN
    aplicacion.setWindowIcon(anfitrion::iconoDelPrograma());
#endif
    const std::shared_ptr<AlFrente> alFrente = AlFrente::deEsteSistema();
    UnaSolaCopia copia(UnaSolaCopia::carpetaDeEstaPersona(), UnaSolaCopia::canalDeEstaPersona(), alFrente);
    const QUrl vuelta = UnaSolaCopia::vueltaEntre(aplicacion.arguments().mid(1));
    if (!copia.esLaPrimera()) {
        if (copia.llamarALaPrimera(esperaALaPrimera, vuelta))
            return 0;
        qWarning("Docs is already running and did not answer.");
        return sinVentana;
    }
    // No sign-in of this run asked for it: a callback left over from a copy that ended.
    if (!vuelta.isEmpty())
        qCWarning(registroAnfitrion) << "se descarta una dirección de vuelta: no había otra copia esperándola";
#ifdef Q_OS_WIN
    registrarElEsquema();
#endif
    QQmlApplicationEngine motor;

    QQuickWindow *ventana = docs::abrir(motor, aplicacion.arguments().mid(1));
    if (!ventana)
        return sinVentana;
    copia.ponerVentana(ventana);
    // Logged where the frame is swapped, the render thread, so the time is the frame's own.
    if (registroCuadros().isDebugEnabled())
        QObject::connect(ventana, &QQuickWindow::frameSwapped, ventana, [] { qCDebug(registroCuadros) << "cuadro"; },
                         Qt::DirectConnection);
    QObject::connect(&copia, &UnaSolaCopia::vuelta, &copia, [](const QUrl &direccion) { docs::recibirVuelta(direccion); });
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
