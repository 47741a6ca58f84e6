#include "tabla.h"

#include "texto_visible.h"

#include <algorithm>

Tabla::Tabla(QList<Alineacion> alineaciones)
    : m_alineaciones(std::move(alineaciones))
{
}

void Tabla::agregar(QStringList celdas)
{
    for (QString &celda : celdas)
        celda = textoVisible(celda);
    while (celdas.size() < m_alineaciones.size())
        celdas.append(QString());
    m_filas.append(std::move(celdas));
}

QString Tabla::texto() const
{
    QList<qsizetype> anchos(m_alineaciones.size(), 0);
    for (const auto &fila : m_filas)
        for (qsizetype i = 0; i < anchos.size(); ++i)
            anchos[i] = std::max(anchos[i], fila.at(i).size());

    QString texto;
    for (const auto &fila : m_filas) {
        QString linea;
        for (qsizetype i = 0; i < anchos.size(); ++i) {
            if (i > 0)
                linea += QStringLiteral("  ");
            linea += m_alineaciones.at(i) == derecha ? fila.at(i).rightJustified(anchos.at(i))
                                                     : fila.at(i).leftJustified(anchos.at(i));
        }
        while (linea.endsWith(QLatin1Char(' ')))
            linea.chop(1);
        texto += linea + QLatin1Char('\n');
    }
    return texto;
}
