/*
 * Serves the sign-in frame's colours from two fixed sets and moves between them when the theme's
 * dark flag flips. Reads go through juego(), which picks a set by m_oscuro; the constructor takes
 * that flag from Tema and then follows appChanged to keep it current.
 */
#include "piezas/colores_entrada.h"

#include "tema/tema.h"

#include <QCoreApplication>
#include <QJSEngine>

ColoresEntrada::Juego ColoresEntrada::claros()
{
    // Matched to the members of Juego by position, so the order here must follow the struct.
    return {QColor::fromRgba(0xFFFAF8FA), QColor::fromRgba(0xFFF5F0F5), QColor::fromRgba(0xFFFBE3EC),
            QColor::fromRgba(0xFFECE6FB), QColor::fromRgba(0xFFFFFFFF), QColor::fromRgba(0xFFEDE7EE),
            QColor::fromRgba(0xFF14111A), QColor::fromRgba(0xFF3B3644), QColor::fromRgba(0xFF8A8494)};
}

ColoresEntrada::Juego ColoresEntrada::oscuros()
{
    return {QColor::fromRgba(0xFF0C0A10), QColor::fromRgba(0xFF110E17), QColor::fromRgba(0xFF34142A),
            QColor::fromRgba(0xFF1D1A3D), QColor::fromRgba(0xFF131118), QColor::fromRgba(0xFF24202B),
            QColor::fromRgba(0xFFF6F3F8), QColor::fromRgba(0xFFD2CCDA), QColor::fromRgba(0xFF8C8697)};
}

ColoresEntrada::ColoresEntrada()
    : QObject(QCoreApplication::instance())
    , m_oscuro(Tema::instancia()->app().oscuro)
{
    connect(Tema::instancia(), &Tema::appChanged, this, [this] {
        const bool oscuro = Tema::instancia()->app().oscuro;
        // appChanged may come with the flag unchanged; bindings are then left alone.
        if (oscuro == m_oscuro)
            return;
        // Stored before the signal, because bindings read the colours again while it is emitted.
        m_oscuro = oscuro;
        Q_EMIT cambiaron();
    });
}

ColoresEntrada *ColoresEntrada::create(QQmlEngine *, QJSEngine *)
{
    static ColoresEntrada *unico = new ColoresEntrada;
    QJSEngine::setObjectOwnership(unico, QJSEngine::CppOwnership);
    return unico;
}

const ColoresEntrada::Juego &ColoresEntrada::juego() const
{
    static const Juego luz = claros();
    static const Juego sombra = oscuros();
    return m_oscuro ? sombra : luz;
}

QColor ColoresEntrada::medioDelFondo() const
{
    const QColor &a = juego().violeta;
    const QColor &b = juego().fondoMedio;
    // In the light set red goes from 236 towards 245: 236 + 9 × 0.35 = 239.15, rounded to 239.
    const auto canal = [](int x, int y) { return qRound(x + (y - x) * 0.35); };
    return QColor(canal(a.red(), b.red()), canal(a.green(), b.green()), canal(a.blue(), b.blue()));
}
