/*
 * Runs four test suites in turn under one QGuiApplication, each with the same arguments, and
 * returns the sum of their results, so zero means that none failed.
 */
#include <QGuiApplication>
#include <QTest>

int probarFisicaDock(int argc, char **argv);
int probarAchiqueDock(int argc, char **argv);
int probarTiraElastica(int argc, char **argv);
int probarDockEnPantalla(int argc, char **argv);

// Every test of the dock, in one executable.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    int fallas = 0;
    fallas += probarFisicaDock(argc, argv);
    fallas += probarAchiqueDock(argc, argv);
    fallas += probarTiraElastica(argc, argv);
    fallas += probarDockEnPantalla(argc, argv);
    return fallas;
}
