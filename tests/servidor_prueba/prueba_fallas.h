#pragma once

#include <QObject>

// Faults on demand, the one-time key, counters, and bad input that must never bring the server
// down.
class PruebaFallas : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void demora();
    void colgar();
    void pararConUnPedidoColgado();
    void forzarEstado();
    void vencerAccesos();
    void revocarSesiones();
    void contadoresYEncabezados();
    void unaVez();
    void unaVezNoRecuerdaUn401();
    void fallasPorHttp();
    void entradaMala_data();
    void entradaMala();
};
