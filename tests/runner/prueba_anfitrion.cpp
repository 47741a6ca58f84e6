// The Windows host's decisions, with the registry's and the console's answers handed in.
#include "reglas_del_anfitrion.h"

#include <QTest>

using anfitrion::Consola;

class PruebaAnfitrion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void consola_data();
    void consola();
    void barraDeTitulo_data();
    void barraDeTitulo();
};

void PruebaAnfitrion::consola_data()
{
    QTest::addColumn<bool>("seAdjunto");
    QTest::addColumn<bool>("conDepurador");
    QTest::addColumn<Consola>("esperada");
    QTest::addColumn<bool>("reabrir");

    QTest::newRow("desde una consola") << true << false << Consola::delPadre << true;
    QTest::newRow("desde una consola, con depurador") << true << true << Consola::delPadre << true;
    QTest::newRow("desde el Explorador") << false << false << Consola::ninguna << false;
    QTest::newRow("con depurador y sin consola") << false << true << Consola::propia << true;
}

void PruebaAnfitrion::consola()
{
    QFETCH(bool, seAdjunto);
    QFETCH(bool, conDepurador);
    QFETCH(Consola, esperada);
    QFETCH(bool, reabrir);

    const Consola consola = anfitrion::consolaPara(seAdjunto, conDepurador);
    QCOMPARE(consola, esperada);
    QCOMPARE(anfitrion::reabrirFlujos(consola), reabrir);
}

void PruebaAnfitrion::barraDeTitulo_data()
{
    QTest::addColumn<std::optional<unsigned long>>("valor");
    QTest::addColumn<std::optional<bool>>("oscura");

    QTest::newRow("tema oscuro") << std::optional<unsigned long>(0) << std::optional(true);
    QTest::newRow("tema claro") << std::optional<unsigned long>(1) << std::optional(false);
    QTest::newRow("valor inesperado") << std::optional<unsigned long>(2) << std::optional(false);
    QTest::newRow("no se pudo leer") << std::optional<unsigned long>() << std::optional<bool>();
}

void PruebaAnfitrion::barraDeTitulo()
{
    QFETCH(std::optional<unsigned long>, valor);
    QFETCH(std::optional<bool>, oscura);

    QCOMPARE(anfitrion::barraOscura(valor), oscura);
}

QTEST_GUILESS_MAIN(PruebaAnfitrion)
#include "prueba_anfitrion.moc"
