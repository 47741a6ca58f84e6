#pragma once

#include "red_falsa.h"

#include <QNetworkReply>
#include <QTimer>

// The reply of the fake network: finishes the way a Contestacion says, like Qt's HTTP replies do
// (status attribute, headers, the matching error for 4xx and 5xx), or stays open until answered
// or aborted.
class RespuestaFalsa : public QNetworkReply
{
    Q_OBJECT

public:
    RespuestaFalsa(const QNetworkRequest &pedido, QNetworkAccessManager::Operation operacion,
                   const QByteArray &verbo, QObject *parent = nullptr);

    // Finishes the reply now (or after the answer's delay).
    void contestar(const Contestacion &contestacion);
    bool contestada() const { return contestada_; }

    void abort() override;
    qint64 bytesAvailable() const override;
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *datos, qint64 maximo) override;

private:
    void terminar(const Contestacion &contestacion);

    QByteArray cuerpo_;
    qint64 leido_ = 0;
    bool contestada_ = false;
    QTimer demora_;
};
