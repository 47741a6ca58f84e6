// docs-cli put killed half-way and run again goes on from what the server holds: the second run
// sends only the rest, and the file on the server is the file on this computer.
#include "servidor_prueba/servidor.h"

#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 MiB = 1024 * 1024;

// Hashes the file as a stream, so a large file is never held whole in memory. The result is hex
// text, empty when the file cannot be opened.
QByteArray sha256De(const QString &ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&archivo);
    return hash.result().toHex();
}

} // namespace

// One server and one signed-in account serve the whole class: initTestCase starts and signs in,
// mataYSigue makes both runs, and cleanupTestCase signs out before stopping the server.
class PruebaReanudarPut : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        const auto bus = QDBusConnection::sessionBus();
        if (!bus.isConnected() || !bus.interface()->isServiceRegistered(u"org.freedesktop.secrets"_s))
            QSKIP("no Secret Service on the session bus (run inside dbus-run-session with gnome-keyring)");
        QVERIFY(m_raiz.isValid() && m_casa.isValid());
        prueba::OpcionesServidor opciones;
        opciones.raiz = m_raiz.path();
        opciones.demo = true;
        m_servidor = std::make_unique<prueba::ServidorPrueba>(opciones);
        QVERIFY(m_servidor->arrancar());
        // docs-cli keeps its journal in a data folder of this test only.
        m_entorno = QProcessEnvironment::systemEnvironment();
        // Login, both puts and logout run with this same environment, so the second put finds what
        // the killed one left in the data folder.
        m_entorno.insert(u"XDG_DATA_HOME"_s, m_casa.filePath(u"datos"_s));
        m_entorno.insert(u"XDG_CONFIG_HOME"_s, m_casa.filePath(u"config"_s));
        QProcess entrar;
        entrar.setProcessEnvironment(m_entorno);
        entrar.start(QStringLiteral(DOCS_CLI), {u"login"_s, m_servidor->direccion().toString(), u"ana@casa.test"_s});
        // The password goes in through standard input, and closing the channel gives docs-cli an
        // end of file instead of a wait for more.
        entrar.write("demo-ana-1\n");
        entrar.closeWriteChannel();
        QVERIFY(entrar.waitForFinished(30000));
        QVERIFY2(entrar.exitCode() == 0, entrar.readAllStandardError().constData());
    }

    void cleanupTestCase()
    {
        // Still null when initTestCase skipped or failed before creating the server; QtTest calls
        // this function even then.
        if (!m_servidor)
            return;
        QProcess salir;
        salir.setProcessEnvironment(m_entorno);
        salir.start(QStringLiteral(DOCS_CLI), {u"logout"_s});
        salir.waitForFinished(30000);
        m_servidor->parar();
    }

    // The server's byte count for the upload path covers both runs together. Ending at exactly the
    // file's size therefore proves that nothing was sent twice and nothing was left out.
    void mataYSigue()
    {
        const QString origen = m_casa.filePath(u"grande.bin"_s);
        // The odd 123 bytes leave a short last piece: the loop below makes 41 writes, 40 of a
        // whole MiB and one of 123 bytes.
        const qint64 total = 40 * MiB + 123;
        {
            QFile archivo(origen);
            QVERIFY(archivo.open(QIODevice::WriteOnly));
            QByteArray bloque(MiB, Qt::Uninitialized);
            // A fixed seed gives the same bytes on every run, and each block differs from the
            // others, so a chunk stored at the wrong offset would change the digest.
            QRandomGenerator azar(7);
            for (qint64 hechos = 0; hechos < total; hechos += bloque.size()) {
                azar.fillRange(reinterpret_cast<quint32 *>(bloque.data()), bloque.size() / 4);
                archivo.write(bloque.constData(), qMin<qint64>(bloque.size(), total - hechos));
            }
        }
        const QString subida = u"/api/docs/subida"_s;
        const QString carpeta = u"/"_s + QString::fromLatin1(prueba::demo::carpetaFotos);

        // Slow chunks, so the first run is surely killed half-way.
        m_servidor->demora(400, subida);
        QProcess primera;
        primera.setProcessEnvironment(m_entorno);
        primera.start(QStringLiteral(DOCS_CLI), {u"put"_s, origen, carpeta});
        // The kill waits until 16 of the 40 MiB have been counted, so the second run has something
        // to resume from.
        QTRY_VERIFY_WITH_TIMEOUT(m_servidor->bytesA(subida) >= 16 * MiB, 30000);
        primera.kill();
        QVERIFY(primera.waitForFinished(10000));
        // The chunk the server had taken in when the client died is still stored.
        QTest::qWait(800);
        m_servidor->limpiarFallas();
        // Read only after the pause, once the count has had time to settle, because the resume
        // point expected below is worked out from it.
        const qint64 antes = m_servidor->bytesA(subida);
        // If the first run had already sent the whole file, there would be nothing to resume and
        // the test would prove nothing.
        QVERIFY(antes < total);

        QProcess segunda;
        segunda.setProcessEnvironment(m_entorno);
        segunda.start(QStringLiteral(DOCS_CLI), {u"put"_s, origen, carpeta});
        QVERIFY(segunda.waitForFinished(60000));
        const QByteArray salida = segunda.readAllStandardOutput();
        QVERIFY2(segunda.exitCode() == 0, segunda.readAllStandardError().constData());
        // Whole MiB by integer division: with 16777216 bytes counted before, the output must say
        // "resuming at 16 MiB".
        QVERIFY2(salida.contains("resuming at " + QByteArray::number(antes / MiB) + " MiB"), salida.constData());
        // The second run sent only what the server did not have.
        QCOMPARE(m_servidor->bytesA(subida), total);

        QString guardado;
        // Searches the whole server folder by name, so the test does not depend on how the server
        // lays out its storage. The source file lives under m_casa, a separate folder, and cannot
        // be found here by mistake.
        QDirIterator archivos(m_raiz.path(), {u"grande.bin"_s}, QDir::Files, QDirIterator::Subdirectories);
        while (archivos.hasNext())
            guardado = archivos.next();
        QVERIFY(!guardado.isEmpty());
        QCOMPARE(sha256De(guardado), sha256De(origen));
    }

private:
    // The server's root. m_casa holds the client's side: its data, its configuration and the file
    // to upload.
    QTemporaryDir m_raiz;
    QTemporaryDir m_casa;
    std::unique_ptr<prueba::ServidorPrueba> m_servidor;
    QProcessEnvironment m_entorno;
};

QTEST_GUILESS_MAIN(PruebaReanudarPut)
#include "prueba_reanudar_put.moc"
