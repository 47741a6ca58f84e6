/*
 * Holds the key of one operation, drawn fresh from the system's random source or taken as the
 * caller gives it.
 */
#include "red/una_vez.h"

#include <QRandomGenerator>

UnaVez::UnaVez() : llave_(llaveNueva()) {}

UnaVez::UnaVez(QString llave) : llave_(std::move(llave)) {}

QString UnaVez::llaveNueva()
{
    static constexpr char digitos[] = "0123456789abcdef";
    QString llave;
    llave.reserve(32);
    for (int i = 0; i < 16; ++i) {
        const auto byte = QRandomGenerator::system()->bounded(256);
        // High half first: 167 (0xa7) gives "a", then "7".
        llave.append(QLatin1Char(digitos[byte >> 4]));
        llave.append(QLatin1Char(digitos[byte & 0xf]));
    }
    return llave;
}
