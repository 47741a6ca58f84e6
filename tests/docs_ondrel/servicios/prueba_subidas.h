/*
 * Declares a Qt Test suite whose tests share one server fixture and one temporary folder. Qt Test
 * runs initTestCase first, init before each test and cleanupTestCase last, with the tests in the
 * order declared here, so whatever one leaves in either member is there for the next.
 */
#pragma once

#include "entorno_de_servidor.h"

#include <QObject>
#include <QTemporaryDir>

class Subidas;

class PruebaSubidas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void veinteMiBEnTramos();
    void archivoVacio();
    void conflictoAMitad();
    void seisDesfases();
    void reintentoTrasReiniciarElServidor();
    void reintentoMuestraLaCuentaDelServidor();
    void colaEnOrdenYLlegadasPorCarpeta();
    void archivoIlegible();
    void archivoAcortadoAlSubir();
    void limpiar();
    void desfasadoExacto();
    void clienteQueSeVaDejaFallida();
    void cerrarCortaLoQueVa();
    void diarioSobreviveAlReinicio();
    void mismoArchivoSigueYCambiadoEmpiezaDeNuevo();
    void descartarBorraDelDiario();

private:
    bool esperarQuieta(Subidas &subidas, int segundos = 60);
    QString rutaLocal(const QString &nombre) const { return m_local.filePath(nombre); }

    EntornoDeServidor m_entorno;
    /* The folder and its contents are removed when the suite object is destroyed. */
    QTemporaryDir m_local;
};
