// The folder screen's loading against the real test server: a folder and its writability, a
// folder that does not exist, an answer of the wrong shape, a server that stops answering, and
// the reload when an upload into this very folder finishes.

#include "mundo_docs.h"

#include "docs_ondrel/pantallas/estado_adentro.h"
#include "docs_ondrel/pantallas/estado_carpeta.h"
#include "docs_ondrel/pantallas/lista_de_lugares.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The signed-in frame's state, as the frame makes it.
std::unique_ptr<EstadoAdentro> adentro(MundoDocs &mundo)
{
    auto estado = std::make_unique<EstadoAdentro>();
    estado->setSesion(&mundo.sesion());
    estado->setPreferencias(&mundo.preferencias());
    estado->componentComplete();
    return estado;
}

QStringList nombres(const ModeloDeEntradas &modelo)
{
    QStringList lista;
    for (const Entrada &entrada : modelo.entradas())
        lista.append(entrada.nombre());
    return lista;
}

} // namespace

class PruebaCarpetaDocs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void losLugaresDeCadaPersona()
    {
        MundoDocs mundo;
        mundo.entrarComoBeto();
        const auto estado = adentro(mundo);
        QVERIFY(estado->alcance());
        QCOMPARE(estado->alcance()->cuenta(), mundo.sesion().claveDeCuenta());
        ListaDeLugares lugares;
        lugares.setAlcance(estado->alcance());
        QCOMPARE(lugares.estado(), ListaDeLugares::pendiente);
        QTRY_COMPARE(lugares.estado(), ListaDeLugares::listo);
        QCOMPARE(lugares.suyos().size(), 1);
        QCOMPARE(lugares.suyos().at(0).toMap().value(QStringLiteral("nombre")).toString(), QStringLiteral("Your NAS Space"));
        QCOMPARE(lugares.deLaCasa().size(), 2);

        // A server that stops answering: the list says it failed.
        mundo.mundo().servidor().forzarEstado(QStringLiteral("/api/docs/lugares"), 500, QStringLiteral("<html>no</html>"));
        lugares.cargar();
        QTRY_COMPARE(lugares.estado(), ListaDeLugares::fallo);
    }

    void laCarpetaYSusFallas()
    {
        MundoDocs mundo;
        mundo.entrarComoAna();
        const auto estado = adentro(mundo);

        EstadoCarpeta familia;
        familia.setAlcance(estado->alcance());
        familia.setRuta(QStringLiteral("/Familia"));
        QCOMPARE(familia.estado(), EstadoCarpeta::esperando);
        QTRY_COMPARE(familia.estado(), EstadoCarpeta::lista);
        QVERIFY(familia.escribible());
        QCOMPARE(nombres(*familia.modelo()).first(), QStringLiteral("Muchas notas"));

        // A folder that is gone: the failure with "Try Again", never a blank screen.
        EstadoCarpeta ida;
        ida.setAlcance(estado->alcance());
        ida.setRuta(QStringLiteral("/Familia/No está"));
        QTRY_COMPARE(ida.estado(), EstadoCarpeta::fallo);

        // An answer of an unexpected shape on a later reload keeps what is shown.
        mundo.mundo().servidor().forzarEstado(QStringLiteral("/api/docs/carpeta"), 200, QStringLiteral("<html>hola</html>"));
        const int antes = familia.modelo()->rowCount();
        familia.cargar();
        QVERIFY(familia.pidiendo());
        QTRY_VERIFY(!familia.pidiendo());
        QCOMPARE(familia.estado(), EstadoCarpeta::lista);
        QCOMPARE(familia.modelo()->rowCount(), antes);

        // The same answer on a first load: the failure.
        EstadoCarpeta otra;
        otra.setAlcance(estado->alcance());
        otra.setRuta(QStringLiteral("/Fotos"));
        QTRY_COMPARE(otra.estado(), EstadoCarpeta::fallo);

        // The server stops answering mid-browse: the folder stays as it was.
        mundo.mundo().servidor().limpiarFallas();
        mundo.mundo().servidor().parar();
        familia.cargar();
        QTRY_VERIFY_WITH_TIMEOUT(!familia.pidiendo(), 40000);
        QCOMPARE(familia.estado(), EstadoCarpeta::lista);
        QCOMPARE(familia.modelo()->rowCount(), antes);
    }

    void unInvitadoSoloLee()
    {
        MundoDocs mundo;
        mundo.mundo().entrar(QString::fromLatin1(prueba::demo::usuarioCaro), QString::fromLatin1(prueba::demo::claveCaro));
        const auto estado = adentro(mundo);
        EstadoCarpeta familia;
        familia.setAlcance(estado->alcance());
        familia.setRuta(QStringLiteral("/Familia"));
        QTRY_COMPARE(familia.estado(), EstadoCarpeta::lista);
        QVERIFY(!familia.escribible());
    }

    void unaSubidaRecargaSoloSuCarpeta()
    {
        MundoDocs mundo;
        mundo.entrarComoAna();
        const auto estado = adentro(mundo);
        EstadoCarpeta familia;
        familia.setAlcance(estado->alcance());
        familia.setRuta(QStringLiteral("/Familia"));
        EstadoCarpeta notas;
        notas.setAlcance(estado->alcance());
        notas.setRuta(QStringLiteral("/Familia/Muchas notas"));
        QTRY_COMPARE(familia.estado(), EstadoCarpeta::lista);
        QTRY_COMPARE(notas.estado(), EstadoCarpeta::lista);

        QTemporaryDir local;
        const QString archivo = local.filePath(QStringLiteral("nuevo.txt"));
        QFile escrito(archivo);
        QVERIFY(escrito.open(QIODevice::WriteOnly));
        escrito.write("hola");
        escrito.close();

        QSignalSpy ordenadasFamilia(&familia, &EstadoCarpeta::ordenadas);
        QSignalSpy ordenadasNotas(&notas, &EstadoCarpeta::ordenadas);
        estado->alcance()->subidas()->agregar(QStringLiteral("/Familia"), {archivo});
        QTRY_VERIFY(nombres(*familia.modelo()).contains(QStringLiteral("nuevo.txt")));
        QCOMPARE(ordenadasFamilia.count(), 1);
        QCOMPARE(ordenadasNotas.count(), 0);
    }
};

#include "prueba_carpeta_docs.moc"

QObject *nuevaPruebaCarpetaDocs()
{
    return new PruebaCarpetaDocs;
}
