#pragma once

#include "trebo_entrada_qml_export.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class DireccionesDeEntrada;

Q_MOC_INCLUDE("entrada/direcciones_de_entrada.h")

// The NAS address sheet: the candidate addresses to choose from, and the typed address with its
// Connect step. Opens in typing mode when there is nothing to choose.
class TREBO_ENTRADA_QML_EXPORT EstadoHojaDirecciones : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DireccionesDeEntrada *direcciones READ direcciones WRITE ponerDirecciones NOTIFY cambio)
    // One map per row: direccion, tipo ("casa", "tailscale", "internet"), titulo, subtitulo,
    // estado (Contesta ordinal), textoDelEstado, elegida.
    Q_PROPERTY(QVariantList filas READ filas NOTIFY cambio)
    Q_PROPERTY(bool escribiendo READ escribiendo NOTIFY cambio)
    Q_PROPERTY(bool conectando READ conectando NOTIFY cambio)
    Q_PROPERTY(QString error READ error NOTIFY cambio)

public:
    using QObject::QObject;

    DireccionesDeEntrada *direcciones() const { return m_direcciones; }
    void ponerDirecciones(DireccionesDeEntrada *direcciones);
    QVariantList filas() const;
    // The candidates as rows: when a Tailscale address over https exists, the Tailscale ones over
    // http are left out, except the chosen one.
    QList<QUrl> direccionesDeLasFilas() const;
    bool escribiendo() const { return m_escribiendo; }
    bool conectando() const { return m_conectando; }
    const QString &error() const { return m_error; }

    // A tapped row: chosen by hand, and the sheet closes.
    Q_INVOKABLE void elegir(const QUrl &direccion);
    Q_INVOKABLE void otraDireccion();
    // Tries the typed address; the sheet closes when it answers.
    Q_INVOKABLE void conectar(const QString &escrita);
    QCoro::Task<> conectarAhora(QString escrita);

Q_SIGNALS:
    void cambio();
    void cerrar();

private:
    QPointer<DireccionesDeEntrada> m_direcciones;
    bool m_escribiendo = false;
    bool m_conectando = false;
    QString m_error;
};
