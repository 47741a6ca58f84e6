#pragma once

#include <QObject>

// Changing documents and undoing: delete, move and copy, rename, new folder.
class PruebaCambios : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void eliminarYDeshacer();
    void deshacerConAlgoEnElCamino();
    void deshacerAjenoODesconocido_data();
    void deshacerAjenoODesconocido();
    void mover_data();
    void mover();
    void deshacerMoverYCopiar();
    void renombrar_data();
    void renombrar();
    void carpetaNueva_data();
    void carpetaNueva();
    void sinEspacio();
    void deshacerTrasReinicio();
};
