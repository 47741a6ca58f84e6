#pragma once

#include "servidor_prueba/servidor.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <httplib.h>

#include <memory>

// One answer as the tests look at it.
struct Respuesta
{
    int estado = 0; // 0: no answer
    QByteArray cuerpo;
    httplib::Headers encabezados;
    QJsonObject objeto() const;
    QJsonArray lista() const;
    QString error() const { return objeto().value(QStringLiteral("error")).toString(); }
    QString encabezado(const char *nombre) const;
};

// A test bench: a server on a fresh root (the demo household unless told otherwise), on a free
// loopback port, and a plain HTTP client to talk to it.
class Banco
{
public:
    explicit Banco(bool demo = true, const std::function<void(prueba::OpcionesServidor &)> &ajustar = {});

    prueba::ServidorPrueba &servidor() { return *m_servidor; }
    QString raiz() const { return m_dir.path(); }
    QString enDisco(const QString &rutaNas) const { return m_dir.path() + QStringLiteral("/nas") + rutaNas; }
    void reiniciar(); // stops the server and starts a new one on the same root

    // `camino` may carry a query, already encoded (see `consulta`).
    Respuesta pedir(const char *metodo, const QString &camino, const QByteArray &cuerpo = {}, const QString &acceso = {},
                    const httplib::Headers &extra = {}, const char *tipo = "application/json");
    Respuesta json(const char *metodo, const QString &camino, const QJsonObject &cuerpo, const QString &acceso = {},
                   const httplib::Headers &extra = {});
    QJsonObject sesion(const char *usuario, const char *clave); // fails the test when refused
    QString entrar(const char *usuario, const char *clave);      // the access token

    static QString consulta(std::initializer_list<std::pair<const char *, QString>> pares);

private:
    QTemporaryDir m_dir;
    prueba::OpcionesServidor m_opciones;
    std::unique_ptr<prueba::ServidorPrueba> m_servidor;
};
