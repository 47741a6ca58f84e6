/*
 * Ties three stream descriptors to the console functions. Which of them are terminals is asked
 * once, at construction, and the stored answer later decides how a secret is read. Text is
 * converted to UTF-8 before it is written, while bytes go out unchanged.
 */
#include "terminal.h"

#include <string>

Terminal::Terminal(int entrada, int salida, int errores)
    : m_entrada(entrada)
    , m_salida(salida)
    , m_errores(errores)
    , m_entradaEsTerminal(consola::esTerminal(entrada))
    , m_salidaEsTerminal(consola::esTerminal(salida))
    , m_erroresEsTerminal(consola::esTerminal(errores))
{
}

int Terminal::columnas() const
{
    // Zero or a negative width counts as unknown.
    const int columnas = consola::columnas(m_errores);
    return columnas > 0 ? columnas : 80;
}

void Terminal::escribir(const QString &texto)
{
    const QByteArray bytes = texto.toUtf8();
    consola::escribir(m_salida, bytes.constData(), bytes.size());
}

void Terminal::escribirBytes(QByteArrayView bytes)
{
    consola::escribir(m_salida, bytes.data(), bytes.size());
}

void Terminal::escribirError(const QString &texto)
{
    const QByteArray bytes = texto.toUtf8();
    consola::escribir(m_errores, bytes.constData(), bytes.size());
}

std::optional<QString> Terminal::leerClave(const QString &pregunta)
{
    std::string linea;
    bool leida = false;
    if (m_entradaEsTerminal) {
        escribirError(pregunta);
        // The guard is scoped to this block so that it covers the read. When it is not active,
        // nothing is read from the terminal.
        consola::SinEco sinEco(m_entrada);
        if (!sinEco.activo())
            return std::nullopt;
        leida = consola::leerLinea(m_entrada, linea);
    } else {
        leida = consola::leerLinea(m_entrada, linea);
    }
    // An empty line that was read gives an empty string, which callers can tell from no line at
    // all.
    std::optional<QString> clave;
    if (leida)
        clave = QString::fromStdString(linea);
    // The bytes of the secret do not stay behind in freed memory.
    std::fill(linea.begin(), linea.end(), '\0');
    return clave;
}
