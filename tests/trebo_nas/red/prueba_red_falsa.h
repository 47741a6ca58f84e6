#pragma once

#include <QObject>

// The fake network reports HTTP statuses the way Qt's own HTTP backend does, checked against a
// real QNetworkAccessManager talking to a loopback server.
class PruebaRedFalsa : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void comoQt_data();
    void comoQt();
    void respuestaLlegadaDuranteUnaPausa();
};
