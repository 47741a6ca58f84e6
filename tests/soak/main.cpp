// The fault soak: `soak_docs [--segundos N] [--semilla S]`. CTest runs a short one; run it for
// ten minutes or more by hand (`soak_docs --segundos 600`).

#include "soak.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRandomGenerator>

#include <malloc.h>

int main(int argc, char **argv)
{
    // Large buffers (upload chunks of 8 MiB) always go back to the system when freed. Otherwise glibc
    // raises its mmap threshold after the first one is freed and keeps the next ones in the heap,
    // and the resident memory climbs without any leak, hiding a real one from the memory check.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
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
