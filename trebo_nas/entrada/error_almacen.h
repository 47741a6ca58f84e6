#pragma once

#include "trebo_entrada_export.h"

#include <QString>

#include <stdexcept>

// Failure of the secure storage: it could not read, write or delete a key. Carries the key and the
// storage's own explanation, never the value.
class TREBO_ENTRADA_EXPORT ErrorAlmacen : public std::runtime_error {
public:
    ErrorAlmacen(const QString &clave, const QString &motivo)
        : std::runtime_error(QStringLiteral("ErrorAlmacen(%1, %2)").arg(clave, motivo).toStdString())
    {
    }
};
