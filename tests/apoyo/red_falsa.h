#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QUrl>

#include <chrono>
#include <functional>

class RespuestaFalsa;

// A request as the fake network received it.
struct PedidoFalso
{
    QByteArray verbo;
    QUrl url;
    QList<QNetworkReply::RawHeaderPair> encabezados;
    QByteArray cuerpo;

    bool tiene(const QByteArray &nombre) const;
    QByteArray encabezado(const QByteArray &nombre) const; // names compare case-insensitively
    QJsonObject json() const;                               // the body as a JSON object
};

// How the fake network answers one request.
struct Contestacion
{
    enum class Tipo { respuesta, fallaDeRed, nunca };

    Tipo tipo = Tipo::respuesta;
    int estado = 200;
    QList<QNetworkReply::RawHeaderPair> encabezados;
    QByteArray cuerpo;
    QNetworkReply::NetworkError error = QNetworkReply::ConnectionRefusedError;
    std::chrono::milliseconds demora{0};

    static Contestacion json(int estado, const QJsonObject &cuerpo);
    static Contestacion crudo(int estado, const QByteArray &cuerpo, const QByteArray &tipoDeContenido);
    static Contestacion html(int estado, const QByteArray &cuerpo = "<html><body>no</body></html>");
    static Contestacion falla(QNetworkReply::NetworkError error = QNetworkReply::ConnectionRefusedError);
    static Contestacion nunca();
    // The same answer, given after `demora`.
    Contestacion tras(std::chrono::milliseconds demora) const;
};

// A QNetworkAccessManager that never touches the network: each request goes to a scripted handler
// that says how to answer it (status, headers, body; after a delay; never; a network error), and
// every request is recorded with its headers and body. The network seam of unit tests.
class RedFalsa : public QNetworkAccessManager
{
    Q_OBJECT

public:
    using Manejador = std::function<Contestacion(const PedidoFalso &)>;

    explicit RedFalsa(Manejador manejador = {}, QObject *parent = nullptr);

    void alPedir(Manejador manejador) { manejador_ = std::move(manejador); }
    const QList<PedidoFalso> &pedidos() const { return pedidos_; }
    // The requests whose URL path is `ruta`, in order.
    QList<PedidoFalso> pedidosA(const QString &ruta) const;
    int cuantos(const QString &ruta) const { return int(pedidosA(ruta).size()); }
    // The replies still waiting for an answer (those told `nunca`), oldest first; answer them with
    // RespuestaFalsa::contestar.
    QList<RespuestaFalsa *> enEspera() const;
    void olvidar() { pedidos_.clear(); }

protected:
    QNetworkReply *createRequest(Operation operacion, const QNetworkRequest &pedido,
                                 QIODevice *datos) override;

private:
    Manejador manejador_;
    QList<PedidoFalso> pedidos_;
    QList<QPointer<RespuestaFalsa>> respuestas_;
};
