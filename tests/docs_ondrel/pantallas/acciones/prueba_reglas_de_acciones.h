/*
 * Declares the checks of the name, destination and menu rules; Qt Test feeds a slot from its
 * namesake ending in _data.
 */
#pragma once

#include <QObject>

class PruebaReglasDeAcciones : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void nombre_data();
    void nombre();
    void seleccion_data();
    void seleccion();
    void destinoConfirmable_data();
    void destinoConfirmable();
    void carpetaDeshabilitada_data();
    void carpetaDeshabilitada();
    void opciones_data();
    void opciones();
    void tituloDeEliminar();
    void entradasDeQml();
};
