/*
 * Declares a QObject whose private slots Qt Test runs as test cases in the order they stand here.
 * tablaDeEstados_data is not a case itself: it supplies the rows that tablaDeEstados is run with,
 * once per row.
 */
#pragma once

#include <QObject>

class PruebaSesion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tablaDeEstados_data();
    void tablaDeEstados();
    void primerArranqueSinNada();
    void cuentaSinFichaNoPideNada();
    void almacenDeFondoReintentaAlVolver();
    void dosCuentasVencidaVuelveALaOtra();
    void cambiarDosVecesSeguidas();
    void cambiarALaActivaNoHaceNada();
    void agregarYVolverConservaElCliente();
    void salirConTresCuentas();
    void salirConUnaCuenta();
    void latidoRenuevaYPierdeLaSesion();
    void cerrarOtraCuentaNoCambiaLaActiva();
    void direccionesGuardadasSegunQuien();
    void bienvenidaPorClienteSuelto();
    void fallaDelInicioNoCambiaNada();
    void almacenQueNoEscribeAlEntrar();
    void almacenQueNoEscribeAlSalir();
    void dispositivoEnLosEncabezados();
};
