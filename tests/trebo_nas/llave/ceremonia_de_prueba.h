#pragma once

#include "servidor_prueba/servidor.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QUrlQuery>

#include <optional>

// Does what the test server's passkey page does with Ana's test key, for the page address the flow
// opened: uses the key with the page's challenge and gives the callback address the page would go
// to.
inline std::optional<QUrl> ceremoniaDeAna(const QUrl &pagina)
{
    const QUrlQuery fragmento(pagina.fragment(QUrl::FullyEncoded));
    QNetworkAccessManager red;
    QUrl usar = pagina;
    usar.setPath(QStringLiteral("/api/sesion/llave/usar"));
    usar.setFragment({});
    QNetworkRequest pedido(usar);
    pedido.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    const QJsonObject cuerpo{{QStringLiteral("llave"), QString::fromLatin1(prueba::demo::llaveAna)},
                             {QStringLiteral("reto"), fragmento.queryItemValue(QStringLiteral("reto"))}};
    QNetworkReply *respuesta = red.post(pedido, QJsonDocument(cuerpo).toJson());
    QSignalSpy terminada(respuesta, &QNetworkReply::finished);
    terminada.wait(5000);
    const QJsonObject contestacion = QJsonDocument::fromJson(respuesta->readAll()).object();
    respuesta->deleteLater();
    const QString codigo = contestacion.value(QStringLiteral("codigo")).toString();
    if (codigo.isEmpty())
        return QUrl(QStringLiteral("docs://llave?error=") + contestacion.value(QStringLiteral("error")).toString());
    return QUrl(QStringLiteral("docs://llave?codigo=") + QString::fromLatin1(QUrl::toPercentEncoding(codigo)));
}
