#pragma once

#include "trebo_entrada_export.h"
#include "entrada/almacen_nas.h"

#include <QString>

#include <memory>

// This computer as the NAS sees it: a random id made once and kept in secure storage, and the
// device type. The NAS client sends both with every request.
struct TREBO_ENTRADA_EXPORT EsteDispositivo {
    QString id;
    QString tipo;

    // Reads "docs.aparato"; when it is missing or empty, makes a new id and stores it first.
    // Fails with ErrorAlmacen when the storage refuses.
    static QCoro::Task<EsteDispositivo> cargar(std::shared_ptr<AlmacenNas> almacen);

    // 32 lowercase hexadecimal characters from the system's secure random source.
    static QString idNuevo();
};
