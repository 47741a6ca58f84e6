/*
 * Gives a test two kinds of stream for a docs-cli run. FlujosDePrueba backs input, output and
 * errors with files in a temporary folder and reads the texts back by path. Pty opens a
 * pseudo-terminal, with one thread draining what is written and, on request, another typing; a
 * mutex guards the collected text and an atomic flag ends both threads.
 */
#include "flujos_de_prueba.h"

#include <QFile>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

int abrir(const QString &ruta, int banderas)
{
    return ::open(QFile::encodeName(ruta).constData(), banderas | O_CLOEXEC, 0600);
}

QString leerTodo(const QString &ruta)
{
    QFile archivo(ruta);
    archivo.open(QIODevice::ReadOnly);
    return QString::fromUtf8(archivo.readAll());
}

} // namespace

FlujosDePrueba::FlujosDePrueba(const QByteArray &entrada)
{
    QFile archivo(m_carpeta.filePath(QStringLiteral("entrada")));
    archivo.open(QIODevice::WriteOnly);
    archivo.write(entrada);
    archivo.close();
    // Opened only after the writing side is closed, so the bytes have left its buffer and reading
    // starts at the first one.
    m_entrada = abrir(m_carpeta.filePath(QStringLiteral("entrada")), O_RDONLY);
    m_salida = abrir(m_carpeta.filePath(QStringLiteral("salida")), O_WRONLY | O_CREAT | O_TRUNC);
    m_errores = abrir(m_carpeta.filePath(QStringLiteral("errores")), O_WRONLY | O_CREAT | O_TRUNC);
}

FlujosDePrueba::~FlujosDePrueba()
{
    for (int descriptor : {m_entrada, m_salida, m_errores})
        if (descriptor >= 0)
            ::close(descriptor);
}

QString FlujosDePrueba::textoDeSalida() const
{
    return leerTodo(m_carpeta.filePath(QStringLiteral("salida")));
}

QString FlujosDePrueba::textoDeErrores() const
{
    return leerTodo(m_carpeta.filePath(QStringLiteral("errores")));
}

Pty::Pty()
{
    winsize tamano{};
    tamano.ws_col = 100;
    tamano.ws_row = 30;
    ::openpty(&m_maestro, &m_terminal, nullptr, nullptr, &tamano);
    m_lector = std::thread([this] {
        char trozo[4096];
        while (m_seguir) {
            pollfd espera{m_maestro, POLLIN, 0};
            // The 20 ms limit lets the loop look at m_seguir again when nothing is written; a
            // blocking read could keep the destructor waiting on join.
            if (::poll(&espera, 1, 20) <= 0 || !(espera.revents & POLLIN))
                continue;
            const ssize_t leido = ::read(m_maestro, trozo, sizeof trozo);
            if (leido <= 0)
                continue;
            std::lock_guard guarda(m_cerrojo);
            m_escrito.append(trozo, leido);
        }
    });
}

Pty::~Pty()
{
    // Both threads use the descriptors, so they are told to stop and joined before these are
    // closed.
    m_seguir = false;
    if (m_teclista.joinable())
        m_teclista.join();
    m_lector.join();
    ::close(m_terminal);
    ::close(m_maestro);
}

QByteArray Pty::escrito() const
{
    std::lock_guard guarda(m_cerrojo);
    return m_escrito;
}

bool Pty::conEco() const
{
    termios modo{};
    ::tcgetattr(m_terminal, &modo);
    return modo.c_lflag & ECHO;
}

void Pty::teclearSinEcoTras(const QByteArray &aparece, const QByteArray &linea)
{
    // Call this at most once per Pty: assigning to a std::thread that is still joinable terminates
    // the program.
    m_teclista = std::thread([this, aparece, linea] {
        const auto tope = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (m_seguir && std::chrono::steady_clock::now() < tope) {
            // The text alone is not enough: typed while echo is still on, the line would show up
            // in the collected output.
            if (escrito().contains(aparece) && !conEco()) {
                [[maybe_unused]] const auto escrito = ::write(m_maestro, linea.constData(), size_t(linea.size()));
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
}
