/*
 * Decides when a progress bar is drawn, while BarraDeAvance works out the text. A transfer goes
 * through empezar, any number of avanzar calls and terminar; updates outside that span are
 * ignored.
 */
#include "avance_en_terminal.h"

namespace {
constexpr qint64 intervaloMs = 100;
const QString volverYBorrar = QStringLiteral("\r\x1b[K");
} // namespace

AvanceEnTerminal::AvanceEnTerminal(Terminal &terminal, BarraDeAvance::Reloj reloj)
    : m_terminal(terminal)
    , m_reloj(std::move(reloj))
    , m_dibuja(terminal.erroresEsTerminal())
{
}

void AvanceEnTerminal::empezar(const QString &nombre, qint64 total)
{
    if (m_enPantalla)
        terminar();
    m_barra = std::make_unique<BarraDeAvance>(nombre, total, m_reloj);
    m_ultimoDibujo = -1;
    dibujar();
}

void AvanceEnTerminal::avanzar(qint64 hechos)
{
    if (!m_barra)
        return;
    m_barra->avanzar(hechos);
    // After a draw at 1000 ms, an advance at 1050 updates the bar without drawing and one at 1100
    // draws. A negative m_ultimoDibujo skips the wait.
    const qint64 ahora = m_reloj();
    if (m_ultimoDibujo < 0 || ahora - m_ultimoDibujo >= intervaloMs)
        dibujar();
}

void AvanceEnTerminal::anunciar(qint64 total)
{
    if (m_barra)
        m_barra->anunciar(total);
}

void AvanceEnTerminal::nombrar(const QString &nombre, qint64 total)
{
    if (!m_barra)
        return;
    m_barra->nombrar(nombre);
    m_barra->anunciar(total);
}

void AvanceEnTerminal::terminar()
{
    if (!m_barra)
        return;
    dibujar();
    if (m_dibuja)
        m_terminal.escribirError(QStringLiteral("\n"));
    m_enPantalla = false;
    m_barra.reset();
}

// Keeps m_barra, so the transfer goes on and only its line disappears.
void AvanceEnTerminal::borrar()
{
    if (m_dibuja && m_enPantalla)
        m_terminal.escribirError(volverYBorrar);
    m_enPantalla = false;
    m_ultimoDibujo = -1;
}

// Needs a bar: callers check m_barra or have just created it.
void AvanceEnTerminal::dibujar()
{
    m_ultimoDibujo = m_reloj();
    if (!m_dibuja)
        return;
    m_terminal.escribirError(volverYBorrar + m_barra->linea(m_terminal.columnas()));
    m_enPantalla = true;
}
