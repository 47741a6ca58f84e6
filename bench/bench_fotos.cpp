// bench_fotos: a photo folder of servidor_prueba in the folder screen's icon view, in a real
// window, measured as a person would feel it. Run under a display (Xvfb is fine):
//   bench_fotos --hacer CARPETA N          makes N JPEG pictures of varied shapes, a few damaged
//   bench_fotos URL USUARIO CLAVE RUTA CACHE [--solo-primera]
// The second form opens RUTA with its thumbnails kept in CACHE and prints one JSON object: the
// time from the listing's arrival to the first frame with every thumbnail on screen drawn, and
// the thumbnail requests made until then; then (unless --solo-primera) the share of frames on time
// while the view scrolls from top to bottom at a steady pace, the longest UI-thread stall while
// opening and while scrolling, the most thumbnail requests on their way at once, and a second
// visit to the folder (a new screen over the same thumbnails): its first screen and the requests
// it made. Peak resident memory last.
#include "sesion_para_medir.h"
#include "docs_ondrel/pantallas/estado_carpeta.h"
#include "docs_ondrel/piezas/alcance_docs.h"
#include "docs_ondrel/piezas/estado_de_miniatura.h"
#include "docs_ondrel/piezas/miniaturas_del_cliente.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLinearGradient>
#include <QPainter>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentMap>
#include <atomic>
#include <cstdio>
#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr int cuadroMs = 1000 / 60;

// Phone-like shapes: landscape, portrait, square, very wide, small.
QSize formaDe(int i)
{
    static const QList<QSize> formas = {{1600, 1200}, {1200, 1600}, {1400, 1400}, {2400, 600},
                                       {640, 480},   {1600, 900},  {900, 1600}};
    return formas.at(i % formas.size());
}

int hacerFotos(const QString &carpeta, int cuantas)
{
    if (!QDir().mkpath(carpeta))
        return 1;
    QList<int> numeros;
    for (int i = 0; i < cuantas; ++i)
        numeros.append(i);
    QThreadPool::globalInstance()->setMaxThreadCount(3);
    QtConcurrent::blockingMap(numeros, [carpeta](int i) {
        const QSize tamano = formaDe(i);
        QImage imagen(tamano, QImage::Format_RGB32);
        QPainter p(&imagen);
        QLinearGradient cielo(0, 0, 0, tamano.height());
        cielo.setColorAt(0, QColor::fromHsv((i * 37) % 360, 90, 240));
        cielo.setColorAt(1, QColor::fromHsv((i * 37 + 60) % 360, 140, 120));
        p.fillRect(imagen.rect(), cielo);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor::fromHsv((i * 53) % 360, 160, 230));
        p.setPen(Qt::NoPen);
        const int r = std::min(tamano.width(), tamano.height()) / 4;
        p.drawEllipse(QPoint(tamano.width() * (30 + i % 40) / 100, tamano.height() / 2), r, r);
        p.end();
        const QString archivo = carpeta + u"/IMG_%1.jpg"_s.arg(10000 + i);
        imagen.save(archivo, "JPEG", 82);
        // A few damaged files, as a card that was pulled out too early leaves them.
        if (i % 997 == 500) {
            QFile cortado(archivo);
            cortado.resize(1500);
        }
    });
    return 0;
}

qint64 residentePicoKib()
{
    QFile estado(u"/proc/self/status"_s);
    if (!estado.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &linea : estado.readAll().split('\n')) {
        if (linea.startsWith("VmHWM:"))
            return linea.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// The thumbnail's image view inside a cell, found through the items on screen.
QQuickItem *imagenDe(QQuickItem *item)
{
    if (item->objectName() == "miniatura"_L1)
        return item;
    for (QQuickItem *hijo : item->childItems()) {
        if (QQuickItem *imagen = imagenDe(hijo))
            return imagen;
    }
    return nullptr;
}

// The cells below `item` that show an entry (a short last row hides those past the last one).
QList<QQuickItem *> celdasDe(QQuickItem *item)
{
    if (item->property("entrada").isValid())
        return {item};
    QList<QQuickItem *> celdas;
    for (QQuickItem *hijo : item->childItems()) {
        if (hijo->isVisible())
            celdas += celdasDe(hijo);
    }
    return celdas;
}

// The cells of the view's rows on screen, none while a row on screen has not made its cells yet.
QList<QQuickItem *> celdasEnVista(QQuickItem *vista, int entradas)
{
    const int columnas = vista->property("columnas").toInt();
    const qreal arriba = vista->property("contentY").toReal();
    const qreal abajo = arriba + vista->height();
    auto *contenido = vista->property("contentItem").value<QQuickItem *>();
    QList<QQuickItem *> celdas;
    for (QQuickItem *fila : contenido->childItems()) {
        if (!fila->isVisible() || fila->y() + fila->height() <= arriba || fila->y() >= abajo)
            continue;
        // A row's cells are made over a few frames: a row without all of them is not drawn yet.
        const QVariant primera = fila->property("primera");
        if (!primera.isValid())
            continue; // not a row
        const QList<QQuickItem *> deLaFila = celdasDe(fila);
        if (deLaFila.size() < std::min(columnas, entradas - primera.toInt()))
            return {};
        celdas += deLaFila;
    }
    return celdas;
}

// Every cell on screen has its picture decoded, or was refused.
bool pantallaLista(QQuickItem *vista, int entradas, FuenteDeMiniaturas *fuente)
{
    const QList<QQuickItem *> celdas = celdasEnVista(vista, entradas);
    for (QQuickItem *celda : celdas) {
        // Every entry of the folder is a picture: a cell whose thumbnail is still being made
        // is not ready.
        QQuickItem *imagen = imagenDe(celda);
        if (!imagen)
            return false;
        auto *estado = imagen->parentItem()->parentItem()->findChild<EstadoDeMiniatura *>();
        if (!estado)
            return false;
        const FuenteDeMiniaturas::Clave clave{{}, estado->entrada().ruta(), estado->entrada().modificadoMs(),
                                              estado->entrada().tamano(),
                                              EstadoDeMiniatura::ladoPedido(estado->lado(), estado->proporcion())};
        if (imagen->property("status").toInt() != 1 && !fuente->fallida(clave))
            return false;
    }
    return !celdas.isEmpty();
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc == 4 && argv[1] == "--hacer"_ba)
        return hacerFotos(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    if (argc != 6 && argc != 7) {
        std::fputs("usage: bench_fotos --hacer CARPETA N | bench_fotos URL USUARIO CLAVE RUTA CACHE [--solo-primera]\n",
                   stderr);
        return 2;
    }
    const QString ruta = QString::fromLocal8Bit(argv[4]);
    const bool soloPrimera = argc == 7 && argv[6] == "--solo-primera"_ba;

    SesionParaMedir sesion(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                           QString::fromLocal8Bit(argv[3]));
    sesion.preferencias().setVista(Preferencias::iconos);
    AlcanceDocs &alcance = sesion.alcance();
    MiniaturasDelCliente miniaturas(alcance.cliente(), u"bench"_s,
                                    std::make_shared<CacheDeMiniaturas>(QString::fromLocal8Bit(argv[5])));

    QElapsedTimer reloj;
    reloj.start();
    // The listing's arrival: the moment the screen holds the folder's entries.
    qint64 llegada = -1;

    // The UI thread's stalls: the longest gap between ticks of a precise 4 ms timer. The same
    // tick looks for the moment every picture on screen is ready.
    qint64 ultimoTic = -1;
    qint64 paradaMaxima = 0;
    QTimer tic;
    tic.setTimerType(Qt::PreciseTimer);
    tic.setInterval(4);
    std::function<void()> alTic;
    QObject::connect(&tic, &QTimer::timeout, &app, [&] {
        const qint64 ahora = reloj.elapsed();
        if (ultimoTic >= 0)
            paradaMaxima = std::max(paradaMaxima, ahora - ultimoTic - 4);
        ultimoTic = ahora;
        if (alTic)
            alTic();
    });

    QQmlEngine motor;
    motor.addImportPath(u"qrc:/qt/qml"_s);
    QQuickWindow ventana;
    ventana.resize(1280, 800);
    ventana.show();
    QQmlComponent componente(&motor);
    componente.setData("import DocsOndrel.Pantallas\nPantallaCarpeta {}", QUrl(u"qrc:/bench/Fotos.qml"_s));
    const QVariantList camino{QVariantMap{{u"nombre"_s, u"Fotos"_s}, {u"ruta"_s, ruta}}};

    bool listas = false;
    qint64 dibujadas = -1;
    QList<qint64> cuadros;
    bool desplazando = false;
    QObject::connect(&ventana, &QQuickWindow::frameSwapped, &app, [&] {
        const qint64 ahora = reloj.elapsed();
        if (listas && dibujadas < 0)
            dibujadas = ahora;
        if (desplazando)
            cuadros.append(ahora);
    }, Qt::DirectConnection);

    QEventLoop espera;
    QTimer limite;
    limite.setSingleShot(true);
    auto esperarHasta = [&](const std::function<bool()> &condicion, int ms) {
        limite.start(ms);
        while (!condicion() && limite.isActive())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return condicion();
    };

    // Opens the folder in a new screen and waits for its first screen of pictures: gives the
    // screen, the time from the listing's arrival to that frame and the requests made by then.
    struct Visita
    {
        std::unique_ptr<QQuickItem> pantalla;
        qint64 primeraPantallaMs = -1;
        int pedidos = 0;
    };
    auto visitar = [&]() {
        Visita visita;
        llegada = -1;
        listas = false;
        dibujadas = -1;
        const int pedidosAntes = miniaturas.pedidosHechos();
        visita.pantalla.reset(qobject_cast<QQuickItem *>(componente.createWithInitialProperties({
            {u"camino"_s, camino},
            {u"alcance"_s, QVariant::fromValue(&alcance)},
            {u"miniaturas"_s, QVariant::fromValue(static_cast<FuenteDeMiniaturas *>(&miniaturas))},
        })));
        if (!visita.pantalla) {
            std::fputs(qPrintable(componente.errorString()), stderr);
            return visita;
        }
        visita.pantalla->setParentItem(ventana.contentItem());
        visita.pantalla->setSize(ventana.size());
        // The screen is made and its listing asked for: from here on the UI thread must not stall.
        ultimoTic = -1;
        paradaMaxima = 0;
        auto *cuadricula = visita.pantalla->findChild<QQuickItem *>(u"vistaIconos"_s);
        auto *estado = visita.pantalla->property("estado").value<EstadoCarpeta *>();
        QObject::connect(estado, &EstadoCarpeta::cambio, visita.pantalla.get(), [&, estado] {
            if (llegada < 0 && estado->estado() == EstadoCarpeta::lista)
                llegada = reloj.elapsed();
        });
        alTic = [&, cuadricula, estado] {
            if (!listas && llegada >= 0 && cuadricula->isVisible() && pantallaLista(cuadricula, estado->modelo()->rowCount(), &miniaturas)) {
                listas = true;
                // A still scene draws no more frames: one is asked for, the first with them all.
                ventana.update();
            }
        };
        if (esperarHasta([&] { return dibujadas >= 0; }, 120000))
            visita.primeraPantallaMs = dibujadas - llegada;
        alTic = {};
        visita.pedidos = miniaturas.pedidosHechos() - pedidosAntes;
        return visita;
    };

    // The app's window has drawn before any folder opens: its first frame, which sets the renderer
    // up, is met once at start, not when a folder opens.
    std::atomic_bool dibujada = false;
    const QMetaObject::Connection primerCuadro = QObject::connect(
        &ventana, &QQuickWindow::frameSwapped, &app, [&] { dibujada = true; }, Qt::DirectConnection);
    ventana.update();
    esperarHasta([&] { return dibujada.load(); }, 30000);
    QObject::disconnect(primerCuadro);

    tic.start();
    Visita primera = visitar();
    if (primera.primeraPantallaMs < 0) {
        std::fprintf(stderr, "the first screen of pictures did not show (listing at %lld ms, %d requests)\n",
                     static_cast<long long>(llegada), miniaturas.pedidosHechos());
        return 1;
    }
    auto *estado = primera.pantalla->property("estado").value<EstadoCarpeta *>();
    QJsonObject resultado{
        {u"entradas"_s, estado->modelo()->rowCount()},
        {u"primera_pantalla_ms"_s, primera.primeraPantallaMs},
        {u"pedidos_primera_pantalla"_s, primera.pedidos},
    };

    if (!soloPrimera) {
        // From the top to the bottom at a steady pace, as a person dragging the scroll bar would.
        auto *cuadricula = primera.pantalla->findChild<QQuickItem *>(u"vistaIconos"_s);
        const qreal fin = cuadricula->property("contentHeight").toReal() - cuadricula->height();
        QPropertyAnimation desplazar(cuadricula, "contentY");
        desplazar.setStartValue(cuadricula->property("contentY"));
        desplazar.setEndValue(fin);
        desplazar.setDuration(30000);
        // The longest stall so far was the opening's.
        const qint64 paradaAlAbrir = std::exchange(paradaMaxima, 0);
        desplazando = true;
        desplazar.start();
        esperarHasta([&] { return desplazar.state() == QAbstractAnimation::Stopped; }, 120000);
        desplazando = false;
        const qint64 paradaAlDesplazar = paradaMaxima;
        esperarHasta([&] { return miniaturas.enVuelo() == 0; }, 60000);

        int aTiempo = 0;
        for (qsizetype i = 1; i < cuadros.size(); ++i)
            if (cuadros.at(i) - cuadros.at(i - 1) <= cuadroMs * 3 / 2)
                ++aTiempo;
        const int intervalos = std::max<int>(1, int(cuadros.size()) - 1);

        // A second visit: the screen is left and the folder opened again.
        primera.pantalla.reset();
        const Visita segunda = visitar();
        resultado.insert(u"cuadros"_s, intervalos);
        resultado.insert(u"cuadros_a_tiempo"_s, double(aTiempo) / intervalos);
        resultado.insert(u"parada_maxima_ms"_s, std::max(paradaAlAbrir, paradaAlDesplazar));
        resultado.insert(u"parada_al_abrir_ms"_s, paradaAlAbrir);
        resultado.insert(u"parada_al_desplazar_ms"_s, paradaAlDesplazar);
        resultado.insert(u"en_vuelo_maximo"_s, miniaturas.maximoEnVuelo());
        resultado.insert(u"pedidos_al_desplazar"_s, miniaturas.pedidosHechos() - primera.pedidos - segunda.pedidos);
        resultado.insert(u"segunda_visita_ms"_s, segunda.primeraPantallaMs);
        resultado.insert(u"pedidos_segunda_visita"_s, segunda.pedidos);
    }
    resultado.insert(u"residente_pico_mib"_s, double(residentePicoKib()) / 1024);
    std::fputs(QJsonDocument(resultado).toJson(QJsonDocument::Compact).append('\n').constData(), stdout);
    return 0;
}
