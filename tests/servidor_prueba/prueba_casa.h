#pragma once

#include <QObject>

#include <memory>

class Banco;

// The household: people, household folders, the NAS browser, one's own NAS space.
class PruebaCasa : public QObject
{
    Q_OBJECT
public:
    PruebaCasa();
    ~PruebaCasa() override;

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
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

private:
    std::unique_ptr<Banco> m_banco; // shared by the tests that only read
};
