#include "red/respuesta_curl.h"

#include "red/bucle_curl.h"
#include "red/error_de_estado.h"
#include "red/libcurl.h"

#include <QHash>

#include <cstring>

namespace {

// Received bytes taken per read from the socket, and body bytes given to the socket per write.
// libcurl reads once each time the socket is ready; on a busy machine the socket fills while this
// process waits for a core, and a large read drains in one round of the loop what a small one took
// several for. Only what a read fills is touched, so memory does not grow with it. Sending is paced
// by the server instead, where a larger piece made no difference.
constexpr long bufferDeBajada = 1024 * 1024;
constexpr long bufferDeSubida = 256 * 1024;

// Qt's code for a transfer that libcurl could not complete. A connection lost after the status
// line keeps a code below 100, as with Qt, so that the answer counts as incomplete.
QNetworkReply::NetworkError errorDeCurl(CURLcode codigo)
{
    switch (codigo) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return QNetworkReply::HostNotFoundError;
    case CURLE_COULDNT_CONNECT:
        return QNetworkReply::ConnectionRefusedError;
    case CURLE_OPERATION_TIMEDOUT:
        return QNetworkReply::TimeoutError;
    case CURLE_COULDNT_RESOLVE_PROXY:
        return QNetworkReply::ProxyNotFoundError;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return QNetworkReply::SslHandshakeFailedError;
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
        return QNetworkReply::RemoteHostClosedError;
    default:
        return QNetworkReply::UnknownNetworkError;
    }
}

QByteArray direccionDeProxy(const QNetworkProxy &proxy)
{
    const QByteArray esquema = proxy.type() == QNetworkProxy::Socks5Proxy ? "socks5h://" : "http://";
    QByteArray anfitrion = proxy.hostName().toUtf8();
    if (anfitrion.contains(':'))
        anfitrion = '[' + anfitrion + ']';
    return esquema + anfitrion + ':' + QByteArray::number(proxy.port());
}

} // namespace

struct RespuestaCurl::Llamadas
{
    static size_t leer(char *destino, size_t tamano, size_t cuantos, void *datos)
    {
        QIODevice *cuerpo = static_cast<RespuestaCurl *>(datos)->m_cuerpo;
        // libcurl asks only while bytes of the announced length are missing.
        const qint64 n = cuerpo ? cuerpo->read(destino, qint64(tamano * cuantos)) : -1;
        return n > 0 ? size_t(n) : CURL_READFUNC_ABORT;
    }

    // libcurl rewinds the body when it sends the request again on a fresh connection.
    static int buscar(void *datos, curl_off_t posicion, int origen)
    {
        QIODevice *cuerpo = static_cast<RespuestaCurl *>(datos)->m_cuerpo;
        if (origen != SEEK_SET || !cuerpo || !cuerpo->seek(posicion))
            return CURL_SEEKFUNC_FAIL;
        return CURL_SEEKFUNC_OK;
    }

    static size_t escribir(char *origen, size_t tamano, size_t cuantos, void *datos)
    {
        auto *yo = static_cast<RespuestaCurl *>(datos);
        const qint64 n = qint64(tamano * cuantos);
        if (yo->m_volcar) {
            if (!yo->m_volcar(origen, n)) {
                yo->m_volcadoFallido = true;
                return 0; // libcurl ends the transfer
            }
        } else {
            // Until the head's listeners have heard it, the body waits in libcurl: they choose
            // where it goes (volcarEn), and a round of libcurl reads megabytes in one call.
            const qint64 limite = yo->readBufferSize();
            if (yo->m_avisarCabecera || (limite > 0 && yo->sinLeer() >= limite)) {
                yo->m_pausada = true;
                return CURL_WRITEFUNC_PAUSE; // libcurl keeps these bytes and gives them again
            }
            yo->m_entrada.append(origen, n);
        }
        yo->m_recibidos += n;
        yo->m_avisarDatos = true;
        if (yo->m_bucle)
            yo->m_bucle->pendiente(yo);
        return size_t(n);
    }

    static size_t cabecera(char *linea, size_t tamano, size_t cuantos, void *datos)
    {
        const size_t n = tamano * cuantos;
        static_cast<RespuestaCurl *>(datos)->lineaDeCabecera(QByteArray(linea, qsizetype(n)));
        return n;
    }

    static int avance(void *datos, curl_off_t, curl_off_t, curl_off_t, curl_off_t subidos)
    {
        auto *yo = static_cast<RespuestaCurl *>(datos);
        if (subidos != yo->m_subidos) {
            yo->m_subidos = subidos;
            if (yo->m_bucle)
                yo->m_bucle->pendiente(yo);
        }
        return 0;
    }
};

RespuestaCurl::RespuestaCurl(BucleCurl *bucle, QNetworkAccessManager::Operation operacion,
                             const QNetworkRequest &pedido, QByteArray verbo, QIODevice *cuerpo,
                             const std::optional<QNetworkProxy> &proxy, QObject *parent)
    : QNetworkReply(parent)
    , m_bucle(bucle)
    , m_cuerpo(cuerpo)
    , m_largoDelCuerpo(cuerpo ? cuerpo->size() - cuerpo->pos() : 0)
{
    setRequest(pedido);
    setUrl(pedido.url());
    setOperation(operacion);
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    if (!proxy) {
        // As Qt: no proxy it was given can carry the request, and it does not go direct.
        QMetaObject::invokeMethod(
            this, [this] { fallar(ProxyNotFoundError, QStringLiteral("No suitable proxy found")); }, Qt::QueuedConnection);
        return;
    }

    CURL *facil = libcurl().easy_init();
    m_facil = facil;
    libcurl().easy_setopt(facil, CURLOPT_PRIVATE, this);
    libcurl().easy_setopt(facil, CURLOPT_NOSIGNAL, 1L);
    libcurl().easy_setopt(facil, CURLOPT_URL, pedido.url().toEncoded().constData());

    // Exactly the request's headers: not libcurl's "Accept", nor an "Expect: 100-continue" that
    // would hold the body back for a round trip.
    curl_slist *encabezados = nullptr;
    for (const QByteArray &nombre : pedido.rawHeaderList())
        encabezados = libcurl().slist_append(encabezados, (nombre + ": " + pedido.rawHeader(nombre)).constData());
    encabezados = libcurl().slist_append(encabezados, "Accept:");
    encabezados = libcurl().slist_append(encabezados, "Expect:");
    m_encabezados = encabezados;
    libcurl().easy_setopt(facil, CURLOPT_HTTPHEADER, encabezados);

    if (verbo == "HEAD") {
        libcurl().easy_setopt(facil, CURLOPT_NOBODY, 1L);
    } else if (verbo == "GET" && !m_cuerpo) {
        libcurl().easy_setopt(facil, CURLOPT_HTTPGET, 1L);
    } else {
        libcurl().easy_setopt(facil, CURLOPT_UPLOAD, 1L);
        libcurl().easy_setopt(facil, CURLOPT_INFILESIZE_LARGE, curl_off_t(m_largoDelCuerpo));
        libcurl().easy_setopt(facil, CURLOPT_READFUNCTION, &Llamadas::leer);
        libcurl().easy_setopt(facil, CURLOPT_READDATA, this);
        libcurl().easy_setopt(facil, CURLOPT_SEEKFUNCTION, &Llamadas::buscar);
        libcurl().easy_setopt(facil, CURLOPT_SEEKDATA, this);
        libcurl().easy_setopt(facil, CURLOPT_UPLOAD_BUFFERSIZE, bufferDeSubida);
        if (verbo != "PUT")
            libcurl().easy_setopt(facil, CURLOPT_CUSTOMREQUEST, verbo.constData());
    }
    libcurl().easy_setopt(facil, CURLOPT_BUFFERSIZE, bufferDeBajada);
    libcurl().easy_setopt(facil, CURLOPT_WRITEFUNCTION, &Llamadas::escribir);
    libcurl().easy_setopt(facil, CURLOPT_WRITEDATA, this);
    libcurl().easy_setopt(facil, CURLOPT_HEADERFUNCTION, &Llamadas::cabecera);
    libcurl().easy_setopt(facil, CURLOPT_HEADERDATA, this);
    libcurl().easy_setopt(facil, CURLOPT_XFERINFOFUNCTION, &Llamadas::avance);
    libcurl().easy_setopt(facil, CURLOPT_XFERINFODATA, this);
    libcurl().easy_setopt(facil, CURLOPT_NOPROGRESS, 0L);

    // Qt's proxy decision, not libcurl's reading of the environment.
    if (proxy->type() == QNetworkProxy::NoProxy) {
        libcurl().easy_setopt(facil, CURLOPT_PROXY, "");
    } else {
        libcurl().easy_setopt(facil, CURLOPT_PROXY, direccionDeProxy(*proxy).constData());
        if (!proxy->user().isEmpty()) {
            libcurl().easy_setopt(facil, CURLOPT_PROXYUSERNAME, proxy->user().toUtf8().constData());
            libcurl().easy_setopt(facil, CURLOPT_PROXYPASSWORD, proxy->password().toUtf8().constData());
        }
        libcurl().easy_setopt(facil, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    }
    // As Qt's default: the system's certificates, peer and host name verified, TLS 1.2 or later.
    libcurl().easy_setopt(facil, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));

    bucle->agregar(this);
}

RespuestaCurl::~RespuestaCurl()
{
    if (m_bucle)
        m_bucle->quitar(this);
    libcurl().easy_cleanup(static_cast<CURL *>(m_facil));
    libcurl().slist_free_all(static_cast<curl_slist *>(m_encabezados));
}

void RespuestaCurl::abort()
{
    if (isFinished())
        return;
    if (m_bucle)
        m_bucle->quitar(this);
    fallar(OperationCanceledError, QStringLiteral("Operation canceled"));
}

void RespuestaCurl::close()
{
    abort();
    QNetworkReply::close();
}

qint64 RespuestaCurl::bytesAvailable() const
{
    return QNetworkReply::bytesAvailable() + sinLeer();
}

void RespuestaCurl::setReadBufferSize(qint64 tamano)
{
    QNetworkReply::setReadBufferSize(tamano);
    if (m_pausada && m_bucle && (tamano == 0 || sinLeer() < tamano)) {
        m_pausada = false;
        libcurl().easy_pause(static_cast<CURL *>(m_facil), CURLPAUSE_CONT);
    }
}

void RespuestaCurl::volcarEn(Volcado volcar)
{
    if (sinLeer() > 0 && !volcar(m_entrada.constData() + m_leidos, sinLeer())) {
        abort();
        return;
    }
    m_entrada = QByteArray();
    m_leidos = 0;
    m_volcar = std::move(volcar);
    setReadBufferSize(0); // a paused transfer goes on
}

qint64 RespuestaCurl::readData(char *datos, qint64 maximo)
{
    const qint64 n = qMin(maximo, sinLeer());
    if (n <= 0)
        return isFinished() ? -1 : 0;
    std::memcpy(datos, m_entrada.constData() + m_leidos, size_t(n));
    m_leidos += n;
    if (m_leidos == m_entrada.size()) {
        m_entrada.resize(0); // keeps its memory for the next bytes
        m_leidos = 0;
    }
    // Room again: the transfer goes on (outside any libcurl call, as it must be).
    setReadBufferSize(readBufferSize());
    return n;
}

void RespuestaCurl::lineaDeCabecera(QByteArray linea)
{
    linea = linea.trimmed();
    if (linea.startsWith("HTTP/")) {
        // A new head: after "100 Continue" the real one follows.
        m_cabeceras.clear();
        const qsizetype espacio = linea.indexOf(' ');
        const qsizetype otro = linea.indexOf(' ', espacio + 1);
        m_estado = linea.mid(espacio + 1, otro < 0 ? -1 : otro - espacio - 1).toInt();
        m_razon = otro < 0 ? QByteArray() : linea.mid(otro + 1);
        return;
    }
    if (m_cabeceraLista)
        return; // trailers
    if (linea.isEmpty()) {
        if (m_estado >= 200)
            cabeceraCompleta();
        return;
    }
    const qsizetype dosPuntos = linea.indexOf(':');
    if (dosPuntos > 0)
        m_cabeceras.append({linea.left(dosPuntos).trimmed(), linea.mid(dosPuntos + 1).trimmed()});
}

void RespuestaCurl::cabeceraCompleta()
{
    m_cabeceraLista = true;
    setAttribute(QNetworkRequest::HttpStatusCodeAttribute, m_estado);
    setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, m_razon);
    setAttribute(QNetworkRequest::ConnectionEncryptedAttribute, url().scheme() == QLatin1String("https"));
    // A header that comes more than once is joined, as Qt does.
    QList<RawHeaderPair> unidas;
    QHash<QByteArray, qsizetype> dondeEsta;
    for (const auto &[nombre, valor] : std::as_const(m_cabeceras)) {
        const QByteArray clave = nombre.toLower();
        const auto ya = dondeEsta.constFind(clave);
        if (ya == dondeEsta.constEnd()) {
            dondeEsta.insert(clave, unidas.size());
            unidas.append({nombre, valor});
        } else {
            unidas[*ya].second += (clave == "set-cookie" ? "\n" : ", ") + valor;
        }
    }
    for (const auto &[nombre, valor] : std::as_const(unidas))
        setRawHeader(nombre, valor);
    m_avisarCabecera = true;
    if (m_bucle)
        m_bucle->pendiente(this);
}

void RespuestaCurl::avisar()
{
    QPointer<RespuestaCurl> yo(this);
    const auto sigue = [&] { return yo && !isFinished(); };
    if (m_avisarCabecera) {
        m_avisarCabecera = false;
        Q_EMIT metaDataChanged();
        if (!sigue())
            return;
        // The body held back for the head goes on (into volcarEn's taker, if one was given).
        setReadBufferSize(readBufferSize());
    }
    if (m_avisarDatos) {
        m_avisarDatos = false;
        Q_EMIT readyRead();
        if (!sigue())
            return;
    }
    if (m_cabeceraLista && m_recibidos != m_recibidosAvisados) {
        m_recibidosAvisados = m_recibidos;
        bool hay = false;
        const qint64 largo = rawHeader("Content-Length").toLongLong(&hay);
        Q_EMIT downloadProgress(m_recibidos, hay ? largo : -1);
        if (!sigue())
            return;
    }
    if (m_largoDelCuerpo > 0 && m_subidos != m_subidosAvisados) {
        m_subidosAvisados = m_subidos;
        Q_EMIT uploadProgress(m_subidos, m_largoDelCuerpo);
    }
}

void RespuestaCurl::terminar(int resultado)
{
    QPointer<RespuestaCurl> yo(this);
    avisar();
    if (!yo || isFinished())
        return;
    if (m_volcadoFallido) {
        fallar(OperationCanceledError, QStringLiteral("Operation canceled"));
        return;
    }
    if (resultado != CURLE_OK) {
        fallar(errorDeCurl(CURLcode(resultado)), QString::fromUtf8(libcurl().easy_strerror(CURLcode(resultado))));
        return;
    }
    if (m_estado >= 400) {
        fallar(errorDeEstadoHttp(m_estado), QStringLiteral("%1 %2").arg(m_estado).arg(QString::fromLatin1(m_razon)));
        return;
    }
    setFinished(true);
    Q_EMIT readChannelFinished();
    if (yo)
        Q_EMIT finished();
}

void RespuestaCurl::fallar(NetworkError error, const QString &texto)
{
    QPointer<RespuestaCurl> yo(this);
    setError(error, texto);
    setFinished(true);
    Q_EMIT errorOccurred(error);
    if (!yo)
        return;
    Q_EMIT readChannelFinished();
    if (yo)
        Q_EMIT finished();
}
