/*
 * Declares a Qt Test class: the framework runs the private slots in declaration order, with init
 * and cleanup around each test, and a slot ending in _data supplies the rows for its namesake.
 */
#pragma once

#include <QTemporaryDir>
#include <memory>

#include "docs_ondrel/servicios/preferencias.h"

class PruebaPreferencias : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void porDefecto();
    void valoresGuardados_data();
    void valoresGuardados();
    void cambiosPersisten();
    void ordenarPor();
    void ordenadas_data();
    void ordenadas();
    void mayusculasEmpatan();
    void ordenadasGrandes_data();
    void ordenadasGrandes();
    void recientesSinRepetir();
    void recientesHasta40();
    void recientesPorCuenta();
    void cambiarRecientes();
    void recientesSiguenASuCarpeta_data();
    void recientesSiguenASuCarpeta();
    void recientesDanados();
    void recientesDanadosNoFrenanCambios();

private:
    std::unique_ptr<Preferencias> abrir();

    /* Declared before m_prefs, so the folder is destroyed after it. */
    QTemporaryDir m_carpeta;
    std::unique_ptr<Preferencias> m_prefs;
};
