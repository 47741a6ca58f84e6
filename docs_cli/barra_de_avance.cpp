/*
 * Works out the text of a progress line from byte counts and a clock. Each avanzar stores a timed
 * sample, and the samples within a sliding window give the rate, from which the remaining time
 * follows. linea puts name, percentage, bar and figures together to fit the terminal's width.
 */
#include "barra_de_avance.h"

#include "texto_visible.h"

#include "docs_ondrel/piezas/formato.h"
#include "l10n/idiomas.h"

#include <QElapsedTimer>
#include <algorithm>

namespace {

constexpr qint64 ventanaMs = 5000;
constexpr qint64 muestraMinimaMs = 250;

// The ellipsis counts towards the width: "informe.pdf" cut to 6 becomes "infor…". A zero or
// negative width gives an empty text.
QString recortar(const QString &texto, int largo)
{
    if (texto.size() <= largo)
        return texto;
    if (largo <= 1)
        return texto.left(std::max(largo, 0));
    return texto.left(largo - 1) + QChar(0x2026);
}

} // namespace

// The static timer starts on the first call, so the values are milliseconds since then and only
// differences between them mean anything.
qint64 BarraDeAvance::relojDelSistema()
{
    static QElapsedTimer reloj = [] {
        QElapsedTimer nuevo;
        nuevo.start();
        return nuevo;
    }();
    return reloj.elapsed();
}

BarraDeAvance::BarraDeAvance(QString nombre, qint64 total, Reloj reloj)
    : m_nombre(textoVisible(nombre))
    , m_total(std::max<qint64>(total, 0))
    , m_reloj(std::move(reloj))
    , m_inicio(m_reloj())
{
    // This first sample means m_muestras is never empty, which velocidad relies on when it reads
    // both ends.
    m_muestras.append({m_inicio, 0});
}

void BarraDeAvance::nombrar(const QString &nombre)
{
    m_nombre = textoVisible(nombre);
}

void BarraDeAvance::anunciar(qint64 total)
{
    if (total > 0)
        m_total = total;
}

void BarraDeAvance::avanzar(qint64 hechos)
{
    m_hechos = std::max<qint64>(hechos, 0);
    // A file that grew past its size: the total is at least what already came.
    m_total = std::max(m_total, m_hechos);
    const qint64 ahora = m_reloj();
    m_muestras.append({ahora, m_hechos});
    // Keep one sample older than the window as the base of the rate.
    while (m_muestras.size() > 2 && ahora - m_muestras.at(1).first >= ventanaMs)
        m_muestras.removeFirst();
}

// Bytes per second between the oldest and newest samples kept: 500000 bytes over 2000 ms give
// 250000. Under 250 ms there is no answer, because so short a span would give a wild figure.
std::optional<double> BarraDeAvance::velocidad() const
{
    const auto &primera = m_muestras.constFirst();
    const auto &ultima = m_muestras.constLast();
    const qint64 lapso = ultima.first - primera.first;
    if (lapso < muestraMinimaMs)
        return std::nullopt;
    return double(ultima.second - primera.second) * 1000.0 / double(lapso);
}

std::optional<qint64> BarraDeAvance::segundosRestantes() const
{
    const auto ritmo = velocidad();
    if (!ritmo || *ritmo <= 0)
        return std::nullopt;
    // Adding 0.999 before truncating rounds up in practice: 1000 bytes left at 300 per second is
    // 3.33 s and shows as 4, so the display does not reach zero while a good part of a second
    // remains.
    return qint64(double(m_total - m_hechos) / *ritmo + 0.999);
}

// 65 gives "1:05" and 3725 gives "1:02:05"; hours appear only when there are some.
QString BarraDeAvance::duracion(qint64 segundos)
{
    const qint64 horas = segundos / 3600;
    const qint64 minutos = segundos / 60 % 60;
    const qint64 resto = segundos % 60;
    if (horas > 0)
        return QStringLiteral("%1:%2:%3").arg(horas).arg(minutos, 2, 10, QChar(u'0')).arg(resto, 2, 10, QChar(u'0'));
    return QStringLiteral("%1:%2").arg(minutos).arg(resto, 2, 10, QChar(u'0'));
}

QString BarraDeAvance::linea(int columnas) const
{
    const int porcentaje = m_total > 0 ? int(m_hechos * 100 / m_total) : (m_hechos > 0 ? 100 : 0);
    const QString porciento = QStringLiteral("%1%").arg(porcentaje, 3);
    const QString cantidad = tr("%1 / %2").arg(Formato::tamanoLegible(m_hechos, idiomas::actual()),
                                               Formato::tamanoLegible(m_total, idiomas::actual()));
    const bool completa = m_hechos >= m_total;
    std::optional<double> ritmo = velocidad();
    // A finished transfer shows its average since the start instead of the rate of the last few
    // seconds, and no remaining time.
    if (completa) {
        const qint64 lapso = m_muestras.constLast().first - m_inicio;
        ritmo = lapso > 0 && m_hechos > 0 ? std::optional<double>(double(m_hechos) * 1000.0 / double(lapso))
                                           : std::nullopt;
    }
    QString cola = QStringLiteral("  ") + cantidad;
    if (ritmo)
        cola += QStringLiteral("  ") + tr("%1/s").arg(Formato::tamanoLegible(qint64(*ritmo), idiomas::actual()));
    else if (!completa)
        cola += QStringLiteral("  --/s");
    if (!completa) {
        const auto restan = segundosRestantes();
        cola += QStringLiteral("  ") + tr("%1 left").arg(restan ? duracion(*restan) : QStringLiteral("--:--"));
    }

    // The name takes at most a quarter of the line; the bar takes what is left, at least 10 marks.
    const int anchoNombre = std::min<int>(m_nombre.size(), std::max(columnas / 4, 8));
    const QString nombre = recortar(m_nombre, anchoNombre);
    // The 3 stands for " [" and "]". On 80 columns, a name of 5, the 4 of the percentage and a
    // tail of 30 make 43, leaving 36 marks for the bar, 18 of them filled at half way. Below 10
    // marks the bar is left out altogether.
    const int fijo = int(nombre.size() + 1 + porciento.size() + 3 + cola.size());
    const int anchoBarra = std::min(columnas - 1 - fijo, 40);
    QString texto = nombre + QLatin1Char(' ') + porciento;
    if (anchoBarra >= 10) {
        const int llenas = m_total > 0 ? int(m_hechos * anchoBarra / m_total) : (m_hechos > 0 ? anchoBarra : 0);
        texto += QStringLiteral(" [") + QString(llenas, QLatin1Char('#'))
                 + QString(anchoBarra - llenas, QLatin1Char('.')) + QLatin1Char(']');
    }
    texto += cola;
    // One column stays free so that the line does not wrap, since redrawing in place clears only
    // one row.
    return recortar(texto, columnas - 1);
}
