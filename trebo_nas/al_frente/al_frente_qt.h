#pragma once

#include "trebo_al_frente_export.h"
#include "al_frente/al_frente.h"

// Linux and other desktops through Qt. On Wayland the compositor lets a window take the focus
// only with an activation token: the one the launcher gave the program that asks (in
// XDG_ACTIVATION_TOKEN, or DESKTOP_STARTUP_ID from older launchers) is handed over, and Qt's
// Wayland client uses XDG_ACTIVATION_TOKEN when the window asks to be activated. On X11 Qt asks
// the window manager to activate the window.
class TREBO_AL_FRENTE_EXPORT AlFrenteQt : public AlFrente
{
public:
    QByteArray ceder(qint64 proceso) override;
    void traer(QWindow *ventana, const QByteArray &permiso = {}) override;

    // The longest token passed on; launchers make them far shorter.
    static constexpr qsizetype largoMaximo = 1024;
};
