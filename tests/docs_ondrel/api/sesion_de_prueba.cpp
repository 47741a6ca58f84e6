/*
 * Builds clients for tests, either through a real sign-in or with ready-made tokens, and
 * implements a network that notes what passes through it. Both builders put the caller's network
 * in the client options, so a test can pass a RedEspia and question it later. createRequest writes
 * the record, vistos filters it, and desdes reads upload offsets from what vistos returns.
 */
#include "sesion_de_prueba.h"

#include "en_curso.h"
#include "red/respuesta_curl.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <stdexcept>

using namespace Qt::StringLiterals;

std::unique_ptr<ClienteNasDocs> entrarEn(const QUrl &base, const char *usuario, const char *clave,
                                         QNetworkAccessManager *red)
{
    OpcionesCliente opciones;
    opciones.base = base;
    opciones.red = red;
    auto nas = std::make_unique<ClienteNasDocs>(opciones);
    esperarTarea(nas->entrar(QString::fromUtf8(usuario), QString::fromUtf8(clave)));
    return nas;
}

std::unique_ptr<ClienteNasDocs> clienteFalso(QNetworkAccessManager *red)
{
    OpcionesCliente opciones;
    opciones.base = QUrl(u"http://127.0.0.1:9"_s);
    opciones.red = red;
    auto nas = std::make_unique<ClienteNasDocs>(opciones);
    nas->ponerFichas(Fichas{u"acceso-1"_s, u"renovacion-1"_s, QDateTime::currentDateTime().addSecs(3600)});
    return nas;
}

QList<RedEspia::Visto> RedEspia::vistos(const QByteArray &verbo, const QString &ruta) const
{
    QList<Visto> lista;
    for (const Visto &v : m_vistos) {
        // path() leaves out the query, so chunks that differ just in desde match the same ruta.
        if (v.verbo == verbo && v.url.path() == ruta)
            lista.append(v);
    }
    return lista;
}

QList<qint64> RedEspia::desdes() const
{
    QList<qint64> lista;
    // A missing or unreadable desde becomes 0, the same as a first chunk.
    for (const Visto &v : vistos("PUT", u"/api/docs/subida"_s))
        lista.append(QUrlQuery(v.url).queryItemValue(u"desde"_s).toLongLong());
    return lista;
}

QNetworkReply *RedEspia::createRequest(Operation operacion, const QNetworkRequest &pedido, QIODevice *datos)
{
    QByteArray verbo = pedido.attribute(QNetworkRequest::CustomVerbAttribute).toByteArray();
    // A custom verb wins over the operation, which supplies a name only when the attribute is
    // empty.
    if (verbo.isEmpty()) {
        switch (operacion) {
        case GetOperation: verbo = "GET"; break;
        case PutOperation: verbo = "PUT"; break;
        case PostOperation: verbo = "POST"; break;
        case DeleteOperation: verbo = "DELETE"; break;
        case HeadOperation: verbo = "HEAD"; break;
        default: break;
        }
    }
    QNetworkRequest copia = pedido;
    if (m_reescribir)
        copia.setUrl(m_reescribir(verbo, pedido.url()));
    // Noted before sending, with the rewritten address, so last() below is this request.
    m_vistos.append({verbo, copia.url(), datos ? datos->size() : 0});
    QNetworkReply *respuesta = RedConCurl::createRequest(operacion, copia, datos);
    m_vistos.last().porCurl = qobject_cast<RespuestaCurl *>(respuesta) != nullptr;
    ++m_enCurso;
    // Using this as context drops the connection if the spy is destroyed first.
    connect(respuesta, &QNetworkReply::finished, this, [this] { --m_enCurso; });
    return respuesta;
}
