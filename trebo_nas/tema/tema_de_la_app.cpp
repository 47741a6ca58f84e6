/*
 * Derives the app's colour roles from a palette; the `bool` overload picks one of the two fixed
 * palettes and passes it on.
 */
#include "tema/tema_de_la_app.h"

TemaDeLaApp temaDeLaApp(bool oscuro)
{
    return temaDeLaApp(oscuro ? Grises::oscuroDe() : Grises::claroDe());
}

TemaDeLaApp temaDeLaApp(const Grises &g)
{
    // Measured from the palette, so during a blend the colours chosen by `oscuro` switch in one
    // step while those taken from `g` move gradually.
    const bool oscuro = g.sobreOscuro();
    TemaDeLaApp t;
    t.oscuro = oscuro;
    t.grises = g;
    t.primario = g.acento;
    t.sobrePrimario = oscuro ? QColor::fromRgba(0xFF0A1030) : QColor(Qt::white);
    // 0.14 of 255 is 35.7, so the accent gets alpha 36.
    t.contenedorPrimario = conOpacidad(g.acento, 0.14);
    t.error = oscuro ? QColor::fromRgba(0xFFFF6B6B) : QColor::fromRgba(0xFFDC2626);
    t.sobreError = Qt::white;
    t.barrera = conOpacidad(Qt::black, oscuro ? 0.60 : 0.35);
    t.marca = g.acento;
    return t;
}

bool operator==(const TemaDeLaApp &a, const TemaDeLaApp &b)
{
    return a.oscuro == b.oscuro && a.grises == b.grises && a.primario == b.primario
        && a.sobrePrimario == b.sobrePrimario && a.contenedorPrimario == b.contenedorPrimario
        && a.error == b.error && a.sobreError == b.sobreError && a.barrera == b.barrera
        && a.marca == b.marca;
}
