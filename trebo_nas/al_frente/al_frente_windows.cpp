#include "al_frente/al_frente_windows.h"

#include <QWindow>

#include <windows.h>

QByteArray AlFrenteWindows::ceder(qint64 proceso)
{
    ::AllowSetForegroundWindow(static_cast<DWORD>(proceso));
    return {};
}

void AlFrenteWindows::traer(QWindow *ventana, const QByteArray &permiso)
{
    Q_UNUSED(permiso)
    if (!ventana)
        return;
    if (!ventana->isVisible())
        ventana->show();
    const HWND hwnd = reinterpret_cast<HWND>(ventana->winId());
    if (::IsIconic(hwnd))
        ::ShowWindow(hwnd, SW_RESTORE);
    // Without the right this only flashes the taskbar button, which is what Windows wants then.
    // Forcing it (attaching to the foreground thread's input) would take the keyboard from the
    // program the person is typing in.
    ::SetForegroundWindow(hwnd);
    ventana->raise();
    ventana->requestActivate();
}
