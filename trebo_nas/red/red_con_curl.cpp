/*
 * Splits requests between two roads: those marked by deArchivo become a RespuestaCurl driven by
 * libcurl, and the rest go to Qt's own manager. createRequest makes the choice, and for the
 * libcurl road takes the verb from verboDe and the proxy from proxyPara. The libcurl replies share
 * one loop, created on first use.
 */
#include "red/red_con_curl.h"

#include "red/bucle_curl.h"
#include "red/libcurl.h"
#include "red/respuesta_curl.h"

#include <QNetworkProxyFactory>

namespace {
// The request attribute that marks a file's bytes.
constexpr auto atributoDeArchivo = QNetworkRequest::Attribute(QNetworkRequest::User + 17);

QByteArray verboDe(QNetworkAccessManager::Operation operacion, const QNetworkRequest &pedido)
{
    switch (operacion) {
    case QNetworkAccessManager::HeadOperation:
        return "HEAD";
    case QNetworkAccessManager::GetOperation:
        return "GET";
    case QNetworkAccessManager::PutOperation:
        return "PUT";
    case QNetworkAccessManager::PostOperation:
        return "POST";
    case QNetworkAccessManager::DeleteOperation:
        return "DELETE";
    default:
        // sendCustomRequest leaves its verb in this attribute, so a custom "PATCH" comes back as
        // "PATCH".
        return pedido.attribute(QNetworkRequest::CustomVerbAttribute).toByteArray();
    }
}

// Qt can use a caching proxy for plain HTTP only; libcurl none of the other kinds Qt knows.
bool sirve(const QNetworkProxy &proxy, const QUrl &url)
{
    switch (proxy.type()) {
    case QNetworkProxy::NoProxy:
    case QNetworkProxy::HttpProxy:
    case QNetworkProxy::Socks5Proxy:
        return true;
    case QNetworkProxy::HttpCachingProxy:
        return url.scheme() == QLatin1String("http");
    default:
        return false;
    }
}
} // namespace

RedConCurl::RedConCurl(QObject *parent)
    : QNetworkAccessManager(parent)
{
    // Qt 6 follows redirects by default; with the manual policy a 3xx comes back as the answer
    // itself.
    setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

// Replies and loop are all children of this manager, and QObject's own clean-up would not keep the
// order needed here.
RedConCurl::~RedConCurl()
{
    // The transfers end before the loop that drives them.
    for (RespuestaCurl *respuesta : findChildren<RespuestaCurl *>(Qt::FindDirectChildrenOnly))
        delete respuesta;
}

void RedConCurl::deArchivo(QNetworkRequest &pedido)
{
    pedido.setAttribute(atributoDeArchivo, true);
}

bool RedConCurl::esDeArchivo(const QNetworkRequest &pedido)
{
    return pedido.attribute(atributoDeArchivo).toBool();
}

std::optional<QNetworkProxy> RedConCurl::proxyPara(const QUrl &url) const
{
    // The order QNetworkAccessManager itself asks in.
    const QNetworkProxyQuery consulta(url);
    QList<QNetworkProxy> lista;
    if (proxyFactory())
        lista = proxyFactory()->queryProxy(consulta);
    else if (proxy().type() != QNetworkProxy::DefaultProxy)
        lista = {proxy()};
    else
        lista = QNetworkProxyFactory::proxyForQuery(consulta);
    if (lista.isEmpty())
        return QNetworkProxy(QNetworkProxy::NoProxy);
    // The first usable proxy wins, in list order. If none is usable the result is empty, not
    // NoProxy, and RespuestaCurl then fails with ProxyNotFoundError instead of going direct.
    for (const QNetworkProxy &candidato : std::as_const(lista)) {
        if (sirve(candidato, url))
            return candidato;
    }
    return std::nullopt;
}

QNetworkReply *RedConCurl::createRequest(Operation operacion, const QNetworkRequest &pedido, QIODevice *datos)
{
    // The mark is tested first, so an unmarked request never causes libcurl to be opened.
    if (!esDeArchivo(pedido) || !LibCurl::abrir())
        return QNetworkAccessManager::createRequest(operacion, pedido, datos);
    if (!m_bucle)
        m_bucle = new BucleCurl(this);
    return new RespuestaCurl(m_bucle, operacion, pedido, verboDe(operacion, pedido), datos, proxyPara(pedido.url()),
                             this);
}
