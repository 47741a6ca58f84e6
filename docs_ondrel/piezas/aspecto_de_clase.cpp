/*
 * Maps a kind of file to its colour, icon name and tile tint. Two static switches hold the
 * choices; the methods taking an int cast it to Clase::Valor and call them, so C++ and QML get the
 * same answers.
 */
#include "docs_ondrel/piezas/aspecto_de_clase.h"

using namespace Qt::StringLiterals;

QColor AspectoDeClase::colorDeClase(Clase::Valor clase, const Grises &grises)
{
    switch (clase) {
    case Clase::carpeta:
        return grises.acento;
    case Clase::pdf:
        // These values read as alpha, red, green, blue; the leading FF makes the colour opaque.
        return QColor::fromRgba(0xFFE5484D);
    case Clase::documento:
        return QColor::fromRgba(0xFF2F6BFF);
    case Clase::planilla:
        return QColor::fromRgba(0xFF1F9D55);
    case Clase::presentacion:
        return QColor::fromRgba(0xFFF76B15);
    case Clase::imagen:
        return QColor::fromRgba(0xFF12A594);
    case Clase::video:
        return QColor::fromRgba(0xFF7A4DFF);
    case Clase::audio:
        return QColor::fromRgba(0xFFE93D82);
    case Clase::comprimido:
        return QColor::fromRgba(0xFFA0703C);
    case Clase::texto:
    case Clase::otro:
        // Leaving the switch rather than returning lets a number that matches no kind, possible
        // after the cast from int, share this fallback colour.
        break;
    }
    return grises.tintaMedia;
}

QString AspectoDeClase::iconoDeClase(Clase::Valor clase)
{
    switch (clase) {
    case Clase::carpeta:
        return u"carpeta"_s;
    case Clase::imagen:
        return u"imagen"_s;
    case Clase::video:
        return u"video"_s;
    case Clase::audio:
        return u"audio"_s;
    case Clase::pdf:
        return u"pdf"_s;
    case Clase::documento:
        return u"documento"_s;
    case Clase::planilla:
        return u"planilla"_s;
    case Clase::presentacion:
        return u"presentacion"_s;
    case Clase::comprimido:
        return u"comprimido"_s;
    case Clase::texto:
        return u"texto"_s;
    case Clase::otro:
        break;
    }
    // Also the answer for a number outside the enumeration.
    return u"otro"_s;
}

QColor AspectoDeClase::color(int clase, const Grises &grises) const
{
    return colorDeClase(Clase::Valor(clase), grises);
}

QString AspectoDeClase::icono(int clase) const
{
    return iconoDeClase(Clase::Valor(clase));
}

QColor AspectoDeClase::fondo(int clase, const TemaDeLaApp &tema) const
{
    // Colour and opacity come from the same theme: 0.22 when it is dark, 0.12 otherwise.
    return conOpacidad(colorDeClase(Clase::Valor(clase), tema.grises), opacidadDelFondo(tema.oscuro));
}

bool AspectoDeClase::conMiniatura(int clase) const
{
    // Other numbers, including unknown ones, give false.
    return clase == Clase::imagen || clase == Clase::pdf;
}
