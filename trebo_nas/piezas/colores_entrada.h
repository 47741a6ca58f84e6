/*
 * Declares a QML singleton whose colour properties are read-only views of one of two Juego sets.
 * The getters forward to juego(), except medioDelFondo(), which blends two of its colours, and
 * oscuro(), which returns the flag that selects the set. The properties share one notify signal,
 * so they change together.
 */
#pragma once

#include "trebo_piezas_export.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The colours of the sign-in frame, light or dark with the theme.
class TREBO_PIEZAS_EXPORT ColoresEntrada : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor fondoEntrada READ fondoEntrada NOTIFY cambiaron)
    Q_PROPERTY(QColor fondoMedio READ fondoMedio NOTIFY cambiaron)
    Q_PROPERTY(QColor rosa READ rosa NOTIFY cambiaron)
    Q_PROPERTY(QColor violeta READ violeta NOTIFY cambiaron)
    Q_PROPERTY(QColor panel READ panel NOTIFY cambiaron)
    Q_PROPERTY(QColor bordePanel READ bordePanel NOTIFY cambiaron)
    Q_PROPERTY(QColor letra READ letra NOTIFY cambiaron)
    Q_PROPERTY(QColor letraLema READ letraLema NOTIFY cambiaron)
    Q_PROPERTY(QColor letraSuave READ letraSuave NOTIFY cambiaron)
    Q_PROPERTY(QColor medioDelFondo READ medioDelFondo NOTIFY cambiaron)
    Q_PROPERTY(bool oscuro READ oscuro NOTIFY cambiaron)

public:
    // An aggregate filled by position in claros() and oscuros(); reordering members here silently
    // swaps colours there.
    struct TREBO_PIEZAS_EXPORT Juego
    {
        QColor fondoEntrada;
        QColor fondoMedio;
        QColor rosa;
        QColor violeta;
        QColor panel;
        QColor bordePanel;
        QColor letra;
        QColor letraLema;
        QColor letraSuave;
    };
    static Juego claros();
    static Juego oscuros();

    // Ignores both arguments and returns the same object on each call, marked as owned by C++ so
    // that no QML engine deletes it.
    static ColoresEntrada *create(QQmlEngine *, QJSEngine *);

    QColor fondoEntrada() const { return juego().fondoEntrada; }
    QColor fondoMedio() const { return juego().fondoMedio; }
    QColor rosa() const { return juego().rosa; }
    QColor violeta() const { return juego().violeta; }
    QColor panel() const { return juego().panel; }
    QColor bordePanel() const { return juego().bordePanel; }
    QColor letra() const { return juego().letra; }
    QColor letraLema() const { return juego().letraLema; }
    QColor letraSuave() const { return juego().letraSuave; }
    // The middle stop of the background gradient: violet taken 35% towards the middle background.
    QColor medioDelFondo() const;
    bool oscuro() const { return m_oscuro; }

Q_SIGNALS:
    void cambiaron();

private:
    // Private, so QML has to go through create() and cannot default-construct a second instance.
    ColoresEntrada();
    // Refers to a function-local static, so the reference outlives a theme flip, but then names
    // the set no longer in use.
    const Juego &juego() const;

    bool m_oscuro = false;
};
