/*
 * Maps rows of cells onto a flat list of entries by arithmetic alone, reading the source model at
 * each request instead of copying it. Changes of source, width or listing all pass through rehacer
 * as a reset, which also brings the current cell back into range. Changes of single entries are
 * passed on as changes of the rows that hold them.
 */
#include "docs_ondrel/pantallas/filas_de_iconos.h"

#include <algorithm>

int FilasDeIconos::rowCount(const QModelIndex &padre) const
{
    // Rounds up so that a short last row counts: 10 entries in 4 columns give (10 + 3) / 4 = 3
    // rows. setColumnas keeps the divisor at 1 or more.
    return padre.isValid() ? 0 : (cuantas() + m_columnas - 1) / m_columnas;
}

QVariant FilasDeIconos::data(const QModelIndex &indice, int rol) const
{
    if (!checkIndex(indice, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int primera = indice.row() * m_columnas;
    if (rol == rolPrimera)
        return primera;
    if (rol != rolCeldas)
        return {};
    // With 10 entries in 4 columns, row 2 starts at 8 and stops at 10, so it has two cells.
    const int hasta = std::min(primera + m_columnas, cuantas());
    QVariantList celdas;
    celdas.reserve(hasta - primera);
    for (int i = primera; i < hasta; ++i) {
        const QModelIndex entrada = m_modelo->index(i);
        celdas.append(QVariantMap{
            {QStringLiteral("entrada"), entrada.data(ModeloDeEntradas::rolEntrada)},
            {QStringLiteral("elegida"), entrada.data(ModeloDeEntradas::rolElegida)},
        });
    }
    return celdas;
}

QHash<int, QByteArray> FilasDeIconos::roleNames() const
{
    return {{rolPrimera, "primera"}, {rolCeldas, "celdas"}};
}

void FilasDeIconos::setModelo(ModeloDeEntradas *modelo)
{
    if (modelo == m_modelo)
        return;
    rehacer([this, modelo] {
        if (m_modelo)
            disconnect(m_modelo, nullptr, this, nullptr);
        m_modelo = modelo;
        if (!m_modelo)
            return;
        // The reset opened here stays open until modelReset, so views never read these rows while
        // the entries are being swapped.
        connect(m_modelo, &QAbstractItemModel::modelAboutToBeReset, this, &FilasDeIconos::beginResetModel);
        connect(m_modelo, &QAbstractItemModel::modelReset, this, [this] { rehacer({}); });
        connect(m_modelo, &QAbstractItemModel::dataChanged, this, &FilasDeIconos::alCambiarDatos);
    });
    Q_EMIT modeloChanged();
}

void FilasDeIconos::setColumnas(int columnas)
{
    columnas = std::max(1, columnas);
    if (columnas == m_columnas)
        return;
    // The current cell is an entry number and survives a new width, but its row does not: entry 5
    // is in row 1 with 4 columns and in row 2 with 2. The actualChanged from rehacer covers
    // filaActual too.
    rehacer([this, columnas] { m_columnas = columnas; });
    Q_EMIT columnasChanged();
}

void FilasDeIconos::setActual(int actual)
{
    // With no entries both bounds are -1, which is the only value left.
    actual = std::clamp(actual, -1, cuantas() - 1);
    if (actual == m_actual)
        return;
    m_actual = actual;
    Q_EMIT actualChanged();
}

// Every change of the rows is one reset: the entries come as whole listings. A reset started by
// the entries' own (`cambio` empty) is ended here. The current cell stays where it was while it
// still exists, and is the first one once there are entries; the view is told even when it is
// the same, since a reset moves its own current row.
void FilasDeIconos::rehacer(const std::function<void()> &cambio)
{
    if (cambio) {
        beginResetModel();
        cambio();
    }
    endResetModel();
    const int n = cuantas();
    m_actual = n == 0 ? -1 : std::clamp(m_actual, 0, n - 1);
    Q_EMIT actualChanged();
}

void FilasDeIconos::alCambiarDatos(const QModelIndex &desde, const QModelIndex &hasta, const QList<int> &)
{
    if (!desde.isValid() || !hasta.isValid())
        return;
    // Entries 3 to 9 in 4 columns touch rows 0 to 2, so those whole rows are read again.
    Q_EMIT dataChanged(index(desde.row() / m_columnas), index(hasta.row() / m_columnas), {rolCeldas});
}

bool FilasDeIconos::mover(int tecla, int modificadores, int filasPorPagina)
{
    if (modificadores & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
        return false;
    const int n = cuantas();
    const int c = m_columnas;
    const int a = std::max(0, m_actual);
    const int ultimaFila = (n - 1) / c;
    const int pagina = std::max(1, filasPorPagina) * c;
    int nueva = a;
    switch (tecla) {
    case Qt::Key_Left:
        nueva = a - 1;
        break;
    case Qt::Key_Right:
        nueva = a + 1;
        break;
    case Qt::Key_Up:
        // In the top row the cell stays put instead of jumping to the first entry.
        nueva = a >= c ? a - c : a;
        break;
    case Qt::Key_Down:
        // From entry 7 of 10 in 4 columns this gives 11, which the clamp below turns into 9, the
        // last cell of the short row.
        nueva = a / c < ultimaFila ? a + c : a;
        break;
    case Qt::Key_Home:
        nueva = 0;
        break;
    case Qt::Key_End:
        nueva = n - 1;
        break;
    case Qt::Key_PageUp:
        // Less than a page from the top, it lands in the first row of the same column: from 5,
        // with 4 columns and pages of 2 rows, 5 % 4 = 1.
        nueva = a - pagina >= 0 ? a - pagina : a % c;
        break;
    case Qt::Key_PageDown:
        nueva = std::min(a + pagina, ultimaFila * c + a % c);
        break;
    default:
        return false;
    }
    // An empty list would give the clamp an upper bound below its lower one. The key still counts
    // as handled.
    if (n > 0)
        setActual(std::clamp(nueva, 0, n - 1));
    return true;
}
