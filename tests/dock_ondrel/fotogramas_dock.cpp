// fotogramas_dock: renders the dock's motion as numbered PNG frames at a phone size, on a clock
// that moves 1/60 s per frame: the pill gliding between sections, dragged past the right end and
// dropped on another section, and the dock shrinking while a long list scrolls down and growing
// back near the top. It also writes contact sheets (hoja-N.png) of every fourth frame.
// Run it by hand under Xvfb so the glass renders:
//   xvfb-run -a -s '-screen 0 1600x1000x24' build/normal/tests/dock_ondrel/fotogramas_dock /tmp/fotogramas_dock [--oscuro]

#include "reloj_de_animaciones.h"
#include "tema/tema.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

const char *escena = R"(
import QtQuick
import TreboNas.Tema
import DockOndrel
Rectangle {
    width: 390; height: 844
    color: Tema.grises.fondoPagina
    property alias dock: dock
    AchiqueDock { id: achique }
    SondaScrollDock {
        id: sonda
        anchors.fill: parent
        achique: achique
        ListView {
            anchors.fill: parent
            model: 80
            bottomMargin: dock.colocacion.arriba + 24
            delegate: Item {
                required property int index
                width: ListView.view.width
                height: 64
                Rectangle {
                    x: 16; y: 8; width: parent.width - 32; height: 48; radius: 12
                    color: Tema.grises.tarjeta
                    border.color: Tema.grises.linea
                    Rectangle { x: 12; y: 10; width: 28; height: 28; radius: 8; color: Qt.hsla((index * 0.07) % 1, 0.6, 0.6, 1) }
                    Text { x: 52; anchors.verticalCenter: parent.verticalCenter; text: "Document " + (index + 1); color: Tema.grises.tinta; font.pixelSize: 15 }
                }
            }
        }
    }
    DockOndrel {
        id: dock
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        secciones: [{ etiqueta: "Recents", icono: "recientes", rellenoActivo: false },
                    { etiqueta: "Browse", icono: "carpeta" },
                    { etiqueta: "Settings", icono: "ajustes" }]
        actual: 1
        achique: achique
        detras: sonda
        onElegida: (indice) => actual = indice
    }
}
)";

// Films the window: cuadros() and mover() add frames, and hojas() later builds the sheets from the
// same images kept in memory. A frame's index in m_cuadros is also its file name, so frames must
// be neither removed nor reordered.
class Rodaje
{
public:
    Rodaje(QQuickView &vista, RelojDeAnimaciones &reloj, QString carpeta)
        : m_vista(vista), m_reloj(reloj), m_carpeta(std::move(carpeta)) {}

    // The clock moves before each grab, so an image shows the scene after its step, never before
    // it.
    void cuadros(int n)
    {
        for (int i = 0; i < n; ++i) {
            m_reloj.avanzar(16);
            const QImage imagen = m_vista.grabWindow();
            // The number is the count of frames already taken, padded to three digits: the first
            // is 000.png and the forty-second 041.png.
            imagen.save(QDir(m_carpeta).filePath(u"%1.png"_s.arg(m_cuadros.size(), 3, 10, QChar(u'0'))));
            m_cuadros.append(imagen);
        }
    }

    // Moves the pointer in `pasos` steps, one frame each.
    void mover(QPoint desde, QPoint hasta, int pasos)
    {
        // Counting from 1 skips the start, where the button is already down, and lands exactly on
        // the end. From y 600 to 200 in 20 steps, the first move goes to 580 and the last to 200.
        for (int i = 1; i <= pasos; ++i) {
            QTest::mouseMove(&m_vista, desde + (hasta - desde) * i / pasos, 16);
            cuadros(1);
        }
    }

    // Needs at least one frame, since the cell size comes from the first. Twelve cells of every
    // fourth frame make a sheet span 48 frames, and the last sheet may stay partly white. The 263
    // frames of main() give 66 pictures on 6 sheets.
    void hojas() const
    {
        constexpr int columnas = 6;
        constexpr int filas = 2;
        constexpr double escala = 0.5;
        QList<QImage> elegidos;
        for (int i = 0; i < m_cuadros.size(); i += 4)
            elegidos.append(m_cuadros[i]);
        const QSize lado = (QSizeF(m_cuadros.first().size()) * escala).toSize();
        for (int h = 0; h * columnas * filas < elegidos.size(); ++h) {
            QImage hoja(lado.width() * columnas, lado.height() * filas, QImage::Format_RGB32);
            hoja.fill(Qt::white);
            QPainter pintor(&hoja);
            for (int k = 0; k < columnas * filas; ++k) {
                const int i = h * columnas * filas + k;
                if (i >= elegidos.size())
                    break;
                // Cells fill row by row. With frames of 390 x 844 a cell is 195 x 422, so k = 7
                // falls in column 1, row 1, at (195, 422).
                const QRect destino(k % columnas * lado.width(), k / columnas * lado.height(), lado.width(), lado.height());
                pintor.drawImage(destino, elegidos[i]);
                pintor.setPen(Qt::red);
                // Multiplying by 4 undoes the sampling, so the label names the PNG: cell 7 of
                // sheet 1 has i = 19 and shows frame 76, which is 076.png.
                pintor.drawText(destino.adjusted(6, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::number(i * 4));
            }
            pintor.end();
            hoja.save(QDir(m_carpeta).filePath(u"hoja-%1.png"_s.arg(h)));
        }
        detalles();
    }

    // The bottom of every second frame at full size, sixteen to a sheet (detalle-N.png).
    void detalles() const
    {
        constexpr int alto = 130;
        constexpr int porHoja = 16;
        const int ancho = m_cuadros.first().width();
        // Each sheet spans 32 frames, sixteen strips of every second one, so 263 frames make 9
        // sheets and the last holds four strips.
        for (int h = 0; h * porHoja * 2 < m_cuadros.size(); ++h) {
            QImage hoja(ancho * 2, alto * porHoja / 2, QImage::Format_RGB32);
            hoja.fill(Qt::white);
            QPainter pintor(&hoja);
            for (int k = 0; k < porHoja; ++k) {
                const int i = (h * porHoja + k) * 2;
                if (i >= m_cuadros.size())
                    break;
                const QImage &c = m_cuadros[i];
                const QPoint destino(k % 2 * ancho, k / 2 * alto);
                // Source and target have the same size, so nothing is scaled. In a frame 844 high
                // the strip is rows 714 to 843.
                pintor.drawImage(destino, c, QRect(0, c.height() - alto, ancho, alto));
                pintor.setPen(Qt::red);
                pintor.drawText(QRect(destino + QPoint(6, 4), QSize(60, 20)), Qt::AlignLeft | Qt::AlignTop, QString::number(i));
            }
            pintor.end();
            hoja.save(QDir(m_carpeta).filePath(u"detalle-%1.png"_s.arg(h)));
        }
    }

private:
    QQuickView &m_vista;
    RelojDeAnimaciones &m_reloj;
    QString m_carpeta;
    QList<QImage> m_cuadros;
};

} // namespace

int main(int argc, char *argv[])
{
    // The basic loop renders on the GUI thread, the one that moves the clock and grabs the frames.
    // Qt reads the variable when it sets up the first Quick window, so it must be set before that.
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication aplicacion(argc, argv);
    const QStringList argumentos = aplicacion.arguments().mid(1);
    QString carpeta = u"/tmp/fotogramas_dock"_s;
    // Any argument other than --oscuro is taken as the output folder, and the last one given wins.
    for (const QString &a : argumentos) {
        if (a == u"--oscuro"_s)
            Tema::instancia()->setOscuro(true);
        else
            carpeta = a;
    }
    if (!QDir().mkpath(carpeta)) {
        std::fprintf(stderr, "fotogramas_dock: cannot create %s\n", qPrintable(carpeta));
        return 1;
    }

    QQuickView vista;
    vista.engine()->addImportPath(u"qrc:/qt/qml"_s);
    QQmlComponent componente(vista.engine());
    // The scene has no file of its own; the URL is the name its errors carry and the base for
    // relative paths.
    componente.setData(escena, QUrl(u"qrc:/fotogramas_dock.qml"_s));
    auto *raiz = qobject_cast<QQuickItem *>(componente.create());
    if (!raiz) {
        std::fprintf(stderr, "%s\n", qPrintable(componente.errorString()));
        return 1;
    }
    vista.setContent(QUrl(), &componente, raiz);
    vista.resize(390, 844);
    vista.show();
    if (!QTest::qWaitForWindowExposed(&vista))
        return 1;
    // This wait runs in real time, before the clock object exists, and gives the scene time to
    // settle before the first frame.
    QTest::qWait(200);

    RelojDeAnimaciones reloj;
    Rodaje rodaje(vista, reloj, carpeta);
    auto *dock = raiz->property("dock").value<QQuickItem *>();
    // Centre of section i in window coordinates: 25 px are left free on each side and the rest is
    // split in three. At a width of 390 a section is 113.3 wide and the centres fall at x 82, 195
    // and 308. The height is 37.5 px above the dock's bottom edge.
    auto centro = [dock](int i) {
        const double w = (dock->width() - 50) / 3;
        return dock->mapToScene(QPointF(25 + w * (i + 0.5), dock->height() - 8 - 29.5)).toPoint();
    };

    rodaje.cuadros(3);
    // The pill glides to Settings, then back to Recents.
    QTest::mouseClick(&vista, Qt::LeftButton, {}, centro(2));
    rodaje.cuadros(30);
    QTest::mouseClick(&vista, Qt::LeftButton, {}, centro(0));
    rodaje.cuadros(30);
    // Grabbed on Recents, dragged past the right end, back onto Settings and dropped there.
    QTest::mousePress(&vista, Qt::LeftButton, {}, centro(0));
    rodaje.cuadros(6);
    // Settings is centred at x 308, so 90 px more gives 398, outside the 390 px window.
    const QPoint pasado = centro(2) + QPoint(90, 0);
    rodaje.mover(centro(0), pasado, 16);
    rodaje.cuadros(10);
    rodaje.mover(pasado, centro(2), 8);
    // The release repeats the last position of the drag, so the drop itself adds no movement.
    QTest::mouseRelease(&vista, Qt::LeftButton, {}, centro(2), 16);
    rodaje.cuadros(30);
    // The list scrolls down under a finger: the dock shrinks; scrolled back to the top it grows.
    QTest::mousePress(&vista, Qt::LeftButton, {}, QPoint(195, 600));
    rodaje.mover(QPoint(195, 600), QPoint(195, 200), 20);
    QTest::mouseRelease(&vista, Qt::LeftButton, {}, QPoint(195, 200), 16);
    rodaje.cuadros(40);
    // This pull covers 600 px against the 400 px of the first, which leaves room for what the list
    // coasted after its release.
    QTest::mousePress(&vista, Qt::LeftButton, {}, QPoint(195, 150));
    rodaje.mover(QPoint(195, 150), QPoint(195, 750), 20);
    QTest::mouseRelease(&vista, Qt::LeftButton, {}, QPoint(195, 750), 16);
    rodaje.cuadros(50);
    // The sheets read the stored frames, so this comes after the last of them.
    rodaje.hojas();
    std::printf("fotogramas_dock: frames in %s\n", qPrintable(carpeta));
    return 0;
}
