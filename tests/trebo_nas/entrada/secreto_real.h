#pragma once

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QString>

// Whether a Secret Service answers on the session bus, so the real storage can be tested.
inline bool secretoRealDisponible()
{
    const auto bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface()
        && bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")).value();
}

// Tests keep their keys under their own service name, away from a real "Docs" on a desktop.
inline QString servicioDePrueba()
{
    return QStringLiteral("Docs pruebas");
}
