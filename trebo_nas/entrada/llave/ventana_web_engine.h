#pragma once

#include "trebo_llave_web_export.h"
#include "entrada/llave/ventana_web.h"

// The web sign-in window on Qt WebEngine: a window of its own with a private browsing profile,
// which stops at the first request for the callback scheme and closes.
class TREBO_LLAVE_WEB_EXPORT VentanaWebEngine : public VentanaWeb {
public:
    // Registers the callback scheme and starts WebEngine. Both must happen before the
    // application object exists, so the host calls this first thing.
    static void prepararAntesDeLaAplicacion(const QString &esquema);

    QCoro::Task<Resultado> abrir(QUrl pagina, QString esquema) override;
};
