// bench_carpeta: opens a large folder of servidor_prueba in the folder screen, in a real window,
// and measures what a person would feel. Run under a display (Xvfb is fine):
//   bench_carpeta URL USUARIO CLAVE RUTA
// Prints one JSON object: the entries, the time from the listing's arrival to the first frame
// with rows, the longest stall of the UI thread (from the screen's request to the end of the
// scroll), and
// the share of frames on time while the list scrolls from top to bottom.
#include "sesion_para_medir.h"
#include "docs_ondrel/pantallas/estado_carpeta.h"
#include "docs_ondrel/piezas/alcance_docs.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <atomic>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int cuadroMs = 1000 / 60;

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 5) {
        std::fputs("usage: bench_carpeta URL USUARIO CLAVE RUTA\n", stderr);
        return 2;
    }
    const QString ruta = QString::fromLocal8Bit(argv[4]);

    SesionParaMedir sesion(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                           QString::fromLocal8Bit(argv[3]));
    AlcanceDocs &alcance = sesion.alcance();

    QElapsedTimer reloj;
    reloj.start();
    qint64 llegada = -1;
    QObject::connect(&sesion.red(), &QNetworkAccessManager::finished, &app, [&](QNetworkReply *respuesta) {
        if (respuesta->url().path() == "/api/docs/carpeta"_L1)
            llegada = reloj.elapsed();
    });

    // The UI thread's stalls: the longest gap between ticks of a precise 4 ms timer.
    qint64 ultimoTic = -1;
    qint64 paradaMaxima = 0;
    qint64 finDeLaParada = 0;
    QTimer tic;
    tic.setTimerType(Qt::PreciseTimer);
    tic.setInterval(4);
    QObject::connect(&tic, &QTimer::timeout, &app, [&] {
        const qint64 ahora = reloj.elapsed();
        if (ultimoTic >= 0 && ahora - ultimoTic - 4 > paradaMaxima) {
            paradaMaxima = ahora - ultimoTic - 4;
            finDeLaParada = ahora;
        }
        ultimoTic = ahora;
    });

    QQmlEngine motor;
    motor.addImportPath(u"qrc:/qt/qml"_s);
    QQuickWindow ventana;
    ventana.resize(1280, 800);
    ventana.show();
    QQmlComponent componente(&motor);
    componente.setData("import DocsOndrel.Pantallas\nPantallaCarpeta {}", QUrl(u"qrc:/bench/Carpeta.qml"_s));
    const QVariantList camino{QVariantMap{{u"nombre"_s, u"Grande"_s}, {u"ruta"_s, ruta}}};
    std::unique_ptr<QQuickItem> pantalla(qobject_cast<QQuickItem *>(componente.createWithInitialProperties({
        {u"camino"_s, camino},
        {u"alcance"_s, QVariant::fromValue(&alcance)},
    })));
    if (!pantalla) {
        std::fputs(qPrintable(componente.errorString()), stderr);
        return 1;
    }
    pantalla->setParentItem(ventana.contentItem());
    pantalla->setSize(ventana.size());
    auto *estado = pantalla->property("estado").value<EstadoCarpeta *>();
    // The screen is made and its listing asked for: from here on the UI thread must not stall.
    tic.start();

    // The first frame drawn once the rows are in the view: the scene is taken over while the UI
    // thread waits, so a frame synchronised after the rows arrived is the first to show them.
    std::atomic_bool filasEnLaEscena = false;
    QObject::connect(&ventana, &QQuickWindow::beforeSynchronizing, &app, [&] {
        if (estado->estado() == EstadoCarpeta::lista)
            filasEnLaEscena = true;
    }, Qt::DirectConnection);
    qint64 primerasFilas = -1;
    QList<qint64> cuadros;
    bool desplazando = false;
    QObject::connect(&ventana, &QQuickWindow::frameSwapped, &app, [&] {
        const qint64 ahora = reloj.elapsed();
        if (primerasFilas < 0 && filasEnLaEscena)
            primerasFilas = ahora;
        if (desplazando)
            cuadros.append(ahora);
    }, Qt::DirectConnection);

    QEventLoop espera;
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, &espera, &QEventLoop::quit);
    auto esperarHasta = [&](const std::function<bool()> &condicion, int ms) {
        limite.start(ms);
        while (!condicion() && limite.isActive())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return condicion();
    };
    if (!esperarHasta([&] { return primerasFilas >= 0; }, 120000)) {
        std::fprintf(stderr, "the folder did not show (state %d after %lld ms)\n", int(estado->estado()),
                     static_cast<long long>(reloj.elapsed()));
        return 1;
    }

    // From the top to the bottom in 20 seconds, as a person dragging the scroll bar would.
    auto *lista = pantalla->findChild<QQuickItem *>(u"vistaLista"_s);
    const qreal fin = lista->property("contentHeight").toReal() - lista->height();
    QPropertyAnimation desplazar(lista, "contentY");
    desplazar.setStartValue(lista->property("contentY"));
    desplazar.setEndValue(fin);
    desplazar.setDuration(20000);
    desplazando = true;
    desplazar.start();
    esperarHasta([&] { return desplazar.state() == QAbstractAnimation::Stopped; }, 60000);
    desplazando = false;
    tic.stop();

    int aTiempo = 0;
    for (qsizetype i = 1; i < cuadros.size(); ++i)
        if (cuadros.at(i) - cuadros.at(i - 1) <= cuadroMs * 3 / 2)
            ++aTiempo;
    const int intervalos = std::max<int>(1, int(cuadros.size()) - 1);
    const QJsonObject resultado{
        {u"entradas"_s, estado->modelo()->rowCount()},
        {u"respuesta_a_filas_ms"_s, primerasFilas - llegada},
        {u"parada_maxima_ms"_s, paradaMaxima},
        // When the longest stall ended, from the listing's arrival (negative: before it).
        {u"parada_tras_la_llegada_ms"_s, finDeLaParada - llegada},
        {u"llegada_ms"_s, llegada},
        {u"cuadros"_s, intervalos},
        {u"cuadros_a_tiempo"_s, double(aTiempo) / intervalos},
    };
    std::fputs(QJsonDocument(resultado).toJson(QJsonDocument::Compact).append('\n').constData(), stdout);
    return 0;
}
