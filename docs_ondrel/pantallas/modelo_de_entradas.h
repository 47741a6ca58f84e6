#pragma once

#include "docs_pantallas_export.h"

#include "docs_ondrel/api/entrada.h"

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QtQml/qqmlregistration.h>

// The entries of a folder as the list and icon views read them, in the order shown, each with
// whether it is selected. Only the rows on screen are ever asked for, so a folder of any size
// costs the views the same.
class DOCS_PANTALLAS_EXPORT ModeloDeEntradas : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each folder screen has its own.")
    Q_PROPERTY(int cuantas READ rowCount NOTIFY cuantasCambio)

public:
    enum Rol { rolEntrada = Qt::UserRole + 1, rolRuta, rolElegida };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &padre = {}) const override;
    QVariant data(const QModelIndex &indice, int rol) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<Entrada> &entradas() const { return m_entradas; }
    // Takes a whole sorted listing at once: one reset, whatever its size. Gives back the entries
    // it replaced, so that the caller can let a large listing go off the UI thread.
    [[nodiscard]] QList<Entrada> poner(QList<Entrada> entradas, const QSet<QString> &elegidas);
    // Marks exactly these paths as selected and tells the views which rows changed.
    void marcar(const QSet<QString> &elegidas);

Q_SIGNALS:
    void cuantasCambio();

private:
    QList<Entrada> m_entradas;
    QSet<QString> m_elegidas;
};
