#pragma once

#include "entrada/almacen_nas.h"

#include <QString>

// Secure storage stand-in that several processes share, as they share the system's secret store:
// one file per key in a folder, each write replacing its file whole.
class AlmacenEnCarpeta : public AlmacenNas
{
public:
    explicit AlmacenEnCarpeta(QString carpeta);

    QCoro::Task<std::optional<QString>> leer(QString clave) override;
    QCoro::Task<> escribir(QString clave, QString valor) override;
    QCoro::Task<> borrar(QString clave) override;

private:
    QString archivo(const QString &clave) const;

    QString m_carpeta;
};
