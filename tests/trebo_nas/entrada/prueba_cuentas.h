/*
 * Declares a Qt Test class whose private slots the test runner calls in declaration order. A slot
 * ending in _data fills the table of rows for the slot of the same name without that ending, which
 * then runs once per row.
 */
#pragma once

#include <QObject>

class PruebaCuentas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cuentaAJsonEnOrden();
    void cuentaDesdeJson_data();
    void cuentaDesdeJson();
    void nombreDelNas();
    void esLaMisma_data();
    void esLaMisma();
    void cargar_data();
    void cargar();
    void cargarSinPoderLeer();
    void migracionEscribeLaLista();
    void adoptarNuevaYGuardar();
    void volverAEntrarRecuperaLaAnterior();
    void otraPersonaOlvidaLaAnterior();
    void mismaPersonaPorOtraDireccion();
    void clienteDeCompartido();
    void clienteDeSinFicha();
    void clienteDeRenovacionRechazada();
    void clienteDeSinRed();
    void quitarLaUnica();
    void quitarUnaDeVarias();
    void escrituraNegadaNoPierdeCuentas();
    void quitarFallidoConservaLaSesion_data();
    void quitarFallidoConservaLaSesion();
    void fichasNuevasSeGuardan();
    void dispositivo();
};
