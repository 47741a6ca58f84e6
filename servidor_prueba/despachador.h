#pragma once

#include "servidor_prueba/api_cambios.h"
#include "servidor_prueba/api_carpetas.h"
#include "servidor_prueba/api_docs.h"
#include "servidor_prueba/api_llave.h"
#include "servidor_prueba/api_personas.h"
#include "servidor_prueba/api_pruebas.h"
#include "servidor_prueba/api_sesion.h"
#include "servidor_prueba/api_subida.h"
#include "servidor_prueba/ruta_api.h"

#include <httplib.h>

namespace prueba {

class Nucleo;
class ServidorPrueba;

// Takes every HTTP request: notes it, applies the faults, finds its endpoint, checks the session
// and the role, replays the first answer of a repeated one-time key, runs the handler under the
// server's lock and turns every refusal into a JSON {"error": code}.
class Despachador
{
public:
    static constexpr size_t cuerpoMaximo = 64 * 1024;                // JSON bodies
    static constexpr size_t tramoMaximo = 8 * 1024 * 1024 + 64 * 1024; // upload chunks

    Despachador(Nucleo &nucleo, ServidorPrueba &servidor);
    void atender(const httplib::Request &req, httplib::Response &res);

private:
    void despachar(const RutaApi &ruta, Pedido &p);
    Nucleo &n;
    ApiSesion m_sesion;
    ApiLlave m_llave;
    ApiDocs m_docs;
    ApiCambios m_cambios;
    ApiSubida m_subida;
    ApiPersonas m_personas;
    ApiCarpetas m_carpetas;
    ApiPruebas m_pruebas;
    QList<RutaApi> m_rutas;
};

} // namespace prueba
