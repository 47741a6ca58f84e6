#include <QApplication>
#include <QTest>

#include <memory>

QObject *nuevaPruebaCarpetaDocs();
QObject *nuevaPruebaPantallasDocs();

// Runs every class, or the one named first on the command line.
int main(int argc, char **argv)
{
    // The application object of the host: with Qt Widgets in the process, QtTest's input helpers
    // take the application for a QApplication.
    QApplication aplicacion(argc, argv);
    const QString pedida = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    int fallas = 0;
    for (auto *hacer : {nuevaPruebaCarpetaDocs, nuevaPruebaPantallasDocs}) {
        std::unique_ptr<QObject> prueba(hacer());
        const bool nombrada = !pedida.isEmpty() && !pedida.startsWith(u'-');
        if (nombrada && pedida != QString::fromLatin1(prueba->metaObject()->className()))
            continue;
        QStringList argumentos = QCoreApplication::arguments();
        if (nombrada)
            argumentos.removeAt(1);
        fallas += QTest::qExec(prueba.get(), argumentos);
    }
    return fallas;
}
