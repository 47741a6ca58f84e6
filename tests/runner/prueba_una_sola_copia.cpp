// One running copy per person: a later start reaches the first one over the local channel, lends
// it the right to the foreground, and the first one brings its window to the front.

#include "../trebo_nas/al_frente/al_frente_falso.h"
#include "una_sola_copia.h"

#include <QGuiApplication>
#include <QLocalSocket>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <future>

using namespace std::chrono_literals;

// The first copy lives on the test's thread and answers through its event loop, while later copies
// block on a thread of their own. The tests therefore have to keep that loop running whenever a
// later copy waits for an answer. AlFrenteFalso stands in for the desktop and records what was
// lent and what was brought.
class PruebaUnaSolaCopia : public QObject
{
    Q_OBJECT

private:
    // The folder does not exist yet when a test starts, so UnaSolaCopia has to manage without it.
    QString carpeta() const { return m_dir->path() + QStringLiteral("/datos"); }
    QString canal() const { return m_dir->path() + QStringLiteral("/canal"); }

    // A later copy, as a second process would run it: on its own thread, blocking.
    std::future<bool> llamarDesdeOtraCopia(std::shared_ptr<AlFrenteFalso> alFrente,
                                            std::chrono::milliseconds espera = 5s, QUrl vuelta = {})
    {
        // The paths are worked out here and captured by value, so the other thread never touches
        // m_dir. The copy is built inside the task, which keeps its sockets on the thread that
        // uses them, and launch::async makes sure that there is such a thread.
        return std::async(std::launch::async, [carpeta = carpeta(), canal = canal(), alFrente, espera, vuelta] {
            UnaSolaCopia segunda(carpeta, canal, alFrente);
            return segunda.llamarALaPrimera(espera, vuelta);
        });
    }

    // Waits in slices of 10 ms and handles events between them. A plain get() would block the loop
    // that the first copy needs in order to answer, and the call would run into its time limit.
    static bool esperar(std::future<bool> &llamada)
    {
        while (llamada.wait_for(10ms) != std::future_status::ready)
            QCoreApplication::processEvents();
        return llamada.get();
    }

    std::unique_ptr<QTemporaryDir> m_dir;

private Q_SLOTS:
    // QtTest calls this before each test and each data row. The former folder is removed as the
    // new one takes its place, so no lock or channel is carried over.
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void soloUnaEsLaPrimera()
    {
        UnaSolaCopia primera(carpeta(), canal(), std::make_shared<AlFrenteFalso>());
        QVERIFY(primera.esLaPrimera());
        // Both copies belong to one process here, so the lock has to refuse a second holder inside
        // the same process as well.
        UnaSolaCopia segunda(carpeta(), canal(), std::make_shared<AlFrenteFalso>());
        QVERIFY(!segunda.esLaPrimera());
    }

    void laSegundaTraeLaVentanaDeLaPrimera()
    {
        auto alFrente = std::make_shared<AlFrenteFalso>();
        UnaSolaCopia primera(carpeta(), canal(), alFrente);
        QVERIFY(primera.esLaPrimera());
        // The window is never shown; the test compares only its address.
        QWindow ventana;
        primera.ponerVentana(&ventana);
        QSignalSpy llamadas(&primera, &UnaSolaCopia::llamada);

        auto deLaSegunda = std::make_shared<AlFrenteFalso>("kwin-42");
        auto llamada = llamarDesdeOtraCopia(deLaSegunda);
        QVERIFY(esperar(llamada));

        // The copies share this process, so the first one's process id is our own. The field is
        // read with load() because the other thread wrote it.
        QCOMPARE(deLaSegunda->cedidoA.load(), QCoreApplication::applicationPid());
        // The call may return in the later copy before the signal is out here, so this waits. By
        // then the window must already have been brought, which is why the checks below do not
        // wait.
        QTRY_COMPARE(llamadas.size(), 1);
        QCOMPARE(alFrente->traidas.size(), 1);
        QCOMPARE(alFrente->traidas.constFirst().ventana.data(), &ventana);
        QCOMPARE(alFrente->traidas.constFirst().permiso, QByteArray("kwin-42"));
        QVERIFY(deLaSegunda->traidas.isEmpty());
    }

    // A later copy started by the system with the passkey page's callback hands it over.
    void laSegundaEntregaLaVuelta_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QUrl>("entregada");
        const QUrl vuelta(QStringLiteral("docs://llave?codigo=a%2Bb%20c"));
        // FullyEncoded keeps "%20" in the argument, as a system would pass it; the default form of
        // toString would turn it into a blank.
        QTest::newRow("the callback") << QStringList{vuelta.toString(QUrl::FullyEncoded)} << vuelta;
        QTest::newRow("after other arguments") << QStringList{QStringLiteral("--algo"), QStringLiteral("DOCS://llave?error=x")}
                                               << QUrl(QStringLiteral("docs://llave?error=x"));
        QTest::newRow("another scheme") << QStringList{QStringLiteral("https://llave?codigo=1")} << QUrl();
        // It starts with the scheme's letters but has no scheme, so it is not a callback.
        QTest::newRow("a file name") << QStringList{QStringLiteral("docs.txt")} << QUrl();
        QTest::newRow("nothing") << QStringList{} << QUrl();
    }

    void laSegundaEntregaLaVuelta()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(QUrl, entregada);
        auto alFrente = std::make_shared<AlFrenteFalso>();
        UnaSolaCopia primera(carpeta(), canal(), alFrente);
        QVERIFY(primera.esLaPrimera());
        QWindow ventana;
        primera.ponerVentana(&ventana);
        QSignalSpy vueltas(&primera, &UnaSolaCopia::vuelta);
        QSignalSpy llamadas(&primera, &UnaSolaCopia::llamada);

        auto llamada = llamarDesdeOtraCopia(std::make_shared<AlFrenteFalso>(), 5s, UnaSolaCopia::vueltaEntre(argumentos));
        QVERIFY(esperar(llamada));
        QTRY_COMPARE(llamadas.size(), 1);
        QCOMPARE(alFrente->traidas.size(), 1);
        // A start without a callback still brings the window and counts as a call. The signal
        // vuelta is checked without waiting, so it has to be out no later than llamada.
        if (entregada.isEmpty()) {
            QCOMPARE(vueltas.size(), 0);
        } else {
            QCOMPARE(vueltas.size(), 1);
            QCOMPARE(vueltas.constFirst().constFirst().toUrl(), entregada);
        }
    }

    void sinPermisoTambienTrae()
    {
        auto alFrente = std::make_shared<AlFrenteFalso>();
        UnaSolaCopia primera(carpeta(), canal(), alFrente);
        QVERIFY(primera.esLaPrimera());
        QWindow ventana;
        primera.ponerVentana(&ventana);

        // This fake has no permission to lend. The window is still brought, with an empty
        // permission.
        auto llamada = llamarDesdeOtraCopia(std::make_shared<AlFrenteFalso>());
        QVERIFY(esperar(llamada));
        QTRY_COMPARE(alFrente->traidas.size(), 1);
        QCOMPARE(alFrente->traidas.constFirst().permiso, QByteArray());
    }

    void unCanalAbandonadoNoImpideEscuchar()
    {
        // What a copy that died leaves behind on Linux: the channel's file, nobody listening.
        QFile abandonado(canal());
        QVERIFY(abandonado.open(QIODevice::WriteOnly));
        abandonado.close();

        auto alFrente = std::make_shared<AlFrenteFalso>();
        // On Unix a local server cannot listen on a path where a file already exists, so the first
        // copy has to clear the leftover away. No window has been set either, and the call is
        // recorded all the same.
        UnaSolaCopia primera(carpeta(), canal(), alFrente);
        QVERIFY(primera.esLaPrimera());
        auto llamada = llamarDesdeOtraCopia(std::make_shared<AlFrenteFalso>());
        QVERIFY(esperar(llamada));
        QTRY_COMPARE(alFrente->traidas.size(), 1);
    }

    void alTerminarLaPrimeraOtraLoEs()
    {
        {
            UnaSolaCopia primera(carpeta(), canal(), std::make_shared<AlFrenteFalso>());
            QVERIFY(primera.esLaPrimera());
        }
        // The inner block has destroyed the first copy, and with it the lock must be gone, or this
        // one would not become the first.
        UnaSolaCopia siguiente(carpeta(), canal(), std::make_shared<AlFrenteFalso>());
        QVERIFY(siguiente.esLaPrimera());
    }

    void unaPrimeraQueNoContestaNoSeEsperaSiempre()
    {
        // The lock is held, but nobody listens (a copy that hangs while starting).
        QDir().mkpath(carpeta());
        // The name has to be the one UnaSolaCopia locks; with another, segunda would become the
        // first and the next check would fail. The folder is made beforehand because QLockFile
        // does not create it.
        QLockFile candado(carpeta() + QStringLiteral("/docs.lock"));
        QVERIFY(candado.tryLock(0));
        UnaSolaCopia segunda(carpeta(), canal(), std::make_shared<AlFrenteFalso>());
        QVERIFY(!segunda.esLaPrimera());
        // With nobody to answer there is no loop to keep running, so the call can block this
        // thread. It has to give up and return false.
        QVERIFY(!segunda.llamarALaPrimera(300ms));
    }

    // These rows come close to a real call, which is the word "frente", a blank, the permission
    // and an end of line. A matching beginning is not enough, nor is a right line that never ends.
    // The last row is longer than largoMaximo and has no end of line at all.
    void loQueNoEsUnaLlamadaNoTrae_data()
    {
        QTest::addColumn<QByteArray>("enviado");
        QTest::newRow("another word") << QByteArray("cerrar\n");
        QTest::newRow("the word inside another") << QByteArray("frentes kwin-42\n");
        QTest::newRow("no end of line") << QByteArray("frente kwin-42");
        QTest::newRow("endless line") << QByteArray(UnaSolaCopia::largoMaximo + 10, 'x');
    }

    void loQueNoEsUnaLlamadaNoTrae()
    {
        QFETCH(QByteArray, enviado);
        auto alFrente = std::make_shared<AlFrenteFalso>();
        UnaSolaCopia primera(carpeta(), canal(), alFrente);
        QVERIFY(primera.esLaPrimera());
        QWindow ventana;
        primera.ponerVentana(&ventana);

        // A bare socket is used because llamarALaPrimera would send only well-formed calls.
        QLocalSocket conexion;
        conexion.connectToServer(canal());
        QVERIFY(conexion.waitForConnected(5000));
        conexion.write(enviado);
        // The first copy reads on this thread: the loop runs while the bytes go (a pipe on Windows
        // finishes a write only once the other end has read it).
        QTRY_COMPARE_WITH_TIMEOUT(conexion.bytesToWrite(), qint64(0), 5000);
        // There is no event to wait for when nothing should happen, so a fixed time is given for a
        // wrong reaction to show. The second wait covers the closing, which must not be taken for
        // the missing end of line.
        QTest::qWait(200);
        conexion.disconnectFromServer();
        QTest::qWait(50);
        QVERIFY(alFrente->traidas.isEmpty());
    }
};

// The tests create QWindow objects, so they need a GUI application and not just a core one.
QTEST_MAIN(PruebaUnaSolaCopia)
#include "prueba_una_sola_copia.moc"
