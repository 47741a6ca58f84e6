#pragma once

#include <QObject>

// Reading documents: places, listings, text preview, files with ranges, thumbnails.
class PruebaDocs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lugares_data();
    void lugares();
    void carpeta();
    void vista_data();
    void vista();
    void archivo();
    void miniatura_data();
    void miniatura();
    void errores_data();
    void errores();
    void enlacesQueSalen();
};
