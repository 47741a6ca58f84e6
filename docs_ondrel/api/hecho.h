#pragma once

#include "docs_api_export.h"

#include <QJsonObject>
#include <QStringList>
#include <optional>

// The result of a change on the server: the paths it produced or touched and, when the server
// can revert it, the number `deshacer` takes.
class DOCS_API_EXPORT Hecho
{
public:
    Hecho() = default;
    Hecho(QStringList rutas, std::optional<qint64> movimiento);

    // "ruta" (when a text) first, then every element of "rutas"; "movimiento" truncated.
    static Hecho desde(const QJsonObject &json);

    const QStringList &rutas() const { return m_rutas; }
    const std::optional<qint64> &movimiento() const { return m_movimiento; }

private:
    QStringList m_rutas;
    std::optional<qint64> m_movimiento;
};
