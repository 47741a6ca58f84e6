#pragma once

#include "trebo_red_export.h"
#include "red/cliente_nas.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <utility>

// Passkey sign-in on a NAS client: the proof-key pair of RFC 7636 (S256), the address of the
// ceremony page the NAS serves, and the exchange of the page's one-time code for session tokens.
class TREBO_RED_EXPORT LlavesDelCliente
{
public:
    using Parametros = QList<std::pair<QString, QString>>;

    // 32 secure random bytes as Base64url without padding (43 characters). Never stored.
    static QString verificadorNuevo();
    // SHA-256 of the verifier's UTF-8 bytes as Base64url without padding (43 characters).
    static QString retoDe(const QString &verificador);

    // The base address with "/llave" appended to its path, no query, and as fragment the
    // parameters in form encoding, in order, followed by "app" and the app's id.
    static QUrl paginaDeLlave(const ClienteNas &cliente, const Parametros &parametros);

    // POST "/api/sesion/llave/canjear" on the base address (never another one); the answer
    // becomes the client's session.
    static QCoro::Task<ClienteNas::Sesion> canjearLlave(ClienteNas &cliente, QString codigo,
                                                        QString verificador);
};
