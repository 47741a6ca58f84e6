#pragma once

#include "hogar_de_prueba.h"

#include <QObject>
#include <memory>

// The settings' models against the real test server, signed in as the demo administrator (or
// another demo person): people, household folders, the chooser, the NAS space, changes shown at
// once and put back when the server refuses.
class PruebaAjustesEnServidor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void listaDePersonas();
    void agregarPersonaYDarleCarpetas();
    void agregarPersonaRechazada();
    void marcaVuelveSiElServidorSeNiega();
    void ultimoAdministrador();
    void eliminarPersona();
    void borrarDuranteOtroCambioPideEsperar();
    void todaLaCasaGuardaLasPersonas();
    void guardadoVuelveSiElServidorSeNiega();
    void renombrarYQuitar();
    void elector();
    void espacioPropio();
    void conectarEspacio();
    void hojaCerradaDuranteElPedido();
    void espacioSinServidor();

private:
    std::unique_ptr<HogarDePrueba> h;
};
