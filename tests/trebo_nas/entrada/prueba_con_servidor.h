/*
 * Declares a QObject whose private slots are the test functions, which Qt Test runs in the order
 * they are declared.
 */
#pragma once

#include <QObject>

class PruebaConServidor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void restauraAlArrancar();
    void vencidaConUnaCuenta();
    void vencidaConDosCuentas();
    void cambiarEntreCuentas();
    void salirDeUnaDeTres();
    void renovacionRechazadaBorraElSecretoReal();
    void sesionDeOtroNasSeRechaza();
    void dosProcesosRenuevanALaVez();
    void renovacionPerdidaSeRecupera();
};
