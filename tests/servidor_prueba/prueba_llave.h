#pragma once

#include <QObject>

// The passkey page and the code exchange with its RFC 7636 (S256) check.
class PruebaLlave : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pagina();
    void canje_data();
    void canje();
    void codigoDeUnSoloUso();
    void llaveNueva();
};
