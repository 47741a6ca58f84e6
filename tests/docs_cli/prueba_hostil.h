#pragma once

#include <QObject>
#include <QTemporaryDir>
#include <memory>

#include "corrida_cli.h"

class FlujosDePrueba;
class Terminal;
namespace prueba {
class ServidorHostil;
}

// docs-cli against a server that lies, signed in for real through it: names with escape
// sequences, line ends, "..", slashes and ten thousand characters; a folder that lists itself;
// lengths that lie, bodies that never end, gzip bombs, redirects and refusals with odd bodies.
// Every case ends with a clear message and its exit code, nothing lands outside the target and
// nothing is reported done that is not.
class PruebaHostil : public QObject
{
    Q_OBJECT

public:
    PruebaHostil();
    ~PruebaHostil() override;

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void nombresConSecuenciasSeVenEscapados();
    void carpetaQueSeContieneTermina();
    void nombresQueChocanNoSePisan();
    void sincronizarSoloLoQueCabe();
    void nombreLargoNoDetieneLaCarpeta();
    void bajadaQueMiente_data();
    void bajadaQueMiente();
    void barraDeUnArchivoQueCrecio();
    void rechazoConCuerpoSaleConTres();

private:
    Corrida docs(const QStringList &argumentos, const QByteArray &entrada = {}) const;
    Corrida docsEn(Terminal &terminal, const FlujosDePrueba &flujos, const QStringList &argumentos) const;
    // What a folder on this computer holds, every level, as relative paths.
    static QStringList contenido(const QString &carpeta);

    std::unique_ptr<prueba::ServidorHostil> m_servidor;
    QTemporaryDir m_raiz;
    std::unique_ptr<QTemporaryDir> m_trabajo;
    QString m_servicio;
};
