#pragma once

#include "servidor_prueba/servidor.h"

#include <httplib.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace prueba {

// A Docs server that lies, for tests of what a client does with answers no honest server gives.
// It listens on 127.0.0.1 only, in front of a real ServidorPrueba of its own: sign-in, identity
// and every request the test does not take over go through to the real server untouched; the
// test takes over chosen requests and answers them as its case needs (hostile names, lying
// lengths, endless bodies, gzip bombs, redirects, a folder that lists itself).
class ServidorHostil
{
public:
    using Respuesta = std::function<void(const httplib::Request &, httplib::Response &)>;

    explicit ServidorHostil(OpcionesServidor opciones);
    ~ServidorHostil();
    ServidorHostil(const ServidorHostil &) = delete;
    ServidorHostil &operator=(const ServidorHostil &) = delete;

    bool arrancar();
    QUrl direccion() const; // "http://127.0.0.1:<port>"
    ServidorPrueba &real() { return *m_real; }

    // Answers requests to the path `camino` ("/api/docs/carpeta") whose "ruta" parameter is
    // `ruta` (empty: any) with `respuesta` instead of the real server's answer.
    void tomar(const QString &camino, const QString &ruta, Respuesta respuesta);
    void soltarTodo();
    // Requests to `camino` that reached this server, taken over or not.
    int pedidosA(const QString &camino) const;

    // A listing of the folder `ruta` as the NAS gives it: {"ruta", "escribible", "entradas"}.
    static std::string listado(const QString &ruta, const QJsonArray &entradas);
    // An entry of a listing.
    static QJsonObject entrada(const QString &nombre, const QString &ruta, bool carpeta, double tamano = 0);

private:
    void atender(const httplib::Request &pedido, httplib::Response &respuesta);
    void pasar(const httplib::Request &pedido, httplib::Response &respuesta);

    std::unique_ptr<ServidorPrueba> m_real;
    httplib::Server m_http;
    std::thread m_hilo;
    quint16 m_puerto = 0;
    mutable std::mutex m_cerrojo;
    QMap<QString, Respuesta> m_tomadas; // "camino?ruta" -> answer
    QMap<QString, int> m_pedidos;
};

} // namespace prueba
