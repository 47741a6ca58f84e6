#pragma once

#include "trebo_red_export.h"
#include "red/bucle_curl.h"

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>

#include <functional>
#include <optional>

// One request sent by libcurl, seen as a QNetworkReply: the same signals in the same order
// (metaDataChanged, readyRead, the progress signals, errorOccurred, finished), the status in
// HttpStatusCodeAttribute, Qt's error codes for HTTP statuses and cut connections, abort(). The
// body is read from the request's device as it goes out; a device that fails or ends early ends
// the transfer (UnknownNetworkError), so a request never goes out short. Received bytes wait here
// until read; past readBufferSize() the transfer pauses, so the network never runs ahead of the
// reader by more. A download to disk may take the bytes straight from libcurl instead (volcarEn).
class TREBO_RED_EXPORT RespuestaCurl : public QNetworkReply
{
    Q_OBJECT

public:
    RespuestaCurl(BucleCurl *bucle, QNetworkAccessManager::Operation operacion, const QNetworkRequest &pedido,
                  QByteArray verbo, QIODevice *cuerpo, const std::optional<QNetworkProxy> &proxy,
                  QObject *parent);
    ~RespuestaCurl() override;

    void abort() override;
    void close() override;
    qint64 bytesAvailable() const override;
    bool isSequential() const override { return true; }
    void setReadBufferSize(qint64 tamano) override;

    // Takes the bytes of the body and answers whether it kept them all. Called from inside
    // libcurl: it may not touch this reply.
    using Volcado = std::function<bool(const char *datos, qint64 largo)>;
    // From now on the body's bytes go to `volcar` as they arrive (those waiting here first), so
    // they are copied once, while still in the processor's cache; readyRead and downloadProgress
    // still tell when they came, and nothing waits to be read. A refusal ends the transfer with
    // OperationCanceledError.
    void volcarEn(Volcado volcar);

    // For BucleCurl.
    void *facil() const { return m_facil; }
    void soltarBucle() { m_bucle = nullptr; }
    // Tells what the transfer gathered since the last time.
    void avisar();
    // The transfer ended with libcurl's result code.
    void terminar(int resultado);

protected:
    qint64 readData(char *datos, qint64 maximo) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    struct Llamadas; // libcurl's callbacks
    friend struct Llamadas;

    void lineaDeCabecera(QByteArray linea);
    void cabeceraCompleta();
    qint64 sinLeer() const { return m_entrada.size() - m_leidos; }
    void fallar(NetworkError error, const QString &texto);

    QPointer<BucleCurl> m_bucle;
    void *m_facil = nullptr;
    void *m_encabezados = nullptr;
    QPointer<QIODevice> m_cuerpo; // outlives this reply, as with Qt
    qint64 m_largoDelCuerpo = 0;
    QByteArray m_entrada;
    qint64 m_leidos = 0;
    bool m_pausada = false;
    Volcado m_volcar;
    bool m_volcadoFallido = false;

    int m_estado = 0;
    QByteArray m_razon;
    QList<RawHeaderPair> m_cabeceras;
    bool m_cabeceraLista = false;

    bool m_avisarCabecera = false;
    bool m_avisarDatos = false;
    qint64 m_recibidos = 0;
    qint64 m_subidos = 0;
    qint64 m_recibidosAvisados = -1;
    qint64 m_subidosAvisados = -1;
};
