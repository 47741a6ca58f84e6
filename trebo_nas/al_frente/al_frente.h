#pragma once

#include "trebo_al_frente_export.h"

#include <QByteArray>

#include <memory>

class QWindow;

// Brings a window of the app to the front: shown, restored when minimised, raised and active.
// Desktops refuse the foreground to a program the person is not using, so a program that asks
// another one to come forward first lends it its own right (`ceder`) and hands over what that
// gives; the other one passes it to `traer`.
class TREBO_AL_FRENTE_EXPORT AlFrente
{
public:
    virtual ~AlFrente() = default;

    // In the program that asks the running one (process `proceso`) to come forward, while it still
    // may take the foreground itself. Gives what the running one needs to use that right, or
    // nothing when the system needs nothing handed over.
    virtual QByteArray ceder(qint64 proceso) = 0;

    // `permiso` is what `ceder` gave in the asking program; empty when the app asks for itself.
    virtual void traer(QWindow *ventana, const QByteArray &permiso = {}) = 0;

    // The implementation for the running system.
    static std::shared_ptr<AlFrente> deEsteSistema();
};
