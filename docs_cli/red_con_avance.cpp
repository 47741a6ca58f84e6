#include "red_con_avance.h"

#include <QNetworkReply>
#include <QUrlQuery>

QNetworkReply *RedConAvance::createRequest(Operation operacion, const QNetworkRequest &pedido,
                                           QIODevice *datos)
{
    QNetworkReply *respuesta = QNetworkAccessManager::createRequest(operacion, pedido, datos);
    m_enCurso.insert(respuesta);
    connect(respuesta, &QNetworkReply::finished, this, [this, respuesta] { terminado(respuesta); });
    connect(respuesta, &QObject::destroyed, this, [this](QObject *cual) { terminado(cual); });
    const QUrl direccion = pedido.url();
    const QUrlQuery consulta(direccion);
    const QString camino = direccion.path();
    if (operacion == GetOperation && camino.endsWith(QLatin1String("/api/docs/archivo"))) {
        const QString ruta = consulta.queryItemValue(QStringLiteral("ruta"), QUrl::FullyDecoded);
        connect(respuesta, &QNetworkReply::downloadProgress, this,
                [this, ruta](qint64 recibidos, qint64 total) { Q_EMIT bajando(ruta, recibidos, total); });
    } else if (operacion == PutOperation && camino.endsWith(QLatin1String("/api/docs/subida"))) {
        const QString subida = consulta.queryItemValue(QStringLiteral("subida"), QUrl::FullyDecoded);
        const qint64 desde = consulta.queryItemValue(QStringLiteral("desde")).toLongLong();
        connect(respuesta, &QNetworkReply::uploadProgress, this,
                [this, subida, desde](qint64 enviados, qint64) { Q_EMIT subiendo(subida, desde, enviados); });
    }
    return respuesta;
}

void RedConAvance::terminado(QObject *respuesta)
{
    if (m_enCurso.remove(respuesta) && m_enCurso.isEmpty())
        Q_EMIT sinPedidos();
}
