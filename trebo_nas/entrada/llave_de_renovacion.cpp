/*
 * Computes an HMAC-SHA256 over the refresh token with a stored secret, so equal inputs give equal
 * keys. The secret is made on first use and read back before it serves. A failure of the storage
 * ends in a random key, not in an exception for the caller.
 */
#include "entrada/llave_de_renovacion.h"

#include "entrada/claves.h"
#include "entrada/error_almacen.h"
#include "entrada/registro_entrada.h"
#include "red/una_vez.h"

#include <QMessageAuthenticationCode>

namespace {

QCoro::Task<QString> secretoDe(std::shared_ptr<AlmacenNas> almacen)
{
    std::optional<QString> secreto = co_await almacen->leer(claves::secretoDeRenovacion);
    if (secreto && !secreto->isEmpty())
        co_return *secreto;
    // Two processes may make one at the same time: the one stored last is the one everybody reads.
    co_await almacen->escribir(claves::secretoDeRenovacion, UnaVez::llaveNueva() + UnaVez::llaveNueva());
    // Read again instead of using the value just written: another process may have stored its own
    // since, and both must derive from the same one.
    secreto = co_await almacen->leer(claves::secretoDeRenovacion);
    if (!secreto || secreto->isEmpty())
        throw ErrorAlmacen(claves::secretoDeRenovacion, QStringLiteral("no quedó guardado"));
    co_return *secreto;
}

} // namespace

QCoro::Task<QString> LlaveDeRenovacion::para(std::shared_ptr<AlmacenNas> almacen, QString renovacion)
{
    try {
        const QString secreto = co_await secretoDe(almacen);
        co_return conSecreto(secreto, renovacion);
    } catch (const std::exception &error) {
        qCDebug(registroEntrada) << "Docs: no se pudo:" << error.what();
    }
    // The renewal can still go out with this key, but a repeat of it will carry a different one.
    co_return UnaVez::llaveNueva();
}

QString LlaveDeRenovacion::conSecreto(const QString &secreto, const QString &renovacion)
{
    const QByteArray resumen =
        QMessageAuthenticationCode::hash(renovacion.toUtf8(), secreto.toUtf8(), QCryptographicHash::Sha256);
    // The hash is 32 bytes, so 64 hexadecimal digits; the first 32 keep 128 bits of it.
    return QString::fromLatin1(resumen.toHex().left(32));
}
