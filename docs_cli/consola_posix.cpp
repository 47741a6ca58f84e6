/*
 * Implements the console calls on POSIX descriptors: reads and writes that resume after a signal,
 * terminal queries, and a prompt without echo. SinEco copies the terminal's mode into a file-wide
 * slot and installs handlers for SIGINT, SIGTERM and SIGHUP before it turns echo off. From then on
 * either its destructor or the handler puts the mode back, whichever clears the shared flag first.
 */
#include "consola.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace consola {

namespace {

// The mode to put back when a signal ends the process while echo is off. Only one SinEco is alive
// at a time (one password prompt), so a single slot is enough.
struct ModoGuardado
{
    int descriptor = -1;
    termios modo{};
};
ModoGuardado guardado;
std::atomic_bool hayGuardado = false;
struct sigaction anteriorInt{}, anteriorTerm{}, anteriorHup{};

// The signal is blocked while its own handler runs, so the raised one is delivered on return and,
// with the default action back, ends the process as killed by that signal.
void restaurarYSalir(int senal)
{
    if (hayGuardado.exchange(false))
        ::tcsetattr(guardado.descriptor, TCSAFLUSH, &guardado.modo);
    // The newline the user never saw, then the default end of the signal.
    static const char nuevaLinea = '\n';
    [[maybe_unused]] auto escrito = ::write(errores, &nuevaLinea, 1);
    ::signal(senal, SIG_DFL);
    ::raise(senal);
}

} // namespace

bool esTerminal(int descriptor)
{
    return ::isatty(descriptor) == 1;
}

int columnas(int descriptor)
{
    winsize tamano{};
    if (!esTerminal(descriptor) || ::ioctl(descriptor, TIOCGWINSZ, &tamano) != 0)
        return 0;
    return tamano.ws_col;
}

bool escribir(int descriptor, const char *datos, long long largo)
{
    while (largo > 0) {
        const ssize_t hecho = ::write(descriptor, datos, size_t(largo));
        if (hecho < 0 && errno == EINTR)
            continue;
        if (hecho <= 0)
            return false;
        datos += hecho;
        largo -= hecho;
    }
    return true;
}

bool leerLinea(int descriptor, std::string &linea)
{
    linea.clear();
    bool algo = false;
    for (;;) {
        char byte = 0;
        const ssize_t leido = ::read(descriptor, &byte, 1);
        if (leido < 0 && errno == EINTR)
            continue;
        // End of input and a read error are treated alike: bytes already read form a last line
        // without its newline, and only an input with none gives false. A blank line counts as
        // read.
        if (leido != 1) {
            if (!algo)
                return false;
            break;
        }
        algo = true;
        if (byte == '\n')
            break;
        linea += byte;
    }
    if (!linea.empty() && linea.back() == '\r')
        linea.pop_back();
    return true;
}

void prepararConsola() {}

SinEco::SinEco(int descriptor)
    : m_descriptor(descriptor)
{
    termios modo{};
    if (!esTerminal(descriptor) || ::tcgetattr(descriptor, &modo) != 0)
        return;
    guardado = {descriptor, modo};
    hayGuardado = true;

    struct sigaction accion{};
    accion.sa_handler = restaurarYSalir;
    sigemptyset(&accion.sa_mask);
    ::sigaction(SIGINT, &accion, &anteriorInt);
    ::sigaction(SIGTERM, &accion, &anteriorTerm);
    ::sigaction(SIGHUP, &accion, &anteriorHup);

    modo.c_lflag &= ~tcflag_t(ECHO);
    modo.c_lflag |= ECHONL; // Enter still moves to the next line
    // TCSAFLUSH also discards input typed but not yet read, so keys pressed before the prompt do
    // not become part of the secret.
    m_activo = ::tcsetattr(descriptor, TCSAFLUSH, &modo) == 0;
    if (!m_activo) {
        hayGuardado = false;
        ::sigaction(SIGINT, &anteriorInt, nullptr);
        ::sigaction(SIGTERM, &anteriorTerm, nullptr);
        ::sigaction(SIGHUP, &anteriorHup, nullptr);
    }
}

SinEco::~SinEco()
{
    if (!m_activo)
        return;
    if (hayGuardado.exchange(false))
        ::tcsetattr(m_descriptor, TCSAFLUSH, &guardado.modo);
    ::sigaction(SIGINT, &anteriorInt, nullptr);
    ::sigaction(SIGTERM, &anteriorTerm, nullptr);
    ::sigaction(SIGHUP, &anteriorHup, nullptr);
}

} // namespace consola
