/*
 * Declares a QObject whose private slots Qt Test runs in declaration order; a slot ending in _data
 * supplies the rows for the slot named the same without the suffix.
 */
#pragma once

#include <QObject>

// Health, welcome and the session endpoints.
class PruebaSesion : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bienvenida();
    void primeraCuenta_data();
    void primeraCuenta();
    void entrar_data();
    void entrar();
    void demasiadosIntentos();
    void renovacionQueRota();
    void salir();
    void yoYDirecciones();
    void salud();
    void llegadaPorDireccion_data();
    void llegadaPorDireccion();
    void clavesGuardadasSinTexto();
    void reinicioConservaEstado();
    void arranqueQueNoPuede();
    void conTls();
};
