#pragma once

#include "trebo_entrada_export.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// Secure storage with one text per key. Everything the accounts keep (tokens, accounts, addresses,
// the device id) goes through it. Every operation fails with ErrorAlmacen when the storage refuses.
class TREBO_ENTRADA_EXPORT AlmacenNas {
public:
    virtual ~AlmacenNas() = default;

    // The text stored under the key, or none when the key is absent.
    virtual QCoro::Task<std::optional<QString>> leer(QString clave) = 0;
    virtual QCoro::Task<> escribir(QString clave, QString valor) = 0;
    // Deleting an absent key succeeds.
    virtual QCoro::Task<> borrar(QString clave) = 0;
};
