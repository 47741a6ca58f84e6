#pragma once

#include "trebo_llave_web_export.h"
#include "al_frente/al_frente.h"
#include "entrada/llave/ventana_web.h"

#include <memory>

// The web sign-in window on Qt WebEngine: a window of its own with a private browsing profile,
// which stops at the first request for the callback scheme and closes. Then the app's window
// comes back to the front: the ceremony may have passed through the system's own passkey dialogs.
class TREBO_LLAVE_WEB_EXPORT VentanaWebEngine : public VentanaWeb {
public:
    explicit VentanaWebEngine(std::shared_ptr<AlFrente> alFrente = AlFrente::deEsteSistema());

    // Registers the callback scheme and starts WebEngine. Both must happen before the
    // application object exists, so the host calls this first thing.
    static void prepararAntesDeLaAplicacion(const QString &esquema);

    QCoro::Task<Resultado> abrir(QUrl pagina, QString esquema) override;

private:
    std::shared_ptr<AlFrente> m_alFrente;
};
