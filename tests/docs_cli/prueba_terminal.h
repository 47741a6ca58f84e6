#pragma once

#include <QObject>

// The command line without a NAS: parsing, help and usage errors, the terminal (password without
// echo, progress only where a person watches), the output and the pieces of the listings.
class PruebaTerminal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void leeLasOpcionesEnCualquierLugar_data();
    void leeLasOpcionesEnCualquierLugar();
    void rechazaUnaOpcionDesconocida();
    void cuentaLosArgumentos_data();
    void cuentaLosArgumentos();
    void ayudaDeCadaOrden();
    void usoEquivocadoSaleConDos_data();
    void usoEquivocadoSaleConDos();
    void usoEquivocadoEnJson();
    void hablaElIdiomaDeLaPersona();

    void claveDeLaEntradaQueNoEsTerminal();
    void claveEnLaTerminalSinEco();

    void barraConRitmoYTiempoRestante();
    void barraCabeEnLaTerminal_data();
    void barraCabeEnLaTerminal();
    void avanceSoloEnUnaTerminal();
    void avanceDibujaDiezVecesPorSegundo();

    void tablaAlineaColumnas();
    void nombresDelNasQuedanEnSuCarpeta_data();
    void nombresDelNasQuedanEnSuCarpeta();
    void rutasComoSeEscriben_data();
    void rutasComoSeEscriben();
    void unSoloDocumentoJson();

    void elEjecutableSaleConSuCodigo_data();
    void elEjecutableSaleConSuCodigo();
};
