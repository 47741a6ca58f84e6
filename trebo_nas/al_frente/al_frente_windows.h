#pragma once

#include "trebo_al_frente_export.h"
#include "al_frente/al_frente.h"

// Windows lets a program take the foreground when it is the foreground program, or when the
// foreground program allowed it (AllowSetForegroundWindow). The program the person just started
// is the foreground one, so it allows the running one before asking it to come forward.
class TREBO_AL_FRENTE_EXPORT AlFrenteWindows : public AlFrente
{
public:
    QByteArray ceder(qint64 proceso) override;
    void traer(QWindow *ventana, const QByteArray &permiso = {}) override;
};
