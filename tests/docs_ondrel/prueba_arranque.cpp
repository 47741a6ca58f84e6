// The module loads through the engine and its first screen is the start-up splash.

#include "docs_ondrel/main.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

class PruebaArranque : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void abreLaVentanaConLaEspera()
    {
        QQmlApplicationEngine motor;
        QQuickWindow *ventana = docs::abrir(motor, {QStringLiteral("--lo-que-sea")});
        QVERIFY(ventana);
        QCOMPARE(ventana->title(), QStringLiteral("Docs"));
        QCOMPARE(ventana->geometry(), QRect(10, 10, 1280, 720));
        QVERIFY(!ventana->isVisible());

        ventana->show();
        QVERIFY(QTest::qWaitForWindowExposed(ventana));
        const QImage foto = ventana->grabWindow();
        // The logo sits in the middle; beside it the splash is the page grey.
        const QPoint centro(foto.width() / 2, foto.height() / 2);
        QCOMPARE(foto.pixelColor(centro + QPoint(0, 100)), QColor(0xF2, 0xF2, 0xF8));
        QVERIFY(foto.pixelColor(centro) != QColor(0xF2, 0xF2, 0xF8));
    }
};

QTEST_MAIN(PruebaArranque)
#include "prueba_arranque.moc"
