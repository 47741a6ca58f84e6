#pragma once

#include "corrida_cli.h"

#include <QJsonDocument>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class FlujosDePrueba;
class Terminal;
namespace prueba {
class ServidorPrueba;
}

// Every command against a real Docs server on 127.0.0.1 and the real Secret Service, through the
// same entry as the executable: exit codes, what a person reads, the --json shapes, and the
// accounts shared with the app.
class PruebaOrdenes : public QObject
{
    Q_OBJECT

public:
    PruebaOrdenes();
    ~PruebaOrdenes() override;

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void sinCuentaNoHaySesion();
    void entrarConClaveEquivocada();
    void entrarDondeNoContestaNadie();
    void puertoCeroNoEsDireccion_data();
    void puertoCeroNoEsDireccion();
    void entrarLoVeLaApp();
    void entrarEnLaAppLoVeLaLinea();
    void claveTecleadaSinEco();
    void lugaresYCarpetaEnJson();
    void cambiosConSusNumeros();
    void idaYVueltaDeVeinteMegas();
    void carpetasEnterasDeIdaYVuelta();
    void interrumpirNoDejaMedioArchivo_data();
    void interrumpirNoDejaMedioArchivo();
    void interrumpirUnaSubidaSoloLoDice();
    void carpetaConEnlaceHaciaArribaTermina();
    void lugaresSinPedidosDeMas();
    void elNasRechaza();
    void sesionRevocadaSaleConTres();
    void usarOtraCuentaYSalir();
    // Last: it stops the server.
    void sinConexionSaleConCuatro();

private:
    // A run with this test's storage and preferences; `entrada` is what the input holds.
    Corrida docs(const QStringList &argumentos, const QByteArray &entrada = {}) const;
    Corrida docsEn(Terminal &terminal, const FlujosDePrueba &flujos, const QStringList &argumentos) const;
    QString direccion() const;

    std::unique_ptr<prueba::ServidorPrueba> m_servidor;
    QTemporaryDir m_raiz;
    std::unique_ptr<QTemporaryDir> m_trabajo;
    QString m_servicio;
};
