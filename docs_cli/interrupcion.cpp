#include "interrupcion.h"

#include <QSocketNotifier>

#ifdef Q_OS_WIN
#include <atomic>
#include <windows.h>
#else
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_WIN
Interrupcion *instancia = nullptr;
std::atomic_bool primera{true};

// Runs on a thread of the console: the news goes to the event loop by a queued call.
BOOL WINAPI alInterrumpir(DWORD tipo)
{
    if (tipo != CTRL_C_EVENT && tipo != CTRL_BREAK_EVENT)
        return FALSE;
    if (!primera.exchange(false) || !instancia)
        return FALSE; // the default handling ends the process
    QMetaObject::invokeMethod(instancia, "avisar", Qt::QueuedConnection);
    return TRUE;
}
#else
// The signal handler may only write to a pipe; the event loop reads the other end.
int tuberia[2] = {-1, -1};
struct sigaction anteriorInt{}, anteriorTerm{}, anteriorHup{};

void alInterrumpir(int senal)
{
    ::signal(senal, SIG_DFL); // a second one ends the process at once
    const char aviso = 1;
    [[maybe_unused]] const auto escrito = ::write(tuberia[1], &aviso, 1);
}
#endif

} // namespace

Interrupcion::Interrupcion()
{
#ifdef Q_OS_WIN
    instancia = this;
    primera = true;
    ::SetConsoleCtrlHandler(alInterrumpir, TRUE);
#else
    if (::pipe2(tuberia, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notificador = std::make_unique<QSocketNotifier>(tuberia[0], QSocketNotifier::Read);
    connect(m_notificador.get(), &QSocketNotifier::activated, this, [this] {
        char leido[16];
        while (::read(tuberia[0], leido, sizeof leido) > 0) {
        }
        avisar();
    });
    struct sigaction accion{};
    accion.sa_handler = alInterrumpir;
    sigemptyset(&accion.sa_mask);
    accion.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &accion, &anteriorInt);
    ::sigaction(SIGTERM, &accion, &anteriorTerm);
    // Closing the terminal is a request to end as well.
    ::sigaction(SIGHUP, &accion, &anteriorHup);
#endif
}

Interrupcion::~Interrupcion()
{
#ifdef Q_OS_WIN
    ::SetConsoleCtrlHandler(alInterrumpir, FALSE);
    instancia = nullptr;
#else
    if (tuberia[0] < 0)
        return;
    ::sigaction(SIGINT, &anteriorInt, nullptr);
    ::sigaction(SIGTERM, &anteriorTerm, nullptr);
    ::sigaction(SIGHUP, &anteriorHup, nullptr);
    m_notificador.reset();
    ::close(tuberia[0]);
    ::close(tuberia[1]);
    tuberia[0] = tuberia[1] = -1;
#endif
}

void Interrupcion::avisar()
{
    if (m_llego)
        return;
    m_llego = true;
    Q_EMIT llegada();
}
