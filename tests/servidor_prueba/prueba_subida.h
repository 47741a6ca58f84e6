#pragma once

#include <QObject>

// Resumable uploads: chunks, the 409 of a mismatched offset, restart, one-time keys.
class PruebaSubida : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void veinteMegasEnTresTramos();
    void desfasado();
    void siguePuesDeReiniciar();
    void archivoVacio();
    void nombreOcupado();
    void tramoRepetidoConLaMismaLlave();
    void errores_data();
    void errores();
};
