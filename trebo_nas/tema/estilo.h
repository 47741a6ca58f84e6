#pragma once

#include "trebo_tema_export.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// What a screen may change of one control drawn by the app's style, set as attached properties:
// `Button { highlighted: true; Estilo.fondo: ... }` gives a filled button another background, and
// `Estilo.fondoApagado` the one it shows while disabled. Unset colours keep the theme's.
class TREBO_TEMA_EXPORT Estilo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("attached only")
    QML_ATTACHED(Estilo)
    Q_PROPERTY(QColor fondo READ fondo WRITE setFondo NOTIFY fondoChanged)
    Q_PROPERTY(QColor fondoApagado READ fondoApagado WRITE setFondoApagado NOTIFY fondoApagadoChanged)
    Q_PROPERTY(bool conFondo READ conFondo NOTIFY fondoChanged)
    Q_PROPERTY(bool conFondoApagado READ conFondoApagado NOTIFY fondoApagadoChanged)

public:
    using QObject::QObject;

    static Estilo *qmlAttachedProperties(QObject *objeto) { return new Estilo(objeto); }

    QColor fondo() const { return m_fondo; }
    void setFondo(const QColor &fondo);
    QColor fondoApagado() const { return m_fondoApagado; }
    void setFondoApagado(const QColor &fondo);
    bool conFondo() const { return m_fondo.isValid(); }
    bool conFondoApagado() const { return m_fondoApagado.isValid(); }

Q_SIGNALS:
    void fondoChanged();
    void fondoApagadoChanged();

private:
    QColor m_fondo;
    QColor m_fondoApagado;
};
