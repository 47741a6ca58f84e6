/*
 * Declares a data-driven Qt Test class: for each test slot, QTest first runs the slot with the
 * same name plus _data to fill the rows, then calls the test once per row, so both names must
 * match.
 */
#pragma once

#include <QObject>

class PruebaRegistros : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entradaDesde_data();
    void entradaDesde();
    void nombres_data();
    void nombres();
    void clase_data();
    void clase();
    void entradaIdaYVuelta_data();
    void entradaIdaYVuelta();
    void contenido_data();
    void contenido();
    void lugar_data();
    void lugar();
    void hecho_data();
    void hecho();
    void carpetaDeLaCasa_data();
    void carpetaDeLaCasa();
    void carpetaDelNas_data();
    void carpetaDelNas();
    void revisar_data();
    void revisar();
    void cuerpo_data();
    void cuerpo();
    void lectorDeCarpeta_data();
    void lectorDeCarpeta();
    void fechas_data();
    void fechas();
};
