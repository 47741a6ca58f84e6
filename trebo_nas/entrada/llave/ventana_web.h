#pragma once

#include "trebo_llave_export.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

// The web sign-in window: opens a page and hands back the first navigation to an address of a
// given scheme. The passkey ceremony runs inside it; the app only sees where the page ends.
class TREBO_LLAVE_EXPORT VentanaWeb {
public:
    enum class Fin {
        llego,     // the page navigated to an address of the scheme: `direccion`
        cancelada, // the person closed the window
        fallo,     // the window could not do its work (no embedded browser, the page did not load)
    };
    struct TREBO_LLAVE_EXPORT Resultado {
        Fin fin = Fin::fallo;
        QUrl direccion;
    };

    virtual ~VentanaWeb() = default;

    virtual QCoro::Task<Resultado> abrir(QUrl pagina, QString esquema) = 0;
};
