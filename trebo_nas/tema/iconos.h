#pragma once

#include "trebo_tema_export.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The icon font: its three weights and the glyph of each icon, named by the role it plays on the
// screens ("cerrar", "huella", "pdf", ...) or by the font's own icon name ("folder-simple").
class TREBO_TEMA_EXPORT Iconos : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString linea READ linea CONSTANT)
    Q_PROPERTY(QString gruesa READ gruesa CONSTANT)
    Q_PROPERTY(QString relleno READ relleno CONSTANT)

public:
    static Iconos *instancia();
    static Iconos *create(QQmlEngine *, QJSEngine *);

    // Font families of the line (default), bold and filled weights.
    QString linea() const;
    QString gruesa() const;
    QString relleno() const;

    // The character that draws the icon; empty for no name, and (with a warning) for an unknown one.
    Q_INVOKABLE QString glifo(const QString &nombre) const;

private:
    Iconos();

    QHash<QString, char16_t> m_puntos;
};
