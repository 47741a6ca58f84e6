// The fault soak: `soak_docs [--segundos N] [--semilla S]`. CTest runs a short one; run it for
// ten minutes or more by hand (`soak_docs --segundos 600`).

#include "soak.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRandomGenerator>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser opciones;
    opciones.addHelpOption();
    const QCommandLineOption segundos(QStringLiteral("segundos"), QStringLiteral("How long to run."),
                                      QStringLiteral("N"), QStringLiteral("40"));
    const QCommandLineOption semilla(QStringLiteral("semilla"), QStringLiteral("Seed of the random choices."),
                                     QStringLiteral("S"));
    opciones.addOptions({segundos, semilla});
    opciones.process(app);
    const quint32 s = opciones.isSet(semilla) ? opciones.value(semilla).toUInt() : QRandomGenerator::global()->generate();
    Soak soak(opciones.value(segundos).toInt(), s);
    return soak.correr() ? 0 : 1;
}
