#pragma once

#include "docs_api_export.h"
#include "docs_ondrel/api/entrada.h"

#include <QJsonObject>
#include <QList>

// The listing of one folder: its entries in the server's order and whether the signed-in
// person may change things in it.
class DOCS_API_EXPORT Contenido
{
    Q_GADGET
    Q_PROPERTY(bool escribible READ escribible CONSTANT)
    Q_PROPERTY(QList<Entrada> entradas READ entradas CONSTANT)

public:
    Contenido() = default;
    Contenido(bool escribible, QList<Entrada> entradas);

    // "ruta" must be a text (it is not kept); "escribible" and "entradas" may be missing.
    static Contenido desde(const QJsonObject &json);

    bool escribible() const { return m_escribible; }
    const QList<Entrada> &entradas() const { return m_entradas; }

private:
    bool m_escribible = false;
    QList<Entrada> m_entradas;
};

Q_DECLARE_METATYPE(Contenido)
