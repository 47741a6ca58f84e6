/*
 * Turns byte counts and instants into short terminal text, with sizes in steps of 1000 rather than
 * 1024.
 */
#include "formato.h"

#include <QLocale>

namespace formato {

QString tamano(qint64 bytes)
{
    static const char *const unidades[] = {"B", "KB", "MB", "GB", "TB"};
    double valor = double(bytes);
    int unidad = 0;
    while (valor >= 1000 && unidad < 4) {
        valor /= 1000;
        ++unidad;
    }
    // 1500 gives 1.5 KB, 123000000 gives 123 MB, and plain bytes take no decimals.
    const int decimales = (unidad == 0 || valor >= 100) ? 0 : 1;
    return QLocale().toString(valor, 'f', decimales) + QLatin1Char(' ') + QLatin1String(unidades[unidad]);
}

QString fecha(const QDateTime &momento)
{
    // 16 blanks, the width of "yyyy-MM-dd HH:mm".
    if (!momento.isValid())
        return QString(16, QLatin1Char(' '));
    return momento.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

} // namespace formato
