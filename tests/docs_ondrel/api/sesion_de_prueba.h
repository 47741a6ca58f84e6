#pragma once

#include "docs_ondrel/api/cliente_nas_docs.h"

#include "red/red_con_curl.h"
#include <QUrlQuery>
#include <functional>
#include <memory>

// A NAS client signed in on a test server as one of its demo people.
std::unique_ptr<ClienteNasDocs> entrarEn(const QUrl &base, const char *usuario, const char *clave,
                                         QNetworkAccessManager *red = nullptr);

// A client on a fake network, with valid tokens and no NAS identity to prove.
std::unique_ptr<ClienteNasDocs> clienteFalso(QNetworkAccessManager *red);

// The real network (file bodies through libcurl, as in the app), watched: records every request (verb, address, body size) and lets a test
// rewrite an address before it goes out, to make a well-behaved server answer a misstep.
class RedEspia : public RedConCurl
{
    Q_OBJECT

public:
    struct Visto
    {
        QByteArray verbo;
        QUrl url;
        qint64 bytes = 0;
        bool porCurl = false; // sent by libcurl, not Qt
    };
    using Reescribir = std::function<QUrl(const QByteArray &verbo, const QUrl &url)>;

    void alPedir(Reescribir reescribir) { m_reescribir = std::move(reescribir); }
    QList<Visto> vistos(const QByteArray &verbo, const QString &ruta) const;
    // The "desde" of each chunk sent, in order.
    QList<qint64> desdes() const;
    void olvidar() { m_vistos.clear(); }
    // Requests that have not ended yet.
    int enCurso() const { return m_enCurso; }

protected:
    QNetworkReply *createRequest(Operation operacion, const QNetworkRequest &pedido,
                                 QIODevice *datos) override;

private:
    QList<Visto> m_vistos;
    Reescribir m_reescribir;
    int m_enCurso = 0;
};
