#pragma once

#include "docs_pantallas_export.h"
#include "docs_ondrel/pantallas/modelo_de_entradas.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <functional>

// The icon view's entries cut into rows of `columnas` cells. A view of rows keeps whole rows and
// gives them other entries as it scrolls, instead of making a cell for every entry that comes
// into view. Each row gives the number of its first entry (`primera`) and its cells (`celdas`),
// each with `entrada` and `elegida`; the last row may be short. It also keeps the keyboard's
// current cell (`actual`, -1 with no entries) and moves it as the keys of a grid do.
class DOCS_PANTALLAS_EXPORT FilasDeIconos : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ModeloDeEntradas *modelo READ modelo WRITE setModelo NOTIFY modeloChanged)
    Q_PROPERTY(int columnas READ columnas WRITE setColumnas NOTIFY columnasChanged)
    Q_PROPERTY(int actual READ actual WRITE setActual NOTIFY actualChanged)
    Q_PROPERTY(int filaActual READ filaActual NOTIFY actualChanged)

public:
    enum Rol { rolPrimera = Qt::UserRole + 1, rolCeldas };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &padre = {}) const override;
    QVariant data(const QModelIndex &indice, int rol) const override;
    QHash<int, QByteArray> roleNames() const override;

    ModeloDeEntradas *modelo() const { return m_modelo; }
    void setModelo(ModeloDeEntradas *modelo);
    int columnas() const { return m_columnas; }
    void setColumnas(int columnas);
    int actual() const { return m_actual; }
    void setActual(int actual);
    int filaActual() const { return m_actual < 0 ? -1 : m_actual / m_columnas; }

    // Moves the current cell for a key: the arrows to the next cell in reading order (Left and
    // Right cross the ends of rows) or the row above or below (into a short last row, its last
    // cell), Home and End to the first and last entry, Page Up and Page Down by `filasPorPagina`
    // rows in the same column. Gives whether the key was one of these; keys held with Alt,
    // Control or Meta are left to others.
    Q_INVOKABLE bool mover(int tecla, int modificadores, int filasPorPagina);

Q_SIGNALS:
    void modeloChanged();
    void columnasChanged();
    void actualChanged();

private:
    int cuantas() const { return m_modelo ? m_modelo->rowCount() : 0; }
    void rehacer(const std::function<void()> &cambio);
    void alCambiarDatos(const QModelIndex &desde, const QModelIndex &hasta, const QList<int> &roles);

    QPointer<ModeloDeEntradas> m_modelo;
    int m_columnas = 1;
    int m_actual = -1;
};
