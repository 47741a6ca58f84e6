/*
 * Holds what a progress message binds to: two counts fed through avanzar(), from which the
 * fraction and the percentage are worked out on each read, and a cancel flag.
 */
#pragma once

#include "docs_acciones_export.h"

#include <QObject>
#include <QString>
#include <QtQml/qqml.h>

// How far a download has got, for its progress message; the message's Cancel sets `cancelado`.
class DOCS_ACCIONES_EXPORT AvisoDeAvance : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A download makes its own.")
    Q_PROPERTY(QString nombre READ nombre CONSTANT)
    Q_PROPERTY(double avance READ avance NOTIFY cambiado)
    Q_PROPERTY(int porciento READ porciento NOTIFY cambiado)
    Q_PROPERTY(bool cancelado READ cancelado NOTIFY cambiado)

public:
    explicit AvisoDeAvance(QString nombre, QObject *parent = nullptr);

    QString nombre() const { return m_nombre; }
    // A total of zero or less, as before the first avanzar(), reads as 0 instead of dividing by
    // it.
    double avance() const { return m_total > 0 ? double(m_hechos) / double(m_total) : 0.0; }
    // Truncated, not rounded: 999 of 1000 is still 99.
    int porciento() const { return int(avance() * 100.0); }
    bool cancelado() const { return m_cancelado; }

    void avanzar(qint64 hechos, qint64 total);
    Q_INVOKABLE void cancelar();

Q_SIGNALS:
    void cambiado();

private:
    QString m_nombre;
    qint64 m_hechos = 0;
    qint64 m_total = 0;
    bool m_cancelado = false;
};
