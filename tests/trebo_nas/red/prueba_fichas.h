#pragma once

#include <QObject>

// The session tokens: when they are renewed, the one shared renewal, a refused renewal, the session
// answer and signing out.
class PruebaFichas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void asegurarAcceso_data();
    void asegurarAcceso();
    void dosRenovacionesALaVez();
    void cuatroCientosUnoRenuevaYRepite();
    void renovacionRechazada();
    void renovacionFallidaConservaFichas();
    void guardarSesion();
    void sesionMalFormada();
    void salir();
    void salirSinFichas();
    void salirDuranteLaRenovacion();
};
