#pragma once

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <optional>

// How far one transfer has come: the bytes done of the total, the rate over the last few
// seconds and the time left, and the one line that shows them in a terminal of a given width.
class BarraDeAvance
{
    Q_DECLARE_TR_FUNCTIONS(BarraDeAvance)

public:
    // Milliseconds of a clock that never goes back.
    using Reloj = std::function<qint64()>;
    static qint64 relojDelSistema();

    BarraDeAvance(QString nombre, qint64 total, Reloj reloj = relojDelSistema);

    void avanzar(qint64 hechos);
    // A new name in front of the bar (a count of files done), keeping the rate.
    void nombrar(const QString &nombre);
    // The length the transfer itself announced, which wins over the size it was started with.
    void anunciar(qint64 total);
    qint64 hechos() const { return m_hechos; }
    qint64 total() const { return m_total; }

    // Bytes per second over about the last five seconds; none before a quarter of a second of
    // samples exists.
    std::optional<double> velocidad() const;
    // None while the rate is unknown or nothing moves.
    std::optional<qint64> segundosRestantes() const;

    // "name  45% [#####......]  9.0 MB / 20.0 MB  3.2 MB/s  0:04 left", cut to `columnas`. Once
    // the transfer is complete the rate is its average over the whole transfer.
    QString linea(int columnas) const;

    static QString duracion(qint64 segundos);

private:
    QString m_nombre;
    qint64 m_total;
    Reloj m_reloj;
    qint64 m_inicio;
    qint64 m_hechos = 0;
    QList<QPair<qint64, qint64>> m_muestras; // (ms, bytes), oldest first
};
