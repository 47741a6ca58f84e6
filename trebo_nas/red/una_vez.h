#pragma once

#include "trebo_red_export.h"

#include <QString>

// The one-time key of one operation (one conSesion or one token renewal). Every request of the
// operation that changes something carries it as "Vantic-Una-Vez", so the server can tell a
// repeated request from a new one. It travels down the request path as an explicit value
// (std::shared_ptr<UnaVez>); no request outside the operation can see it.
class TREBO_RED_EXPORT UnaVez
{
public:
    UnaVez();
    // An operation whose key is given (a renewal's, made from its refresh token).
    explicit UnaVez(QString llave);

    // 16 bytes from the system's secure random source as 32 lowercase hexadecimal characters.
    static QString llaveNueva();

    const QString &llave() const { return llave_; }
    // The key went out on a request.
    bool usada() const { return usada_; }
    void marcarUsada() { usada_ = true; }
    // The one retry after a time-out was made with this key.
    bool reintentada() const { return reintentada_; }
    void marcarReintentada() { reintentada_ = true; }

private:
    QString llave_;
    bool usada_ = false;
    bool reintentada_ = false;
};
