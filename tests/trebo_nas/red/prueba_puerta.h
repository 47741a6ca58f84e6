#pragma once

#include <QObject>

// The identity check: when an address counts as the account's NAS, its cache and shared checks,
// and that the access token never reaches a server that failed it.
class PruebaPuerta : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sinIdentidadNoSeSondea();
    void dosPedidosUnaSonda();
    void rechazos_data();
    void rechazos();
    void sinFichaParaElQueFalla();
    void vigenciaDeLaPrueba();
    void pasadaNuevaInvalidaLaPrueba();
    void forzadaSiempreMide();
    void puedeLlevarFichaAComprueba();
    void mantenerComprobada();
    void sinRespuestaNoCambiaNada();
};
