#include "vigia_de_tema.h"

#include "anfitrion_windows.h"

VigiaDeTema::VigiaDeTema(QWindow *ventana)
    : m_ventana(ventana)
{
    anfitrion::aplicarBarraDeTitulo(reinterpret_cast<HWND>(ventana->winId()));
}

bool VigiaDeTema::nativeEventFilter(const QByteArray &tipo, void *mensaje, qintptr *)
{
    // Once closed the window has no native window, and winId() would make a new one for every
    // message: the closed window would come back hidden and keep the program from ending.
    if (tipo != "windows_generic_MSG" || !m_ventana || !m_ventana->handle())
        return false;
    const auto *msg = static_cast<const MSG *>(mensaje);
    const auto propia = reinterpret_cast<HWND>(m_ventana->winId());
    if (msg->hwnd == propia && anfitrion::cambioDeTema(msg->message, msg->lParam))
        anfitrion::aplicarBarraDeTitulo(propia);
    return false; // Qt handles the message as usual
}
