/*
 * Holds its tests as private slots, which Qt Test finds through the meta-object and runs in the
 * order they are declared here. A slot whose name ends in _data runs before its namesake and fills
 * a table, and the namesake is then called once per row.
 */
#pragma once

#include <QObject>

// The command line without a NAS: parsing, help and usage errors, the terminal (password without
// echo, progress only where a person watches), the output and the pieces of the listings.
class PruebaTerminal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test knows this name and calls it after every test function and after every row, also
    // when the test failed, so what it does has to suit them all.
    void cleanup();

    // The pairing is by name alone: renaming a test without its _data twin leaves it with no rows.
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
    void barraNuncaPasaDeCien();
    void barraMuestraElNombreSinSecuencias();

    void tablaAlineaColumnas();
    void nombresDelNasQuedanEnSuCarpeta_data();
    void nombresDelNasQuedanEnSuCarpeta();
    void nombresLargosConservanLaExtension_data();
    void nombresLargosConservanLaExtension();
    void dosEntradasNuncaCompartenArchivo();
    void textoVisibleEscapaLosControles_data();
    void textoVisibleEscapaLosControles();
    void tablaYLineasNoDejanPasarSecuencias();
    void esperarUnaSenalNoDejaMemoria();
    void laRedSeVaConRespuestasSinBorrar();
    void losServiciosCallanSusDetalles();
    void rutasComoSeEscriben_data();
    void rutasComoSeEscriben();
    void unSoloDocumentoJson();

    void elEjecutableSaleConSuCodigo_data();
    void elEjecutableSaleConSuCodigo();
    void laVersionSaleAntesQueNada_data();
    void laVersionSaleAntesQueNada();
    void listadoEnJson_data();
    void listadoEnJson();
};
