// capturas: renders every scene of made-up data (the pieces, and the screens as they arrive) to
// PNG files, at a phone size and a wide size, light and dark, in the three languages.
// Run it under Xvfb with Mesa so blur and shadows render:
//   xvfb-run -a -s '-screen 0 1600x1000x24' build/<dir>/tests/capturas/capturas [folder]

#include "escenas.h"
#include "l10n/idiomas.h"
#include "tema/movimiento.h"
#include "tema/tema.h"

#include <QCommandLineParser>
#include <QCursor>
#include <QScreen>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickView>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

void esperar(int ms)
{
    QEventLoop bucle;
    QTimer::singleShot(ms, &bucle, &QEventLoop::quit);
    bucle.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    // The media backend the app itself uses on Linux (the preview scenes build media pages).
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QGuiApplication aplicacion(argc, argv);
    QCommandLineParser opciones;
    opciones.setApplicationDescription(u"Renders the pieces and screens of Docs to PNG files."_s);
    opciones.addHelpOption();
    opciones.addPositionalArgument(u"carpeta"_s, u"Where the pictures go (default: "_s + QStringLiteral(CAPTURAS_SALIDA) + u")."_s);
    const QCommandLineOption soloEscena(u"escena"_s, u"Render only this scene (repeatable)."_s, u"nombre"_s);
    const QCommandLineOption soloIdioma(u"idioma"_s, u"Render only this language (repeatable)."_s, u"idioma"_s);
    opciones.addOption(soloEscena);
    opciones.addOption(soloIdioma);
    opciones.process(aplicacion);

    const QString carpeta = opciones.positionalArguments().value(0, QStringLiteral(CAPTURAS_SALIDA));
    if (!QDir().mkpath(carpeta)) {
        std::fprintf(stderr, "capturas: cannot create %s\n", qPrintable(carpeta));
        return 1;
    }
    const QStringList elegidas = opciones.values(soloEscena);
    const QStringList lenguas = opciones.isSet(soloIdioma) ? opciones.values(soloIdioma) : idiomas::ofrecidos();

    // Pictures show things at rest: no theme blend, sheets already where they go, and the pointer
    // away from the windows, so nothing shows hovered.
    Movimiento::instancia()->setReducido(true);
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());

    QQmlEngine motor;
    motor.addImportPath(u"qrc:/qt/qml"_s);
    int hechas = 0;
    int fallidas = 0;
    for (const QString &idioma : lenguas) {
        if (!idiomas::instalar(idioma))
            return 1;
        motor.retranslate();
        for (const bool oscuro : {false, true}) {
            Tema::instancia()->setOscuro(oscuro);
            for (const Tamano &tamano : tamanosDeCaptura()) {
                QQuickView vista(&motor, nullptr);
                vista.setResizeMode(QQuickView::SizeRootObjectToView);
                vista.resize(tamano.ancho, tamano.alto);
                vista.setColor(Tema::instancia()->grises().fondoPagina);
                vista.show();
                for (const QString &escena : escenas()) {
                    if (!elegidas.isEmpty() && !elegidas.contains(escena))
                        continue;
                    vista.setSource(direccionDeEscena(escena));
                    if (vista.status() != QQuickView::Ready) {
                        for (const auto &error : vista.errors())
                            std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
                        ++fallidas;
                        continue;
                    }
                    esperar(400);
                    const QString archivo = QDir(carpeta).filePath(
                        u"%1-%2-%3-%4.png"_s.arg(escena, tamano.nombre, oscuro ? u"oscuro"_s : u"claro"_s, idioma));
                    if (vista.grabWindow().save(archivo)) {
                        ++hechas;
                    } else {
                        std::fprintf(stderr, "capturas: cannot write %s\n", qPrintable(archivo));
                        ++fallidas;
                    }
                }
            }
        }
    }
    std::printf("capturas: %d pictures in %s\n", hechas, qPrintable(carpeta));
    return fallidas == 0 ? 0 : 1;
}
