/*
 * Samples resident memory as the pages in the second field of /proc/self/statm times the page
 * size, then compares the means of the first and last thirds.
 */
#include "memoria.h"

#include <QFile>

#include <unistd.h>

void Memoria::muestrear()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return;
    const QList<QByteArray> campos = statm.readAll().split(' ');
    if (campos.size() > 1)
        m_muestras.append(campos.at(1).toLongLong() * sysconf(_SC_PAGESIZE));
}

qint64 Memoria::media(qsizetype desde, qsizetype hasta) const
{
    if (hasta <= desde)
        return 0;
    qint64 suma = 0;
    for (qsizetype i = desde; i < hasta; ++i)
        suma += m_muestras.at(i);
    return suma / (hasta - desde);
}

qint64 Memoria::primerTercio() const
{
    return media(0, m_muestras.size() / 3);
}

qint64 Memoria::ultimoTercio() const
{
    return media(m_muestras.size() - m_muestras.size() / 3, m_muestras.size());
}

bool Memoria::crecioSinLimite() const
{
    constexpr qint64 margen = 48LL << 20;
    // Six samples give two per third. A first third averaging 100 MiB allows up to 150 + 48 = 198
    // MiB.
    return m_muestras.size() >= 6 && ultimoTercio() > primerTercio() * 3 / 2 + margen;
}
