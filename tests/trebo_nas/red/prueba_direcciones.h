/*
 * Declares the slots that Qt Test finds through the meta-object and runs in this order, pairing
 * each `_data` slot with the one it supplies with rows.
 */
#pragma once

#include <QObject>

// The pure address functions and the interface filter.
class PruebaDirecciones : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void interpretar_data();
    void interpretar();
    void textoYComparacion();
    void modo_data();
    void modo();
    void candado();
    void delNas_data();
    void delNas();
    void redParecida_data();
    void redParecida();
    void candidatos();
    void rangoYPar();
    void interfazDeTunel_data();
    void interfazDeTunel();
    void filtroDeInterfaces();
};
