/*
 * Turns milliseconds into clock text, dropping fractions of a second and counting negatives as
 * zero: 65999 gives "1:05", 3725000 gives "1:02:05".
 */
#include "docs_ondrel/pantallas/vista_previa/formato_de_tiempo.h"

using namespace Qt::StringLiterals;

QString FormatoDeTiempo::de(qint64 milisegundos)
{
    const qint64 s = qMax<qint64>(0, milisegundos) / 1000;
    const QString minutosYSegundos = u"%1:%2"_s.arg((s / 60) % 60, s >= 3600 ? 2 : 1, 10, QLatin1Char('0'))
                                         .arg(s % 60, 2, 10, QLatin1Char('0'));
    return s >= 3600 ? QString::number(s / 3600) + u':' + minutosYSegundos : minutosYSegundos;
}
