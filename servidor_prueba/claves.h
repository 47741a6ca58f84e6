#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// Secrets of the server: random tokens, salted password hashes (PBKDF2-HMAC-SHA256 from
// OpenSSL), digests under which tokens are kept, and the S256 check of RFC 7636.
namespace prueba::claves {

QByteArray azar(int bytes);
QString fichaNueva(); // 32 random bytes, Base64url without padding
QString resumen(const QString &texto); // SHA-256, lower-case hex: how tokens are stored

// {"sal", "hash", "iteraciones"}; never the password itself.
QJsonObject protegerClave(const QString &clave, int iteraciones);
bool claveCorrecta(const QString &clave, const QJsonObject &protegida);

bool igualesSinPista(const QByteArray &a, const QByteArray &b); // constant-time comparison
QString retoS256(const QString &verificador); // Base64url(SHA-256(verifier)), no padding

} // namespace prueba::claves
