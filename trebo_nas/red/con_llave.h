#pragma once

#include "trebo_red_export.h"

#include <QByteArray>
#include <QNetworkRequest>
#include <QPointer>

#include <memory>

class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;
class UnaVez;

// The HTTP client of one operation: hands each request to the plain client and, when the operation
// has a one-time key and the method changes something (not GET, HEAD or OPTIONS), adds the key as
// "Vantic-Una-Vez" and marks it used. Redirects are never followed, so headers never reach an
// address other than the one the request names.
class TREBO_RED_EXPORT ConLlave
{
public:
    ConLlave(QNetworkAccessManager *red, std::shared_ptr<UnaVez> unaVez);

    QNetworkReply *send(QNetworkRequest pedido, const QByteArray &verbo, const QByteArray &cuerpo = {});
    // A body read from `cuerpo` as it is sent; the device must outlive the reply.
    QNetworkReply *send(QNetworkRequest pedido, const QByteArray &verbo, QIODevice *cuerpo);
    QNetworkReply *get(const QNetworkRequest &pedido) { return send(pedido, "GET"); }
    QNetworkReply *post(const QNetworkRequest &pedido, const QByteArray &cuerpo) { return send(pedido, "POST", cuerpo); }

    QNetworkAccessManager *red() const { return red_; }
    const std::shared_ptr<UnaVez> &unaVez() const { return unaVez_; }

private:
    void preparar(QNetworkRequest &pedido, const QByteArray &verbo);

    QPointer<QNetworkAccessManager> red_;
    std::shared_ptr<UnaVez> unaVez_;
};
