#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <mutex>
#include <thread>

// The three standard streams of a docs-cli run inside a test: files that the test fills and
// reads back. The input may come from a file or from the terminal of a Pty.
class FlujosDePrueba
{
public:
    explicit FlujosDePrueba(const QByteArray &entrada = {});
    ~FlujosDePrueba();
    FlujosDePrueba(const FlujosDePrueba &) = delete;
    FlujosDePrueba &operator=(const FlujosDePrueba &) = delete;

    int entrada() const { return m_entrada; }
    int salida() const { return m_salida; }
    int errores() const { return m_errores; }
    QString textoDeSalida() const;
    QString textoDeErrores() const;

private:
    QTemporaryDir m_carpeta;
    int m_entrada = -1, m_salida = -1, m_errores = -1;
};

// A pseudo-terminal: docs-cli gets its terminal side, the test reads everything written to it
// (drained on a thread, so a long run never fills it) and can type on it.
class Pty
{
public:
    Pty();
    ~Pty();
    Pty(const Pty &) = delete;
    Pty &operator=(const Pty &) = delete;

    // The terminal side docs-cli reads and writes.
    int terminal() const { return m_terminal; }
    // Everything written to the terminal so far.
    QByteArray escrito() const;
    // Whether the terminal echoes what is typed.
    bool conEco() const;
    // On another thread: once `aparece` was written to the terminal and echo is off, types `linea`.
    void teclearSinEcoTras(const QByteArray &aparece, const QByteArray &linea);

private:
    int m_maestro = -1, m_terminal = -1;
    mutable std::mutex m_cerrojo;
    QByteArray m_escrito;
    std::atomic_bool m_seguir = true;
    std::thread m_lector;
    std::thread m_teclista;
};
