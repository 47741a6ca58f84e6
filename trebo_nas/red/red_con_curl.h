#pragma once

#include "trebo_red_export.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>

#include <optional>

class BucleCurl;

// The plain HTTP client of the NAS client. Every request goes through Qt, except those marked as
// carrying a file's bytes (an upload chunk, a file download), which libcurl sends on this same
// event loop and answers with a QNetworkReply like any other. Qt 6.4 hands a request body to its
// network thread in 16 KiB pieces, each with a cross-thread wake-up, and a download's bytes come
// back the same way; that holds a transfer to a fraction of what the link carries. Both roads take
// this manager's proxy decision, verify TLS peers against the system's certificates (TLS 1.2 or
// later) and never follow a redirect. A system without libcurl sends those through Qt as well.
class TREBO_RED_EXPORT RedConCurl : public QNetworkAccessManager
{
    Q_OBJECT

public:
    explicit RedConCurl(QObject *parent = nullptr);
    ~RedConCurl() override;

    // Marks a request whose body or answer is a file's bytes. A manager of another kind (a test's
    // fake network) sends it as any other.
    static void deArchivo(QNetworkRequest &pedido);
    static bool esDeArchivo(const QNetworkRequest &pedido);

    // The proxy Qt would use for `url` through this manager (a NoProxy one to go direct), or
    // nothing when none of those it is given can carry the request (Qt then fails it).
    std::optional<QNetworkProxy> proxyPara(const QUrl &url) const;

protected:
    QNetworkReply *createRequest(Operation operacion, const QNetworkRequest &pedido,
                                 QIODevice *datos) override;

private:
    BucleCurl *m_bucle = nullptr; // made with the first file request
};
