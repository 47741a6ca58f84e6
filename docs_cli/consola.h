#pragma once

#include <string>

// What the command line needs from the operating system's console, on POSIX and on Windows:
// whether a standard stream is a terminal, how wide it is, and typing without echo.
namespace consola {

// Descriptors of the three standard streams, as both platforms number them.
inline constexpr int entrada = 0;
inline constexpr int salida = 1;
inline constexpr int errores = 2;

bool esTerminal(int descriptor);
// Columns of the terminal behind the descriptor; 0 when it is not a terminal or does not say.
int columnas(int descriptor);
// Writes all the bytes (retrying short writes); false when the stream is closed or fails.
bool escribir(int descriptor, const char *datos, long long largo);
// Reads one line as UTF-8, without its line end; false when the input ended before any byte.
// Reads byte by byte, so nothing after the line is taken from the stream.
bool leerLinea(int descriptor, std::string &linea);
// Makes the console speak UTF-8 both ways (Windows); nothing to do on POSIX terminals.
void prepararConsola();

// While it lives, what is typed on the terminal behind the descriptor is not echoed; the previous
// mode comes back when it goes, also when the process is interrupted meanwhile (Ctrl+C).
class SinEco
{
public:
    explicit SinEco(int descriptor);
    ~SinEco();
    SinEco(const SinEco &) = delete;
    SinEco &operator=(const SinEco &) = delete;

    // False when echo could not be turned off (not a terminal): the caller must not read a secret.
    bool activo() const { return m_activo; }

private:
    int m_descriptor;
    bool m_activo = false;
};

} // namespace consola
