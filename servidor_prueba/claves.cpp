/*
 * Produces and checks the secrets the server hands out or stores. Random tokens come from
 * OpenSSL's generator and are kept as plain digests, whereas passwords go through a slow salted
 * derivation that protegerClave writes and claveCorrecta repeats with the stored salt and count. A
 * failure in OpenSSL's generator or derivation is thrown as an exception, so no half-filled buffer
 * is returned.
 */
#include "servidor_prueba/claves.h"

#include <QCryptographicHash>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace prueba::claves {

namespace {
constexpr int largoHash = 32;

QByteArray derivar(const QString &clave, const QByteArray &sal, int vueltas)
{
    const QByteArray texto = clave.toUtf8();
    QByteArray salida(largoHash, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(texto.constData(), int(texto.size()),
                          reinterpret_cast<const unsigned char *>(sal.constData()), int(sal.size()),
                          vueltas, EVP_sha256(), largoHash,
                          reinterpret_cast<unsigned char *>(salida.data()))
        != 1)
        throw std::runtime_error("PBKDF2 failed");
    return salida;
}
} // namespace

QByteArray azar(int bytes)
{
    QByteArray salida(bytes, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(salida.data()), bytes) != 1)
        throw std::runtime_error("no secure random source");
    return salida;
}

QString fichaNueva()
{
    // 32 bytes make 44 Base64 characters with one "=" at the end; without it the token has 43,
    // none needing escapes in a URL.
    return QString::fromLatin1(
        azar(32).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString resumen(const QString &texto)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(texto.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QJsonObject protegerClave(const QString &clave, int iteraciones)
{
    const QByteArray sal = azar(16);
    // The count is stored beside the hash, so a later change of iterations leaves older passwords
    // checkable.
    return {
        {QStringLiteral("sal"), QString::fromLatin1(sal.toBase64())},
        {QStringLiteral("hash"), QString::fromLatin1(derivar(clave, sal, iteraciones).toBase64())},
        {QStringLiteral("iteraciones"), iteraciones},
    };
}

bool claveCorrecta(const QString &clave, const QJsonObject &protegida)
{
    const QByteArray sal = QByteArray::fromBase64(protegida.value(QStringLiteral("sal")).toString().toLatin1());
    const QByteArray hash = QByteArray::fromBase64(protegida.value(QStringLiteral("hash")).toString().toLatin1());
    const int vueltas = protegida.value(QStringLiteral("iteraciones")).toInt();
    // Absent fields read as empty or 0 and end here as a mismatch, before any derivation.
    if (sal.isEmpty() || hash.size() != largoHash || vueltas < 1)
        return false;
    return igualesSinPista(derivar(clave, sal, vueltas), hash);
}

bool igualesSinPista(const QByteArray &a, const QByteArray &b)
{
    // The sizes must match first, because CRYPTO_memcmp reads the same length from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

QString retoS256(const QString &verificador)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(verificador.toUtf8(), QCryptographicHash::Sha256)
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace prueba::claves
