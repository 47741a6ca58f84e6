#pragma once

#include "trebo_entrada_export.h"
#include "entrada/almacen_nas.h"

// The operating system's secure storage through QtKeychain, one entry per key: the per-user
// credential store on Windows, the Secret Service on Linux. Never falls back to a plain file. Holds
// no state besides the service name under which every key lives.
class TREBO_ENTRADA_EXPORT AlmacenLlavero : public AlmacenNas {
public:
    explicit AlmacenLlavero(QString servicio);

    QCoro::Task<std::optional<QString>> leer(QString clave) override;
    QCoro::Task<> escribir(QString clave, QString valor) override;
    QCoro::Task<> borrar(QString clave) override;

private:
    QString m_servicio;
};
