/*
 * Declares the Qt Test slots for DireccionSola; init and cleanup run around every test row to
 * shorten and restore a shared time limit.
 */
#pragma once

#include <QObject>

class PruebaDireccionSola : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void leerGuardadas_data();
    void leerGuardadas();
    void primerUsoSinNadaGuardado();
    void guardadasDeOtraDireccionSeIgnoran();
    void ultimaEnCasaEsperaLaPrimeraPasada();
    void ultimaAfueraNoEspera();
    void preferenciaAfueraSinMedir();
    void anunciadasHastaLograrlo();
    void eventosEligenDeNuevo();
};
