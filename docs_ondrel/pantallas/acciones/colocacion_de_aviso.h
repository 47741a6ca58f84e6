#pragma once

#include "docs_acciones_export.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Where the transient message sits in its window, followed as the window is resized. Narrow:
// 16 from the sides and 8 above the dock's top edge, so it never covers the dock. Wide: 420 wide
// (less on a smaller window), centred, 24 above the bottom.
class DOCS_ACCIONES_EXPORT ColocacionDeAviso : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal anchoVentana READ anchoVentana WRITE setAnchoVentana NOTIFY cambio)
    Q_PROPERTY(qreal altoVentana READ altoVentana WRITE setAltoVentana NOTIFY cambio)
    // The message's own height.
    Q_PROPERTY(qreal alto READ alto WRITE setAlto NOTIFY cambio)
    // The window's bottom safe-area inset, as the dock takes it.
    Q_PROPERTY(qreal insetInferior READ insetInferior WRITE setInsetInferior NOTIFY cambio)
    Q_PROPERTY(bool telefono READ telefono NOTIFY cambio)
    Q_PROPERTY(qreal x READ x NOTIFY cambio)
    Q_PROPERTY(qreal y READ y NOTIFY cambio)
    Q_PROPERTY(qreal ancho READ ancho NOTIFY cambio)

public:
    using QObject::QObject;

    qreal anchoVentana() const { return m_anchoVentana; }
    void setAnchoVentana(qreal valor) { poner(m_anchoVentana, valor); }
    qreal altoVentana() const { return m_altoVentana; }
    void setAltoVentana(qreal valor) { poner(m_altoVentana, valor); }
    qreal alto() const { return m_alto; }
    void setAlto(qreal valor) { poner(m_alto, valor); }
    qreal insetInferior() const { return m_inset; }
    void setInsetInferior(qreal valor) { poner(m_inset, valor); }

    bool telefono() const;
    qreal ancho() const;
    qreal x() const { return (m_anchoVentana - ancho()) / 2; }
    qreal y() const;

Q_SIGNALS:
    void cambio();

private:
    void poner(qreal &campo, qreal valor);

    qreal m_anchoVentana = 0;
    qreal m_altoVentana = 0;
    qreal m_alto = 0;
    qreal m_inset = 0;
};
