#include "tema/tema_de_la_app.h"

TemaDeLaApp temaDeLaApp(bool oscuro)
{
    return temaDeLaApp(oscuro ? Grises::oscuroDe() : Grises::claroDe());
}

TemaDeLaApp temaDeLaApp(const Grises &g)
{
    const bool oscuro = g.sobreOscuro();
    TemaDeLaApp t;
    t.oscuro = oscuro;
    t.grises = g;
    t.primario = g.acento;
    t.sobrePrimario = oscuro ? QColor::fromRgba(0xFF0A1030) : QColor(Qt::white);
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

QPalette paletaDe(const TemaDeLaApp &t)
{
    const Grises &g = t.grises;
    QPalette p;
    for (const auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(grupo, QPalette::Window, g.fondoPagina);
        p.setColor(grupo, QPalette::WindowText, g.tinta);
        p.setColor(grupo, QPalette::Base, g.tarjeta);
        p.setColor(grupo, QPalette::AlternateBase, g.realce);
        p.setColor(grupo, QPalette::ToolTipBase, g.elevado);
        p.setColor(grupo, QPalette::ToolTipText, g.tinta);
        p.setColor(grupo, QPalette::PlaceholderText, g.tintaSuave);
        p.setColor(grupo, QPalette::Text, g.tinta);
        p.setColor(grupo, QPalette::Button, g.realce);
        p.setColor(grupo, QPalette::ButtonText, g.tinta);
        p.setColor(grupo, QPalette::BrightText, Qt::white);
        p.setColor(grupo, QPalette::Light, g.elevado);
        p.setColor(grupo, QPalette::Midlight, g.linea);
        p.setColor(grupo, QPalette::Mid, g.borde);
        p.setColor(grupo, QPalette::Dark, g.tintaSuave);
        p.setColor(grupo, QPalette::Shadow, Qt::black);
        p.setColor(grupo, QPalette::Highlight, t.primario);
        p.setColor(grupo, QPalette::HighlightedText, t.sobrePrimario);
        p.setColor(grupo, QPalette::Link, g.acento);
        p.setColor(grupo, QPalette::LinkVisited, g.acento);
    }
    // Disabled controls fade into the page, as in the app theme's buttons.
    p.setColor(QPalette::Disabled, QPalette::WindowText, g.tintaSuave);
    p.setColor(QPalette::Disabled, QPalette::Text, g.tintaSuave);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, g.tintaSuave);
    p.setColor(QPalette::Disabled, QPalette::Highlight, conOpacidad(g.tinta, 0.12));
    p.setColor(QPalette::Disabled, QPalette::HighlightedText, conOpacidad(g.tinta, 0.38));
    return p;
}
