#pragma once

#include "trebo_red_export.h"

#include <QByteArray>
#include <QString>

#include <exception>

// The one failure of a request to the NAS: a code text and the HTTP status (0 when no HTTP answer
// arrived). Its text never carries a token or an address.
class TREBO_RED_EXPORT ErrorNas : public std::exception
{
public:
    ErrorNas(QString codigo, int estadoHttp);

    const QString &codigo() const { return codigo_; }
    int estadoHttp() const { return estadoHttp_; }
    // "ErrorNas({codigo}, {estadoHttp})"
    QString texto() const;
    const char *what() const noexcept override { return textoUtf8_.constData(); }

    static ErrorNas sinConexion();        // "sin_conexion", 0
    static ErrorNas nasCambio();          // "nas_cambio", 0
    static ErrorNas nasSinComprobar();    // "nas_sin_comprobar", 0
    static ErrorNas sesionVencida();      // "sesion_vencida", 401

private:
    QString codigo_;
    int estadoHttp_;
    QByteArray textoUtf8_;
};
