#pragma once

#include <QNetworkAccessManager>
#include <QSet>
#include <QString>

// The HTTP client under docs-cli's NAS clients: a plain QNetworkAccessManager that also reports
// how the bytes of file downloads and upload chunks move, so the progress bars advance smoothly
// inside each request instead of once per request.
class RedConAvance : public QNetworkAccessManager
{
    Q_OBJECT

public:
    using QNetworkAccessManager::QNetworkAccessManager;

    // Requests started through it that have not ended yet.
    qsizetype enCurso() const { return m_enCurso.size(); }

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

    QSet<QObject *> m_enCurso;
};
