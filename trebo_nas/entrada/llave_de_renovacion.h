#pragma once

#include "trebo_entrada_export.h"
#include "entrada/almacen_nas.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

// The one-time key of a token renewal. The NAS takes a refresh token once and answers a repeated
// request with the same key as it answered the first one; a key made from the refresh token lets
// any process of this computer get back the answer of a renewal whose owner went away before it
// stored the new token (the program ended, the session was dropped, the answer came too late).
// The key is keyed with a secret kept in the secure storage, so a spent refresh token alone does
// not give back the tokens that replaced it.
class TREBO_ENTRADA_EXPORT LlaveDeRenovacion
{
public:
    // 32 lowercase hexadecimal characters for `renovacion`; a random key when the storage cannot
    // give the secret.
    static QCoro::Task<QString> para(std::shared_ptr<AlmacenNas> almacen, QString renovacion);

    // The key for `renovacion` under `secreto`.
    static QString conSecreto(const QString &secreto, const QString &renovacion);
};
