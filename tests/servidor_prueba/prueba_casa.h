#pragma once

#include <QObject>

// The household: people, household folders, the NAS browser, one's own NAS space.
class PruebaCasa : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void personas_data();
    void personas();
    void personaNuevaEntra();
    void eliminarPersonaCierraSuSesion();
    void carpetasDePersona();
    void agregarCarpeta_data();
    void agregarCarpeta();
    void cambiarYQuitarCarpeta();
    void explorar_data();
    void explorar();
    void conectarEspacio_data();
    void conectarEspacio();
    void demasiadasClavesDelNas();
    void desconectar();
};
