#pragma once

#include <QObject>

// The address election and the health probe, and how the client's pipeline falls back to the
// other address. Home and away addresses exist only on the fake network.
class PruebaEleccion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void medirSalud_data();
    void medirSalud();
    void unaSolaDireccion_data();
    void unaSolaDireccion();
    void casaYAfuera_data();
    void casaYAfuera();
    void preferencia_data();
    void preferencia();
    void pasadaCompartida();
    void mismasDireccionesUnaPasada();
    void pasadaDesplazadaNoCuenta();
    void descartar();
    void medidaAnotaPrueba();
    void pedidoEnCasaEsperaLaPasada();
    void sinConexionCambiaDeDireccion();
    void getVencidoVaALaOtraDireccion();
    void identidadFallidaPruebaLaOtra();
    void nuncaAOtraQueLaComprobada();
};
