/*
 * Carries a desktop activation token from one process to another. ceder takes it out of the asking
 * program's environment and returns it; traer, in the running program, puts it into its own
 * environment before requesting activation. Both ends apply the same check.
 */
#include "al_frente/al_frente_qt.h"

#include <QGuiApplication>
#include <QWindow>

namespace {

bool tokenValido(const QByteArray &token)
{
    if (token.isEmpty() || token.size() > AlFrenteQt::largoMaximo)
        return false;
    // Only printable ASCII without spaces passes; a byte above 127 fails whether char is signed or
    // unsigned.
    for (const char c : token)
        if (c <= ' ' || c > '~')
            return false;
    return true;
}

} // namespace

QByteArray AlFrenteQt::ceder(qint64 proceso)
{
    Q_UNUSED(proceso)
    // The token belongs to this launch only: it goes to the running program and nowhere else.
    const QByteArray wayland = qgetenv("XDG_ACTIVATION_TOKEN");
    const QByteArray arranque = qgetenv("DESKTOP_STARTUP_ID");
    qunsetenv("XDG_ACTIVATION_TOKEN");
    qunsetenv("DESKTOP_STARTUP_ID");
    if (tokenValido(wayland))
        return wayland;
    return tokenValido(arranque) ? arranque : QByteArray();
}

void AlFrenteQt::traer(QWindow *ventana, const QByteArray &permiso)
{
    if (!ventana)
        return;
    // Must come before requestActivate, which is when the variable is used.
    if (tokenValido(permiso) && QGuiApplication::platformName() == QLatin1String("wayland"))
        qputenv("XDG_ACTIVATION_TOKEN", permiso);
    if (ventana->windowStates() & Qt::WindowMinimized)
        ventana->setWindowStates(ventana->windowStates() & ~Qt::WindowMinimized);
    if (!ventana->isVisible())
        ventana->show();
    ventana->raise();
    ventana->requestActivate();
}
