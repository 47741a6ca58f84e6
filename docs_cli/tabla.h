#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// Rows of text laid out in columns for the terminal: each column as wide as its widest cell,
// two blanks between columns, numbers aligned to the right. A cell is one line: its control
// characters are shown escaped.
class Tabla
{
public:
    enum Alineacion { izquierda, derecha };

    explicit Tabla(QList<Alineacion> alineaciones);

    void agregar(QStringList celdas);
    bool vacia() const { return m_filas.isEmpty(); }
    // The rows, each ending with a line end; trailing blanks are not written.
    QString texto() const;
    // The same text handed out in pieces of some kilobytes, so a long table is never whole in
    // memory twice.
    void escribir(const std::function<void(const QString &)> &escribir) const;

private:
    QList<Alineacion> m_alineaciones;
    QList<QStringList> m_filas;
};
