/*
 * Builds the light and dark palettes, blends them tone by tone and derives the text field colours.
 * Dark or light is not stored: `sobreOscuro` measures it from the text tone, so it also works for
 * a blended palette. Equality and hashing both go through `tonos`, which keeps them in agreement.
 */
#include "tema/grises.h"

#include <array>
#include <cmath>

namespace {

// A tone missing from this list would be ignored by both equality and the hash. The comparison is
// on 8-bit RGBA values.
std::array<QRgb, 13> tonos(const Grises &g)
{
    return {g.fondoPagina.rgba(), g.tarjeta.rgba(),    g.realce.rgba(),     g.linea.rgba(),
            g.borde.rgba(),       g.tinta.rgba(),      g.tintaMedia.rgba(), g.tintaSuave.rgba(),
            g.acento.rgba(),      g.acentoSuave.rgba(), g.exito.rgba(),     g.elevado.rgba(),
            g.contorno.rgba()};
}

// Relative luminance of an sRGB colour (0 black, 1 white).
qreal luminancia(const QColor &c)
{
    // Undoes the sRGB curve, because the weights below hold for linear light; near black the curve
    // is a straight line.
    const auto lineal = [](qreal v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineal(c.redF()) + 0.7152 * lineal(c.greenF()) + 0.0722 * lineal(c.blueF());
}

QColor mezcla(const QColor &a, const QColor &b, qreal t)
{
    // Halfway from 242 to 19 gives 130.5, rounded to 131. `t` is not clamped, so the caller keeps
    // it within 0..1.
    const auto canal = [t](int x, int y) { return qRound(x + (y - x) * t); };
    return QColor(canal(a.red(), b.red()), canal(a.green(), b.green()), canal(a.blue(), b.blue()),
                  canal(a.alpha(), b.alpha()));
}

} // namespace

QColor conOpacidad(QColor color, qreal opacidad)
{
    // Replaces the alpha the colour had rather than scaling it: 0.07 gives 17.85, stored as 18.
    color.setAlpha(qRound(255.0 * opacidad));
    return color;
}

Grises Grises::claroDe()
{
    // Values follow the declaration order of the fields. `fromRgba` keeps the alpha byte, which
    // the last tone needs: 0x24 is 36 of 255.
    return {QColor::fromRgba(0xFFF2F2F8), QColor::fromRgba(0xFFFFFFFF), QColor::fromRgba(0xFFF3F3F8),
            QColor::fromRgba(0xFFE8E8F1), QColor::fromRgba(0xFFD2D4E3), QColor::fromRgba(0xFF17171C),
            QColor::fromRgba(0xFF44454F), QColor::fromRgba(0xFF8A8C99), QColor::fromRgba(0xFF3D6AF2),
            QColor::fromRgba(0xFFE8EEFF), QColor::fromRgba(0xFF1F9D6B), QColor::fromRgba(0xFFFFFFFF),
            QColor::fromRgba(0x2417171C)};
}

Grises Grises::oscuroDe()
{
    return {QColor::fromRgba(0xFF131217), QColor::fromRgba(0xFF0E0D11), QColor::fromRgba(0xFF1B1920),
            QColor::fromRgba(0xFF24212B), QColor::fromRgba(0xFF36323F), QColor::fromRgba(0xFFF5F2F7),
            QColor::fromRgba(0xFFC9C3D1), QColor::fromRgba(0xFF8A8494), QColor::fromRgba(0xFF7D9BFF),
            QColor::fromRgba(0xFF1A2448), QColor::fromRgba(0xFF4ED6A0), QColor::fromRgba(0xFF2A2830),
            QColor::fromRgba(0x2EF5F2F7)};
}

Grises Grises::entre(const Grises &a, const Grises &b, qreal t)
{
    return {mezcla(a.fondoPagina, b.fondoPagina, t), mezcla(a.tarjeta, b.tarjeta, t),
            mezcla(a.realce, b.realce, t),           mezcla(a.linea, b.linea, t),
            mezcla(a.borde, b.borde, t),             mezcla(a.tinta, b.tinta, t),
            mezcla(a.tintaMedia, b.tintaMedia, t),   mezcla(a.tintaSuave, b.tintaSuave, t),
            mezcla(a.acento, b.acento, t),           mezcla(a.acentoSuave, b.acentoSuave, t),
            mezcla(a.exito, b.exito, t),             mezcla(a.elevado, b.elevado, t),
            mezcla(a.contorno, b.contorno, t)};
}

bool Grises::sobreOscuro() const
{
    // The light palette's text measures about 0.01 and the dark one's about 0.90. In a blend the
    // answer flips roughly three quarters of the way to dark, not at the middle.
    return luminancia(tinta) > 0.5;
}

QColor Grises::rellenoCampo() const
{
    // On dark, a black veil with alpha 71 deepens the field; on light, a faint wash of the text
    // colour does.
    return sobreOscuro() ? QColor::fromRgba(0x47000000) : conOpacidad(tinta, 0.07);
}

QColor Grises::bordeCampo() const
{
    return conOpacidad(tinta, sobreOscuro() ? 0.17 : 0.20);
}

bool operator==(const Grises &a, const Grises &b)
{
    return tonos(a) == tonos(b);
}

size_t qHash(const Grises &g, size_t semilla)
{
    const auto t = tonos(g);
    return qHashRange(t.begin(), t.end(), semilla);
}
