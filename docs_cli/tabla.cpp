/*
 * Collects rows of cells and renders them as aligned columns of text. Rows are escaped and filled
 * out as they are added, so the renderer can index each column of each row without checks. It
 * measures widths in one pass over the rows and builds the lines in a second, handing them to a
 * callback. The string form is that same renderer with a callback that appends.
 */
#include "tabla.h"

#include "texto_visible.h"

#include <algorithm>

Tabla::Tabla(QList<Alineacion> alineaciones)
    : m_alineaciones(std::move(alineaciones))
{
}

void Tabla::agregar(QStringList celdas)
{
    // Escaping comes before any measuring, so the widths count the characters really written.
    for (QString &celda : celdas)
        celda = textoVisible(celda);
    // A short row must be filled, since escribir reads each column with at(). Cells beyond the
    // last column are stored but not written.
    while (celdas.size() < m_alineaciones.size())
        celdas.append(QString());
    m_filas.append(std::move(celdas));
}

QString Tabla::texto() const
{
    QString texto;
    escribir([&texto](const QString &pieza) { texto += pieza; });
    return texto;
}

void Tabla::escribir(const std::function<void(const QString &)> &escribir) const
{
    constexpr qsizetype pieza = 32 * 1024;
    QList<qsizetype> anchos(m_alineaciones.size(), 0);
    for (const auto &fila : m_filas)
        for (qsizetype i = 0; i < anchos.size(); ++i)
            anchos[i] = std::max(anchos[i], fila.at(i).size());

    QString texto;
    texto.reserve(pieza + 1024);
    for (const auto &fila : m_filas) {
        const qsizetype inicio = texto.size();
        for (qsizetype i = 0; i < anchos.size(); ++i) {
            if (i > 0)
                texto += QStringLiteral("  ");
            const QString &celda = fila.at(i);
            const qsizetype relleno = anchos.at(i) - celda.size();
            if (m_alineaciones.at(i) == derecha)
                texto += QString(relleno, QLatin1Char(' ')) + celda;
            else
                texto += celda + QString(relleno, QLatin1Char(' '));
        }
        qsizetype fin = texto.size();
        // Left-aligned widths 3 and 5 with cells "ab" and "" build 10 characters, cut back to 2.
        while (fin > inicio && texto.at(fin - 1) == QLatin1Char(' '))
            --fin;
        texto.truncate(fin);
        texto += QLatin1Char('\n');
        // Checked only after a full row, so a piece holds whole lines and can exceed the limit by
        // part of a row.
        if (texto.size() >= pieza) {
            escribir(texto);
            texto.clear();
        }
    }
    if (!texto.isEmpty())
        escribir(texto);
}
