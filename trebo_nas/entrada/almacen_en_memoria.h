#pragma once

#include "trebo_entrada_export.h"
#include "entrada/almacen_nas.h"

#include <QMap>

#include <memory>

// Secure storage kept in memory, for tests and tools that must not touch the real one. Every
// operation completes on a later turn of the event loop, as the real storage does. It can be told
// to refuse reading or writing, to reproduce a locked or broken store.
class TREBO_ENTRADA_EXPORT AlmacenEnMemoria : public AlmacenNas {
public:
    QCoro::Task<std::optional<QString>> leer(QString clave) override;
    QCoro::Task<> escribir(QString clave, QString valor) override;
    QCoro::Task<> borrar(QString clave) override;

    // Direct access for setting up and checking, without waiting.
    std::optional<QString> valor(const QString &clave) const;
    void poner(const QString &clave, const QString &valor);
    QMap<QString, QString> valores() const { return m_estado->valores; }

    // While set, reading fails; writing and deleting fail likewise with negarEscritura.
    void negarLectura(bool negar) { m_estado->negarLectura = negar; }
    void negarEscritura(bool negar) { m_estado->negarEscritura = negar; }
    // Writing and deleting this one key fail (an empty key: none).
    void negarEscrituraDe(const QString &clave) { m_estado->claveNegada = clave; }

private:
    // Shared with the operations in flight, so that one finishing after the storage is gone is harmless.
    struct TREBO_ENTRADA_EXPORT Estado {
        QMap<QString, QString> valores;
        bool negarLectura = false;
        bool negarEscritura = false;
        QString claveNegada;

        bool niega(const QString &clave) const { return negarEscritura || (!claveNegada.isEmpty() && clave == claveNegada); }
    };
    std::shared_ptr<Estado> m_estado = std::make_shared<Estado>();
};
