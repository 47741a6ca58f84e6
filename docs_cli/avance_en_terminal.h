#pragma once

#include "barra_de_avance.h"
#include "terminal.h"

#include <memory>

// Shows the progress of one transfer at a time on the error stream, only while that stream is a
// terminal: one line redrawn in place at most ten times a second, left at 100 % when the transfer
// ends. Where nobody watches (a pipe, a file, a script) it writes nothing at all.
class AvanceEnTerminal
{
public:
    AvanceEnTerminal(Terminal &terminal, BarraDeAvance::Reloj reloj = BarraDeAvance::relojDelSistema);

    bool dibuja() const { return m_dibuja; }

    void empezar(const QString &nombre, qint64 total);
    void avanzar(qint64 hechos);
    // The length the transfer announced (ignored when it does not say, -1 or 0).
    void anunciar(qint64 total);
    // The bar's name and total change, its rate stays (a sync whose files become known as it goes).
    void nombrar(const QString &nombre, qint64 total);
    // Draws the last state and moves to the next line.
    void terminar();
    // Removes the bar's line, so a message can take its place; the next advance draws it again.
    void borrar();

private:
    void dibujar();

    Terminal &m_terminal;
    BarraDeAvance::Reloj m_reloj;
    bool m_dibuja;
    std::unique_ptr<BarraDeAvance> m_barra;
    qint64 m_ultimoDibujo = -1;
    bool m_enPantalla = false;
};
