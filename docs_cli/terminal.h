#pragma once

#include "consola.h"

#include <QByteArrayView>
#include <QString>
#include <optional>

// The three standard streams as the commands use them: results go to the output, messages and
// progress to the error stream, a password comes from the input. Knows which of them is a
// terminal, so commands can draw progress and prompt only where a person is watching.
class Terminal
{
public:
    explicit Terminal(int entrada = consola::entrada, int salida = consola::salida,
                      int errores = consola::errores);

    bool entradaEsTerminal() const { return m_entradaEsTerminal; }
    bool salidaEsTerminal() const { return m_salidaEsTerminal; }
    bool erroresEsTerminal() const { return m_erroresEsTerminal; }
    // Width of the terminal behind the error stream; 80 when it does not say.
    int columnas() const;

    void escribir(const QString &texto);
    // UTF-8 bytes as they are, on the output.
    void escribirBytes(QByteArrayView bytes);
    void escribirError(const QString &texto);

    // A secret typed at the terminal without echo, after showing `pregunta` on the error stream,
    // or, when the input is not a terminal, the first line of the input. None when the input ends
    // first, or when echo cannot be turned off. The line end is dropped; nothing else is trimmed.
    std::optional<QString> leerClave(const QString &pregunta);

private:
    int m_entrada, m_salida, m_errores;
    bool m_entradaEsTerminal, m_salidaEsTerminal, m_erroresEsTerminal;
};
