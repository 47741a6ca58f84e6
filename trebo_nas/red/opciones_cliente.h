#pragma once

#include "trebo_red_export.h"
#include "red/app_nas.h"
#include "red/fichas.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;

// This device as the NAS knows it: "X-Vantic-Dispositivo" and "X-Vantic-Tipo".
struct TREBO_RED_EXPORT Dispositivo
{
    QString id;
    QString tipo; // "windows" in this program
};

// What a ClienteNas is made from.
struct TREBO_RED_EXPORT OpcionesCliente
{
    QUrl base;
    AppNas app = AppNas::docs();
    std::optional<Dispositivo> dispositivo;
    // Receives the new tokens (or nothing) each time they change.
    std::function<void(const std::optional<Fichas> &)> alCambiarFichas;
    // The plain HTTP client to send through; when null the client makes its own. Not owned.
    QNetworkAccessManager *red = nullptr;
};
