#pragma once

#include "trebo_entrada_export.h"
#include "entrada/almacen_nas.h"

#include <memory>

// The secure storage of this operating system, under one service name: the Secret Service on
// Linux; on Windows the per-user credential store, whose entries hold at most 2,560 bytes, so that
// longer values (the account list with many accounts) are kept in pieces (AlmacenEnPartes).
class TREBO_ENTRADA_EXPORT AlmacenPlataforma : public AlmacenNas {
public:
    explicit AlmacenPlataforma(QString servicio = QStringLiteral("Docs"));

    QCoro::Task<std::optional<QString>> leer(QString clave) override;
    QCoro::Task<> escribir(QString clave, QString valor) override;
    QCoro::Task<> borrar(QString clave) override;

private:
    std::shared_ptr<AlmacenNas> m_almacen;
};
