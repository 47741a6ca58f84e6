#pragma once

#include <QObject>

#include <memory>

class Banco;

// Reading documents: places, listings, text preview, files with ranges, thumbnails.
class PruebaDocs : public QObject
{
    Q_OBJECT
public:
    PruebaDocs();
    ~PruebaDocs() override;

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void lugares_data();
    void lugares();
    void carpeta();
    void carpetaEnOrdenYBienEscrita();
    void vista_data();
    void vista();
    void archivo();
    void miniatura_data();
    void miniatura();
    void errores_data();
    void errores();
    void enlacesQueSalen();

private:
    std::unique_ptr<Banco> m_banco; // shared by the tests that only read
};
