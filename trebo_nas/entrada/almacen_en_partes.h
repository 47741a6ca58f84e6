#pragma once

#include "trebo_entrada_export.h"
#include "entrada/almacen_nas.h"

#include <memory>

// Secure storage over a store that holds at most `limite` bytes (UTF-8) per key, as the Windows
// credential store does (2,560 bytes). A value that fits is stored as it is. A longer one is cut
// into pieces stored under "<key>#a.<n>" or "<key>#b.<n>", and the key itself holds an index: which
// of the two sets, how many pieces, and the SHA-256 of the whole value. A new value goes into the
// set the index does not name, and only then does the index switch to it, so a write that fails
// half-way leaves the previous value whole; the previous set is deleted afterwards, so a value that
// shrinks leaves no stale pieces. A read that meets pieces that do not match the index (another
// write went on meanwhile) reads again, and fails rather than give a mixed value.
class TREBO_ENTRADA_EXPORT AlmacenEnPartes : public AlmacenNas {
public:
    AlmacenEnPartes(std::shared_ptr<AlmacenNas> base, int limite);

    QCoro::Task<std::optional<QString>> leer(QString clave) override;
    QCoro::Task<> escribir(QString clave, QString valor) override;
    QCoro::Task<> borrar(QString clave) override;

    // The pieces of a value, each at most `limite` bytes in UTF-8, never splitting a character.
    static QStringList trocear(const QString &valor, int limite);

    // More pieces than this is a value no account list reaches; it is refused.
    static constexpr int maximoDePartes = 64;

private:
    struct Indice {
        QChar juego;
        int partes = 0;
        QByteArray resumen;
    };
    static std::optional<Indice> indiceDe(const QString &texto);
    static QString textoDeIndice(const Indice &indice);
    static QString clavePieza(const QString &clave, QChar juego, int numero);

    QCoro::Task<std::optional<Indice>> leerIndice(QString clave);
    QCoro::Task<> borrarPiezas(QString clave, Indice indice);

    std::shared_ptr<AlmacenNas> m_base;
    int m_limite;
};
