#pragma once

#include "trebo_red_export.h"
#include "red/plazos.h"
#include "red/respuesta_http.h"

#include <QUrl>

#include <chrono>
#include <functional>
#include <utility>

class ConLlave;
class QNetworkReply;

// One request of the NAS pipeline. `empezar` starts it on the address that was just proven (build
// the URL with ClienteNas::urlEn on that address and the headers with encabezadosPara) and sends it
// through the operation's ConLlave. The pipeline may run it more than once (after a renewal, after
// a time-out, on another address). `alResponder`, when set, sees each complete answer and gives the
// answer the pipeline judges (the documents client uses it to keep the real answer).
struct TREBO_RED_EXPORT Pedido
{
    using Empezar = std::function<QNetworkReply *(ConLlave &http, const QUrl &direccion)>;
    using AlResponder = std::function<RespuestaHttp(const RespuestaHttp &)>;

    Pedido(Empezar empezar_, AlResponder alResponder_ = {})
        : empezar(std::move(empezar_)), alResponder(std::move(alResponder_)) {}

    Empezar empezar;
    AlResponder alResponder;
};

// Named options of ClienteNas::enviar.
struct TREBO_RED_EXPORT OpcionesDeEnvio
{
    bool comprobarYa = false;                         // force a fresh identity check first
    std::chrono::milliseconds espera = Plazos::pedido; // covers the whole answer
    bool otraDireccion = true;                        // may wait for the election and fall back
};
