#pragma once

#include "entrada/almacen_nas.h"

#include <QCoroTask>
#include <QObject>
#include <memory>

// The secure storage as docs-cli uses it: every operation goes to the real storage, and the
// program can wait, before it ends, until the last one has landed. The accounts write a renewed
// refresh token without waiting for it; a process that ended first would keep the old token,
// which the NAS no longer accepts once it has handed out the new one.
class AlmacenQueTermina : public QObject, public AlmacenNas
{
    Q_OBJECT

public:
    explicit AlmacenQueTermina(std::shared_ptr<AlmacenNas> real);

    QCoro::Task<std::optional<QString>> leer(QString clave) override;
    QCoro::Task<> escribir(QString clave, QString valor) override;
    QCoro::Task<> borrar(QString clave) override;

    int pendientes() const { return m_pendientes; }

Q_SIGNALS:
    // The last pending operation has ended.
    void libre();

private:
    // Counts an operation from its start to its end, also when it fails.
    class EnCurso;

    std::shared_ptr<AlmacenNas> m_real;
    int m_pendientes = 0;
};
