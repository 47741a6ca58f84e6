#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpressionMatch>
#include <QString>

#include <httplib.h>

#include <exception>
#include <functional>
#include <optional>

namespace prueba {

struct Persona;

// A refusal: the HTTP status and the "error" code of the JSON answer, plus optional members.
struct ErrorPedido : std::exception
{
    ErrorPedido(int estado, QString codigo, QJsonObject extra = {})
        : estado(estado), codigo(std::move(codigo)), extra(std::move(extra)) {}
    const char *what() const noexcept override { return "ErrorPedido"; }
    int estado;
    QString codigo;
    QJsonObject extra;
};

[[noreturn]] void fallar(int estado, const char *codigo, QJsonObject extra = {});

// One request as the handlers see it: typed, checked access to its query and JSON body, the
// person it comes from, and the way to answer. Every read that finds bad input throws a 400.
class Pedido
{
public:
    Pedido(const httplib::Request &req, httplib::Response &res, QRegularExpressionMatch partes);

    QString metodo() const;
    QString camino() const; // the path, without the query
    QString encabezado(const char *nombre) const;
    // Query values are percent-decoded only: "+" stays "+" (RFC 3986), as Qt's clients send it.
    // A value that is not UTF-8 is refused with 400 "consulta_invalida" when read.
    QString consulta(const char *nombre) const; // "" when absent
    bool tieneConsulta(const char *nombre) const;
    qint64 enteroDeConsulta(const char *nombre, qint64 minimo, qint64 maximo) const;
    int idDelCamino(int parte = 1) const; // a decimal id captured from the path
    QString direccionRemota() const;

    QJsonObject cuerpo() const; // the JSON object body; 400 "json_invalido" otherwise
    static QString texto(const QJsonObject &o, const char *clave);
    static std::optional<QString> textoOpcional(const QJsonObject &o, const char *clave);
    static bool booleano(const QJsonObject &o, const char *clave);
    static qint64 entero(const QJsonObject &o, const char *clave, qint64 minimo, qint64 maximo);
    static QList<int> ids(const QJsonObject &o, const char *clave);
    static QStringList textos(const QJsonObject &o, const char *clave);

    void json(const QJsonValue &valor, int estado = 200);
    const httplib::Request &req;
    httplib::Response &res;
    // The signed-in person, for requests that need one; valid until the list of people changes.
    Persona *persona = nullptr;
    httplib::Ranges rangos;     // the "Range" header; only the file endpoint honours it
    QByteArray resumenDelCuerpo; // SHA-256 of the body, when a one-time key binds it
    // Slow work (rendering a thumbnail) that runs after the server's lock is released; it may
    // only touch the response and what it captured.
    std::function<void()> despues;

private:
    QRegularExpressionMatch m_partes;
    QList<std::pair<QString, std::optional<QString>>> m_consulta; // nothing: not UTF-8
};

} // namespace prueba
