#pragma once

#include "al_frente/al_frente.h"

#include <QList>
#include <QPointer>
#include <QWindow>

#include <atomic>

// Records what is asked of the platform instead of moving windows. `ceder` may run on another
// thread (a later copy of the program in the same test process).
class AlFrenteFalso : public AlFrente
{
public:
    struct Traida
    {
        QPointer<QWindow> ventana;
        QByteArray permiso;
    };

    explicit AlFrenteFalso(QByteArray permiso = {})
        : m_permiso(std::move(permiso))
    {
    }

    QByteArray ceder(qint64 proceso) override
    {
        cedidoA = proceso;
        return m_permiso;
    }

    void traer(QWindow *ventana, const QByteArray &permiso) override { traidas.append({ventana, permiso}); }

    std::atomic<qint64> cedidoA{0};
    QList<Traida> traidas;

private:
    const QByteArray m_permiso;
};
