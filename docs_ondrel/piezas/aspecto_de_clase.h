#pragma once

#include "docs_piezas_export.h"
#include "docs_ondrel/api/clase.h"
#include "tema/grises.h"
#include "tema/tema_de_la_app.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// How each kind of file looks: its colour (folders take the brand colour, texts and others the
// secondary ink), its icon, and the tint of its tile in the current theme.
class DOCS_PIEZAS_EXPORT AspectoDeClase : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static QColor colorDeClase(Clase::Valor clase, const Grises &grises);
    // The icon's role name in the icon font.
    static QString iconoDeClase(Clase::Valor clase);
    // The opacity of the kind colour that fills the tile.
    static qreal opacidadDelFondo(bool oscuro) { return oscuro ? 0.22 : 0.12; }

    using QObject::QObject;

    // The same for QML, given the theme (so bindings follow it).
    Q_INVOKABLE QColor color(int clase, const Grises &grises) const;
    Q_INVOKABLE QColor fondo(int clase, const TemaDeLaApp &tema) const;
    Q_INVOKABLE QString icono(int clase) const;
    // Whether the kind shows a thumbnail of the file (images and PDFs).
    Q_INVOKABLE bool conMiniatura(int clase) const;
};
