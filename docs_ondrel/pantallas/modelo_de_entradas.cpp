/*
 * Holds the sorted entries beside a set of selected paths and joins the two when a view asks for a
 * row. Because selection goes by path and not by row, it holds whatever the order. A new listing
 * replaces both in one reset, while a change of selection alone leaves the rows in place.
 */
#include "docs_ondrel/pantallas/modelo_de_entradas.h"

int ModeloDeEntradas::rowCount(const QModelIndex &padre) const
{
    return padre.isValid() ? 0 : int(m_entradas.size());
}

QVariant ModeloDeEntradas::data(const QModelIndex &indice, int rol) const
{
    if (!checkIndex(indice, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Entrada &entrada = m_entradas.at(indice.row());
    switch (rol) {
    case rolEntrada:
        return QVariant::fromValue(entrada);
    case rolRuta:
        return entrada.ruta();
    case rolElegida:
        return m_elegidas.contains(entrada.ruta());
    default:
        return {};
    }
}

QHash<int, QByteArray> ModeloDeEntradas::roleNames() const
{
    return {{rolEntrada, "entrada"}, {rolRuta, "ruta"}, {rolElegida, "elegida"}};
}

QList<Entrada> ModeloDeEntradas::poner(QList<Entrada> entradas, const QSet<QString> &elegidas)
{
    // Compared before the swap, after which the two lists have traded places.
    const bool otraCantidad = entradas.size() != m_entradas.size();
    beginResetModel();
    std::swap(m_entradas, entradas);
    m_elegidas = elegidas;
    endResetModel();
    if (otraCantidad)
        Q_EMIT cuantasCambio();
    // After the swap the parameter holds the replaced listing.
    return entradas;
}

void ModeloDeEntradas::marcar(const QSet<QString> &elegidas)
{
    if (elegidas == m_elegidas)
        return;
    // The paths in just one of the two sets: going from {a, b} to {b, c} gives {a, c}, and b is
    // not announced.
    const QSet<QString> cambiadas = (elegidas - m_elegidas) | (m_elegidas - elegidas);
    m_elegidas = elegidas;
    // A few rows change one by one; many at once (select all, done) as one range.
    if (cambiadas.size() > 64) {
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {rolElegida});
        return;
    }
    for (int fila = 0; fila < m_entradas.size(); ++fila) {
        if (cambiadas.contains(m_entradas.at(fila).ruta()))
            Q_EMIT dataChanged(index(fila), index(fila), {rolElegida});
    }
}
