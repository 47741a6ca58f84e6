// Every screenshot scene loads offscreen with its made-up data, at both sizes and in both themes,
// without a single QML warning.

#include "escenas.h"
#include "tema/movimiento.h"
#include "tema/tema.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QScopeGuard>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QStringList avisos;

void anotar(QtMsgType tipo, const QMessageLogContext &, const QString &mensaje)
{
    if (tipo >= QtWarningMsg)
        avisos.append(mensaje);
}

// A picture or a deferred part of the scene still being made. The engine is not torn down under
// one: Qt's image reader can crash when its engine goes while the reader's thread is starting.
bool cargandoAun(const QQuickItem *item)
{
    constexpr int cargando = 2; // Image.Loading and Loader.Loading
    if ((item->inherits("QQuickImageBase") || item->inherits("QQuickLoader"))
        && item->property("status").toInt() == cargando)
        return true;
    const auto hijos = item->childItems();
    return std::any_of(hijos.begin(), hijos.end(), cargandoAun);
}

} // namespace

class PruebaEscenas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(!escenas().isEmpty());
        Movimiento::instancia()->setReducido(true);
    }

    void cargaSinAvisos_data()
    {
        QTest::addColumn<QString>("escena");
        QTest::addColumn<int>("ancho");
        QTest::addColumn<int>("alto");
        QTest::addColumn<bool>("oscuro");
        for (const QString &escena : escenas()) {
            for (const Tamano &t : tamanosDeCaptura()) {
                for (const bool oscuro : {false, true}) {
                    QTest::addRow("%s-%s-%s", qPrintable(escena), qPrintable(t.nombre), oscuro ? "oscuro" : "claro")
                        << escena << t.ancho << t.alto << oscuro;
                }
            }
        }
    }

    void cargaSinAvisos()
    {
        QFETCH(QString, escena);
        QFETCH(int, ancho);
        QFETCH(int, alto);
        QFETCH(bool, oscuro);
        Tema::instancia()->setOscuro(oscuro);

        avisos.clear();
        const auto anterior = qInstallMessageHandler(anotar);
        const auto restaurar = qScopeGuard([anterior] { qInstallMessageHandler(anterior); });
        {
            QQmlEngine motor;
            motor.addImportPath(u"qrc:/qt/qml"_s);
            QQuickView vista(&motor, nullptr);
            vista.setResizeMode(QQuickView::SizeRootObjectToView);
            vista.resize(ancho, alto);
            vista.setSource(direccionDeEscena(escena));
            vista.show();
            QVERIFY(QTest::qWaitForWindowExposed(&vista));
            QStringList errores;
            for (const auto &error : vista.errors())
                errores.append(error.toString());
            QVERIFY2(vista.status() == QQuickView::Ready, qPrintable(errores.join(u'\n')));
            QTRY_VERIFY(!cargandoAun(vista.rootObject()));
            QVERIFY(!vista.grabWindow().isNull());
        }
        QVERIFY2(avisos.isEmpty(), qPrintable(avisos.join(u'\n')));
    }
};

int main(int argc, char *argv[])
{
    // The media backend the app itself uses on Linux (the preview scenes build media pages).
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QGuiApplication aplicacion(argc, argv);
    PruebaEscenas prueba;
    return QTest::qExec(&prueba, argc, argv);
}
#include "prueba_escenas.moc"
