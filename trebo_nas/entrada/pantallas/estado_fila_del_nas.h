#pragma once

#include "trebo_entrada_qml_export.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class DireccionesDeEntrada;

Q_MOC_INCLUDE("entrada/direcciones_de_entrada.h")

// What the found-NAS row of the sign-in screen shows of the address discovery: its line of text
// and the state of the chosen address.
class TREBO_ENTRADA_QML_EXPORT EstadoFilaDelNas : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DireccionesDeEntrada *direcciones READ direcciones WRITE ponerDirecciones NOTIFY cambio)
    Q_PROPERTY(QString texto READ texto NOTIFY cambio)
    // Contesta of the chosen address, as an ordinal: probando, si, no.
    Q_PROPERTY(int estado READ estado NOTIFY cambio)
    Q_PROPERTY(QString textoDelEstado READ textoDelEstado NOTIFY cambio)
    // "Change" is offered only while no sign-in runs.
    Q_PROPERTY(bool puedeCambiar READ puedeCambiar NOTIFY cambio)

public:
    using QObject::QObject;

    DireccionesDeEntrada *direcciones() const { return m_direcciones; }
    void ponerDirecciones(DireccionesDeEntrada *direcciones);
    QString texto() const;
    int estado() const;
    QString textoDelEstado() const;
    bool puedeCambiar() const;

Q_SIGNALS:
    void cambio();

private:
    QPointer<DireccionesDeEntrada> m_direcciones;
};
