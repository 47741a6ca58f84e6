// The module loads through the engine and its first screen is the start-up splash.

#include "docs_ondrel/main.h"
#include "docs_ondrel/registro_sin_fichas.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// Kept at file scope because a Qt message handler is a plain function pointer and cannot carry
// captured state.
QStringList anotados;

void anotar(QtMsgType, const QMessageLogContext &, const QString &mensaje)
{
    anotados.append(mensaje);
}

// Wine's ntdll exports wine_get_version and the one in Windows does not, so looking the symbol up
// tells them apart at run time.
bool enWine()
{
#ifdef Q_OS_WIN
    return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
#else
    return false;
#endif
}

} // namespace

class PruebaArranque : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sinFichas_data()
    {
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("limpio");
        // The value of t is replaced whole, dots, dashes and underscores included, while the
        // parameters before it stay.
        QTest::newRow("al final") << "GET http://nas:8091/api/docs/archivo?ruta=%2Fa&t=eyJ.a-b_c"
                                  << "GET http://nas:8091/api/docs/archivo?ruta=%2Fa&t=…";
        // Here the value ends at the ampersand, so lado=158 and the closing quote survive.
        QTest::newRow("primera") << "QUrl(\"http://nas/m?t=abc&lado=158\") fallo"
                                 << "QUrl(\"http://nas/m?t=…&lado=158\") fallo";
        // Each address in a message is cleaned, not just the first, and the second value stops at
        // the fragment mark.
        QTest::newRow("dos") << "a?t=1 b?x=2&t=2#f" << "a?t=… b?x=2&t=…#f";
        // Keys that merely end in t, such as at and tt, are left alone, and an empty t gains no
        // ellipsis.
        QTest::newRow("otra clave") << "?at=1&tt=2&t=" << "?at=1&tt=2&t=";
        QTest::newRow("texto") << "no se pudo: ErrorNas(sin_conexion, 0)" << "no se pudo: ErrorNas(sin_conexion, 0)";
    }

    void sinFichas()
    {
        QFETCH(QString, mensaje);
        QFETCH(QString, limpio);
        QCOMPARE(docs::sinFichas(mensaje), limpio);
    }

    // An image the server refuses prints its whole address, token included, in Qt's own warning.
    void laFichaNoLlegaAlRegistro()
    {
        QTcpServer servidor;
        QVERIFY(servidor.listen(QHostAddress::LocalHost));
        // Each connection is answered with an empty 404 as soon as its first bytes arrive.
        // disconnectFromHost() waits for pending writes, so the reply goes out before the socket
        // closes.
        connect(&servidor, &QTcpServer::newConnection, &servidor, [&servidor] {
            QTcpSocket *conexion = servidor.nextPendingConnection();
            connect(conexion, &QTcpSocket::readyRead, conexion, [conexion] {
                conexion->readAll();
                conexion->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                conexion->disconnectFromHost();
            });
        });
        anotados.clear();
        // anotar goes in before guardarElRegistro() is called, because the checks below need the
        // text that reaches it to be already cleaned.
        const QtMessageHandler previo = qInstallMessageHandler(anotar);
        docs::guardarElRegistro();

        QQmlEngine motor;
        QQmlComponent componente(&motor);
        // listen() was given no port, so the system picked a free one and the address has to be
        // built from serverPort().
        const QString direccion = QStringLiteral("http://127.0.0.1:%1/api/docs/miniatura?ruta=x&t=SECRETO").arg(servidor.serverPort());
        componente.setData(QStringLiteral("import QtQuick\nImage { source: \"%1\" }").arg(direccion).toUtf8(), {});
        std::unique_ptr<QObject> imagen(componente.create());
        QVERIFY2(imagen, qPrintable(componente.errorString()));
        // The image loads asynchronously and the server lives in this same thread, so the wait
        // must keep the event loop turning for both. The status is compared as a number because it
        // is read through a generic property.
        QTRY_VERIFY(imagen->property("status").toInt() == 3); // Image.Error
        QTRY_VERIFY(!anotados.isEmpty());
        qInstallMessageHandler(previo);

        // The ellipsis proves that the address was logged and cleaned. The next check alone would
        // also pass if the warning carried no address.
        QVERIFY2(anotados.join(u'\n').contains(QStringLiteral("t=…")), qPrintable(anotados.join(u'\n')));
        QVERIFY(!anotados.join(u'\n').contains(QLatin1String("SECRETO")));
    }

    void abreLaVentanaConLaEspera()
    {
        if (enWine())
            QSKIP("Under Wine the program never ends after showing this window: at exit the main thread "
                  "waits forever in libstdc++'s destructors of Qt's per-thread animation timers. Docs.exe, "
                  "run under Wine, shows the same window and ends.");
        QQmlApplicationEngine motor;
        // The made-up argument must not keep the window from being created.
        QQuickWindow *ventana = docs::abrir(motor, {QStringLiteral("--lo-que-sea")});
        QVERIFY(ventana);
        QCOMPARE(ventana->title(), QStringLiteral("Docs"));
        QCOMPARE(ventana->geometry(), QRect(10, 10, 1280, 720));
        // abrir() hands the window over still hidden; showing it is left to the caller.
        QVERIFY(!ventana->isVisible());

        ventana->show();
        // The frame position and the grabbed picture are only meaningful once the window is on
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(ventana));
        // The origin is the outer corner: where a system draws a title bar, it is on the screen.
        QCOMPARE(ventana->framePosition(), QPoint(10, 10));
        // The centre is taken from the picture and not from the window, since a grab is in device
        // pixels and may be larger on a scaled screen. At scale 1 it is (640, 360), and the grey
        // is sampled at (640, 460).
        const QImage foto = ventana->grabWindow();
        // The logo sits in the middle; beside it the splash is the page grey.
        const QPoint centro(foto.width() / 2, foto.height() / 2);
        QCOMPARE(foto.pixelColor(centro + QPoint(0, 100)), QColor(0xF2, 0xF2, 0xF8));
        QVERIFY(foto.pixelColor(centro) != QColor(0xF2, 0xF2, 0xF8));
    }
};

QTEST_MAIN(PruebaArranque)
#include "prueba_arranque.moc"
