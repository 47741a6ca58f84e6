#pragma once

#include <QList>

// The process's resident memory, sampled now and then, to tell a leak from a warm-up: the mean
// of the last third of the samples against the mean of the first third.
class Memoria
{
public:
    void muestrear();
    qint64 primerTercio() const;
    qint64 ultimoTercio() const;
    // Growth past half again the first third, plus a margin for caches that settle late.
    bool crecioSinLimite() const;
    qsizetype muestras() const { return m_muestras.size(); }

private:
    qint64 media(qsizetype desde, qsizetype hasta) const;

    QList<qint64> m_muestras;
};
