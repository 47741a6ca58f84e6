/*
 * Declares the tests for saving, sharing and opening files, which run against one server kept for
 * the whole class while the desktop's services are replaced by fakes.
 */
#pragma once

#include "entorno_de_servidor.h"
#include "plataforma_falsa.h"

#include <QObject>
#include <QTemporaryDir>

class PruebaLlevar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void nombreTemporal_data();
    void nombreTemporal();
    void nombreTemporalEstable();
    void guardarCancelado();
    void guardarMayorQueUnTramo();
    void guardarFallidoNoTocaNada();
    void guardarCortadoNoDejaNada();
    void guardarComprimidoNoDejaNada();
    void guardarCortadoSigueDondeQuedo();
    void guardarSiempreCortadoNoDejaNada();
    void guardarEnCarpetaInexistente();
    void compartirSoloArchivos();
    void compartirConUnaFallaNoComparte();
    void abrirDosVecesMismaCopia();
    void carpetaTemporalPrivada();
    void compartidorAbreLaCarpetaSinGestor();
    void compartidorMuestraEnElGestor();

private:
    /* A non-null sha receives the digest of the uploaded content. */
    Entrada subir(const QString &nombre, qint64 largo, QByteArray *sha = nullptr);
    PlataformaDocs plataforma();

    EntornoDeServidor m_entorno;
    QTemporaryDir m_local;
    /* These three are replaced before each test and handed to Llevar through plataforma(), so a
       Llevar built earlier would keep the old ones. */
    std::shared_ptr<DialogoGuardarFalso> m_dialogo;
    std::shared_ptr<CompartidorFalso> m_compartidor;
    std::shared_ptr<LanzadorFalso> m_lanzador;
};
