// The title bar's theme watcher on Windows: it follows the window while it is open and leaves it
// alone once closed.
#include "vigia_de_tema.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include <windows.h>

class PruebaVigiaDeTema : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The program keeps receiving messages after its window closed; reading them must not bring
    // the native window back.
    void unaVentanaCerradaNoVuelve()
    {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        QWindow ventana;
        ventana.resize(200, 100);
        VigiaDeTema vigia(&ventana);
        qApp->installNativeEventFilter(&vigia);
        ventana.show();
        QVERIFY(ventana.handle());

        ventana.close();
        QVERIFY(!ventana.handle());
        QVERIFY(::PostThreadMessageW(::GetCurrentThreadId(), WM_APP, 0, 0));
        QVERIFY(::PostThreadMessageW(::GetCurrentThreadId(), WM_NULL, 0, 0));
        QCoreApplication::processEvents();
        qApp->removeNativeEventFilter(&vigia);

        QVERIFY(!ventana.handle());
        QVERIFY(!ventana.isVisible());
    }
};

QTEST_MAIN(PruebaVigiaDeTema)
#include "prueba_vigia_de_tema.moc"
