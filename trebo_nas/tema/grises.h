#pragma once

#include "trebo_tema_export.h"

#include <QColor>
#include <QHashFunctions>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The thirteen tones every screen is painted with, in a light and a dark version, plus the tones
// derived from them. A plain value: two palettes are equal when all thirteen tones are.
class TREBO_TEMA_EXPORT Grises
{
    Q_GADGET
    QML_VALUE_TYPE(grises)
    Q_PROPERTY(QColor fondoPagina MEMBER fondoPagina CONSTANT)
    Q_PROPERTY(QColor tarjeta MEMBER tarjeta CONSTANT)
    Q_PROPERTY(QColor realce MEMBER realce CONSTANT)
    Q_PROPERTY(QColor linea MEMBER linea CONSTANT)
    Q_PROPERTY(QColor borde MEMBER borde CONSTANT)
    Q_PROPERTY(QColor tinta MEMBER tinta CONSTANT)
    Q_PROPERTY(QColor tintaMedia MEMBER tintaMedia CONSTANT)
    Q_PROPERTY(QColor tintaSuave MEMBER tintaSuave CONSTANT)
    Q_PROPERTY(QColor acento MEMBER acento CONSTANT)
    Q_PROPERTY(QColor acentoSuave MEMBER acentoSuave CONSTANT)
    Q_PROPERTY(QColor exito MEMBER exito CONSTANT)
    Q_PROPERTY(QColor elevado MEMBER elevado CONSTANT)
    Q_PROPERTY(QColor contorno MEMBER contorno CONSTANT)
    Q_PROPERTY(bool sobreOscuro READ sobreOscuro CONSTANT)
    Q_PROPERTY(QColor rellenoCampo READ rellenoCampo CONSTANT)
    Q_PROPERTY(QColor bordeCampo READ bordeCampo CONSTANT)

public:
    static Grises claroDe();
    static Grises oscuroDe();
    // The palette a fraction t of the way from a to b (t in 0..1), for the theme change.
    static Grises entre(const Grises &a, const Grises &b, qreal t);

    // True for a dark palette: the main text is light.
    bool sobreOscuro() const;
    // The fill and the border of text fields.
    QColor rellenoCampo() const;
    QColor bordeCampo() const;

    friend TREBO_TEMA_EXPORT bool operator==(const Grises &a, const Grises &b);
    friend bool operator!=(const Grises &a, const Grises &b) { return !(a == b); }

    QColor fondoPagina;
    QColor tarjeta;
    QColor realce;
    QColor linea;
    QColor borde;
    QColor tinta;
    QColor tintaMedia;
    QColor tintaSuave;
    QColor acento;
    QColor acentoSuave;
    QColor exito;
    QColor elevado;
    QColor contorno;
};

TREBO_TEMA_EXPORT size_t qHash(const Grises &g, size_t semilla = 0);

// `color` with its alpha set to `opacidad` (0..1) of full, rounded to a whole step of 255.
TREBO_TEMA_EXPORT QColor conOpacidad(QColor color, qreal opacidad);
