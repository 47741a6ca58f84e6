/*
 * Both send overloads stop when the network manager is gone, let preparar adjust their own copy of
 * the request, and hand it to Qt. A device body goes through sendCustomRequest, while a byte body
 * can also take Qt's get or head call.
 */
#include "red/con_llave.h"

#include "red/una_vez.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {
bool cambiaAlgo(const QByteArray &verbo)
{
    // Upper-cased so that "get" and "GET" count alike.
    const QByteArray v = verbo.toUpper();
    return v != "GET" && v != "HEAD" && v != "OPTIONS";
}
} // namespace

ConLlave::ConLlave(QNetworkAccessManager *red, std::shared_ptr<UnaVez> unaVez)
    : red_(red), unaVez_(std::move(unaVez))
{
}

void ConLlave::preparar(QNetworkRequest &pedido, const QByteArray &verbo)
{
    if (unaVez_ && cambiaAlgo(verbo)) {
        pedido.setRawHeader("Vantic-Una-Vez", unaVez_->llave().toLatin1());
        // Marked before the request goes to Qt, so the key counts as used even when the request
        // later fails.
        unaVez_->marcarUsada();
    }
    pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
}

QNetworkReply *ConLlave::send(QNetworkRequest pedido, const QByteArray &verbo, QIODevice *cuerpo)
{
    if (!red_)
        return nullptr;
    preparar(pedido, verbo);
    return red_->sendCustomRequest(pedido, verbo, cuerpo);
}

QNetworkReply *ConLlave::send(QNetworkRequest pedido, const QByteArray &verbo, const QByteArray &cuerpo)
{
    if (!red_)
        return nullptr;
    preparar(pedido, verbo);
    // A GET with a body falls through to sendCustomRequest, because get(pedido) would carry none.
    if (verbo == "GET" && cuerpo.isEmpty())
        return red_->get(pedido);
    if (verbo == "HEAD")
        return red_->head(pedido);
    return red_->sendCustomRequest(pedido, verbo, cuerpo);
}
