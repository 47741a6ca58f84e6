#pragma once

#include "trebo_entrada_export.h"

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>

// Writes a JSON object with its members in the order they are added (QJsonObject sorts them), so
// stored records keep the documented member order.
class TREBO_ENTRADA_EXPORT JsonEnOrden {
public:
    JsonEnOrden &con(const QString &clave, const QJsonValue &valor);
    // A member whose value is JSON text already written (an object or an array of them).
    JsonEnOrden &conTexto(const QString &clave, const QByteArray &json);

    QByteArray texto() const { return '{' + m_miembros.join(',') + '}'; }

    static QByteArray lista(const QList<QByteArray> &elementos) { return '[' + elementos.join(',') + ']'; }

private:
    QList<QByteArray> m_miembros;
};
