#pragma once

#include "red/red_con_curl.h"
#include <QHash>
#include <QSet>
#include <optional>

#include "red/respuesta_http.h"
#include <QString>

// The HTTP client under docs-cli's NAS clients: the NAS client's own (file bodies through libcurl)
// that also reports how the bytes of file downloads and upload chunks move, so the progress bars
// advance smoothly inside each request instead of once per request.
class RedConAvance : public RedConCurl
{
    Q_OBJECT

public:
    using RedConCurl::RedConCurl;
    ~RedConAvance() override;

    // Requests started through it that have not ended yet.
    qsizetype enCurso() const { return m_enCurso.size(); }
    // Stops every request on its way and every later one, each ending as an answer that never
    // came: the command was interrupted.
    void cortar();
    // Whether cortar() was called.
    bool cortada() const { return m_cortada; }

    // The last refusal the NAS answered to a request of upload `subida` (a 409 "desfasado" is
    // no refusal: the upload goes on from the NAS's count), or none.
    std::optional<RespuestaHttp> rechazoDe(const QString &subida) const;
    // Whether a request of upload `subida` got no answer at all (no network, time limit).
    bool sinRespuestaEn(const QString &subida) const { return m_sinRespuesta.contains(subida); }

Q_SIGNALS:
    // The last request on its way has ended.
    void sinPedidos();
    // A download of the file at `ruta` (the documents path): bytes received of `total` (-1 when
    // the answer does not say) of this request.
    void bajando(const QString &ruta, qint64 recibidos, qint64 total);
    // The chunk of upload `subida` that starts at byte `desde`: bytes of it sent so far.
    void subiendo(const QString &subida, qint64 desde, qint64 enviados);

protected:
    QNetworkReply *createRequest(Operation operacion, const QNetworkRequest &pedido,
                                 QIODevice *datos) override;

private:
    void terminado(QObject *respuesta);
    void anotarSubida(const QString &subida, QNetworkReply *respuesta);

    QSet<QObject *> m_enCurso;
    QHash<QString, RespuestaHttp> m_rechazos;
    QSet<QString> m_sinRespuesta;
    bool m_cortada = false;
};
