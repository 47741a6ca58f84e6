/*
 * Qt Test class for address discovery and LAN search; each private slot is a test, except the two
 * `_data` slots, which supply rows to the test they are named after.
 */
#pragma once

#include <QObject>

class PruebaBusqueda : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void redSinRespuestas();
    void sinRedPrivadaNoSeBusca();
    void ganaLaPrimeraEnContestar();
    void laQueContestaEnOrdenDeLista();
    void sinNadaBuscaEnLaRed();
    void guardadasDeOtroServidor();
    void guardadasDelMismoServidor();
    void ordenDeEntrada();
    void escritas_data();
    void escritas();
    void aManoNoCambiaSola();
    void casaPorTailscaleSeSalta_data();
    void casaPorTailscaleSeSalta();
    void preferenciaGuardada();
    void seguraAnunciada();
    void cerradaNoAvisa();
};
