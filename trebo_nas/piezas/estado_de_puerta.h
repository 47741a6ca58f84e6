#pragma once

#include "trebo_piezas_export.h"

#include <QObject>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

// The sliding sheet of the phone sign-in door: how far it is open (`avance`, 0 the cover, 1 the
// sheet fully up), dragging it by the finger, and where it settles when let go.
class TREBO_PIEZAS_EXPORT EstadoDePuerta : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal avance READ avance NOTIFY avanceChanged)
    Q_PROPERTY(bool arrastrando READ arrastrando NOTIFY arrastrandoChanged)
    Q_PROPERTY(qreal altoHoja READ altoHoja WRITE setAltoHoja NOTIFY altoHojaChanged)

public:
    explicit EstadoDePuerta(QObject *padre = nullptr);

    qreal avance() const { return m_avance; }
    bool arrastrando() const { return m_arrastrando; }
    // The sheet's height, which a drag is measured against.
    qreal altoHoja() const { return m_altoHoja; }
    void setAltoHoja(qreal alto);

    // Moves the sheet to x (0 or 1): at once with reduced motion, else in 320 ms.
    Q_INVOKABLE void ir(qreal x);
    // The finger moved the sheet down by dy logical pixels (negative: up).
    Q_INVOKABLE void arrastrar(qreal dy);
    // The finger let go, moving down at `velocidad` pixels per second (negative: up): the sheet
    // opens when a quarter of a second more at that speed would leave it above 0.6, else closes.
    Q_INVOKABLE void soltar(qreal velocidad);

Q_SIGNALS:
    void avanceChanged();
    void arrastrandoChanged();
    void altoHojaChanged();
    // The sheet starts to close: the form gives up the keyboard focus.
    void cerrandose();

private:
    void ponerAvance(qreal avance);
    void ponerArrastrando(bool arrastrando);

    qreal m_avance = 0;
    bool m_arrastrando = false;
    qreal m_altoHoja = 0;
    QVariantAnimation m_viaje;
};
