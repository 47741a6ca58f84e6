// Bringing a window to the front through Qt (the Linux implementation), on the offscreen platform,
// and the hand-over of the launcher's activation token.

#include "al_frente/al_frente_qt.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// The caller owns the window and must keep the pointer for as long as the test needs it, since the
// window goes away with it. Focus may arrive later, through the event loop.
std::unique_ptr<QWindow> ventanaMostrada(const QString &nombre)
{
    auto ventana = std::make_unique<QWindow>();
    ventana->setObjectName(nombre);
    ventana->resize(200, 120);
    ventana->show();
    return ventana;
}

} // namespace

class PruebaAlFrente : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test and each data row, so neither the launcher of the test program nor an
    // earlier row leaves a token behind.
    void init()
    {
        qunsetenv("XDG_ACTIVATION_TOKEN");
        qunsetenv("DESKTOP_STARTUP_ID");
    }

    // The other window takes the focus first; otherwise app might hold it just from being shown,
    // and the last check would pass without traer. Focus changes arrive as events, hence the
    // retrying comparisons.
    void activaLaVentanaQueNoLoEstaba()
    {
        const auto app = ventanaMostrada(QStringLiteral("app"));
        const auto otra = ventanaMostrada(QStringLiteral("otra"));
        otra->requestActivate();
        QTRY_COMPARE(QGuiApplication::focusWindow(), otra.get());

        AlFrenteQt().traer(app.get());
        QTRY_COMPARE(QGuiApplication::focusWindow(), app.get());
    }

    void devuelveUnaVentanaMinimizada()
    {
        const auto app = ventanaMostrada(QStringLiteral("app"));
        const auto otra = ventanaMostrada(QStringLiteral("otra"));
        // Both states at once: traer must drop the minimized one and keep the maximized one, not
        // reset the window to normal.
        app->setWindowStates(Qt::WindowMinimized | Qt::WindowMaximized);
        otra->requestActivate();
        QTRY_COMPARE(QGuiApplication::focusWindow(), otra.get());

        AlFrenteQt().traer(app.get());
        // Compared without retrying, so the states must already be right when traer returns; only
        // the focus may come later.
        QCOMPARE(app->windowStates(), Qt::WindowStates(Qt::WindowMaximized));
        QTRY_COMPARE(QGuiApplication::focusWindow(), app.get());
    }

    // This window was never shown, so traer has to show it before it can activate it.
    void muestraUnaVentanaOculta()
    {
        QWindow app;
        app.resize(200, 120);
        AlFrenteQt().traer(&app);
        QVERIFY(app.isVisible());
        QTRY_COMPARE(QGuiApplication::focusWindow(), &app);
    }

    // There is nothing to compare: the test passes when the call returns with a null window and a
    // token.
    void sinVentanaNoHaceNada()
    {
        AlFrenteQt().traer(nullptr, "token");
    }

    // Each row gives the value of the two environment variables and the token ceder must return.
    // An empty result means there was no token or it was refused.
    void cedeElTokenDelLanzador_data()
    {
        QTest::addColumn<QByteArray>("xdg");
        QTest::addColumn<QByteArray>("arranque");
        QTest::addColumn<QByteArray>("cedido");
        QTest::newRow("Wayland") << QByteArray("kwin-42") << QByteArray() << QByteArray("kwin-42");
        QTest::newRow("older launcher") << QByteArray() << QByteArray("nas-1234-0_TIME9") << QByteArray("nas-1234-0_TIME9");
        QTest::newRow("both: Wayland's") << QByteArray("kwin-42") << QByteArray("x11-1") << QByteArray("kwin-42");
        QTest::newRow("none") << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("spaces") << QByteArray("a b") << QByteArray() << QByteArray();
        QTest::newRow("line break") << QByteArray("a\nfrente") << QByteArray() << QByteArray();
        // The two sides of the limit: largoMaximo characters pass whole, and one more gives an
        // empty token, not a shortened one.
        QTest::newRow("too long") << QByteArray(AlFrenteQt::largoMaximo + 1, 'a') << QByteArray() << QByteArray();
        QTest::newRow("longest") << QByteArray(AlFrenteQt::largoMaximo, 'a') << QByteArray()
                                 << QByteArray(AlFrenteQt::largoMaximo, 'a');
    }

    void cedeElTokenDelLanzador()
    {
        QFETCH(QByteArray, xdg);
        QFETCH(QByteArray, arranque);
        QFETCH(QByteArray, cedido);
        // An empty column leaves the variable unset instead of setting it to an empty value.
        if (!xdg.isEmpty())
            qputenv("XDG_ACTIVATION_TOKEN", xdg);
        if (!arranque.isEmpty())
            qputenv("DESKTOP_STARTUP_ID", arranque);

        QCOMPARE(AlFrenteQt().ceder(4321), cedido);
        // The token is for this launch only: nothing this program starts afterwards inherits it.
        QVERIFY(!qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
        // Both must go whatever was returned: in the row with both set, "x11-1" is not handed over
        // but is removed all the same, and so are refused tokens.
        QVERIFY(!qEnvironmentVariableIsSet("DESKTOP_STARTUP_ID"));
    }

    void soloWaylandRecibeElToken()
    {
        // Off Wayland the token means nothing to the window system and must not linger in the
        // environment of what the app starts later.
        const auto app = ventanaMostrada(QStringLiteral("app"));
        // init has cleared the variable, so finding it set after this call could only be traer's
        // doing.
        AlFrenteQt().traer(app.get(), "kwin-42");
        QVERIFY(!qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
    }
};

QTEST_MAIN(PruebaAlFrente)
#include "prueba_al_frente.moc"
