#pragma once

#include "dock_ondrel_export.h"

#include <QAbstractAnimation>

// A frame ticker on Qt's animation clock (the one the window's frames drive): it reports the
// seconds since the previous frame, 1/60 s for the first frame after each start, and runs only
// between `encender` and `apagar`.
class DOCK_ONDREL_EXPORT RelojDeFotogramas : public QAbstractAnimation
{
    Q_OBJECT

public:
    explicit RelojDeFotogramas(QObject *padre = nullptr);

    int duration() const override { return -1; }
    // Starts ticking when stopped; a running ticker carries on.
    void encender();
    void apagar() { stop(); }
    bool encendido() const { return state() == Running; }

Q_SIGNALS:
    void fotograma(double segundos);

protected:
    void updateCurrentTime(int ms) override;

private:
    bool m_primero = true;
    bool m_arrancando = false;
    int m_anterior = 0;
};
