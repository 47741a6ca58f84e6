/*
 * Loads the device id from storage, or creates and stores one on first use.
 */
#include "entrada/este_dispositivo.h"

#include "entrada/claves.h"

#include <QByteArray>
#include <QRandomGenerator>

QCoro::Task<EsteDispositivo> EsteDispositivo::cargar(std::shared_ptr<AlmacenNas> almacen)
{
    auto id = co_await almacen->leer(claves::aparato);
    if (!id || id->isEmpty()) {
        id = idNuevo();
        // A failed write ends the task here, so an id that was not stored is not returned.
        co_await almacen->escribir(claves::aparato, *id);
    }
    co_return EsteDispositivo{*id, QStringLiteral("windows")};
}

QString EsteDispositivo::idNuevo()
{
    // 16 bytes, two digits each, give 32 characters.
    QByteArray bytes(16, Qt::Uninitialized);
    for (auto &byte : bytes)
        byte = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return QString::fromLatin1(bytes.toHex());
}
