/*
 * Runs libcurl transfers on Qt's event loop without blocking. libcurl says through two callbacks
 * which sockets and what delay to watch; the notifiers and the timer then call accion(), which
 * lets libcurl work, collects finished transfers and only afterwards tells the replies. Listeners
 * therefore run outside libcurl's own calls. m_activas holds the transfers still attached, while
 * m_pendientes and m_terminadas queue what despachar() has to deliver.
 */
#include "red/bucle_curl.h"

#include "red/libcurl.h"
#include "red/respuesta_curl.h"

#include <QSocketNotifier>

// The two notifiers of one socket that libcurl asked to watch.
struct BucleCurl::Vigias
{
    QSocketNotifier lectura;
    QSocketNotifier escritura;

    // QSocketNotifier starts enabled; the socket callback sets both to what libcurl asked for
    // right after creating the pair.
    Vigias(curl_socket_t socket, BucleCurl *bucle)
        : lectura(qintptr(socket), QSocketNotifier::Read)
        , escritura(qintptr(socket), QSocketNotifier::Write)
    {
        QObject::connect(&lectura, &QSocketNotifier::activated, bucle,
                         [bucle, socket] { bucle->accion(socket, CURL_CSELECT_IN); });
        QObject::connect(&escritura, &QSocketNotifier::activated, bucle,
                         [bucle, socket] { bucle->accion(socket, CURL_CSELECT_OUT); });
    }
};

// libcurl takes plain C functions, so these are static and get the BucleCurl back through `datos`.
struct BucleCurl::Llamadas
{
    static int socket(CURL *, curl_socket_t socket, int que, void *datos, void *vigiasDelSocket)
    {
        auto *bucle = static_cast<BucleCurl *>(datos);
        // The pointer stored earlier with multi_assign(), null the first time a socket is seen.
        auto *vigias = static_cast<Vigias *>(vigiasDelSocket);
        if (que == CURL_POLL_REMOVE) {
            if (vigias) {
                // Possibly inside one of its own signals: the notifiers go once the loop is back.
                vigias->lectura.setEnabled(false);
                vigias->escritura.setEnabled(false);
                QMetaObject::invokeMethod(
                    bucle,
                    [bucle, vigias] {
                        // Until this runs the pair stays in m_vigias, so the destructor still
                        // frees it if the loop goes first.
                        bucle->m_vigias.remove(vigias);
                        delete vigias;
                    },
                    Qt::QueuedConnection);
                // Forgets the pair at once: if the same socket number comes back before the
                // deletion, it gets a new pair.
                libcurl().multi_assign(bucle->m_multi, socket, nullptr);
            }
            return 0;
        }
        if (!vigias) {
            vigias = new Vigias(socket, bucle);
            bucle->m_vigias.insert(vigias);
            libcurl().multi_assign(bucle->m_multi, socket, vigias);
        }
        vigias->lectura.setEnabled(que == CURL_POLL_IN || que == CURL_POLL_INOUT);
        vigias->escritura.setEnabled(que == CURL_POLL_OUT || que == CURL_POLL_INOUT);
        return 0;
    }

    static int temporizador(CURLM *, long milisegundos, void *datos)
    {
        auto *bucle = static_cast<BucleCurl *>(datos);
        // A negative delay means no timer. Longer ones are capped at a day, 86,400,000 ms, which
        // fits in an int; zero fires from the event loop, not inside this callback.
        if (milisegundos < 0)
            bucle->m_temporizador.stop();
        else
            bucle->m_temporizador.start(int(qMin(milisegundos, 24L * 3600 * 1000)));
        return 0;
    }
};

BucleCurl::BucleCurl(QObject *parent)
    : QObject(parent)
{
    m_multi = libcurl().multi_init();
    libcurl().multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &Llamadas::socket);
    libcurl().multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
    libcurl().multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &Llamadas::temporizador);
    libcurl().multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);
    m_temporizador.setSingleShot(true);
    // CURL_SOCKET_TIMEOUT names no socket: it tells libcurl to handle whatever is due by time.
    connect(&m_temporizador, &QTimer::timeout, this, [this] { accion(CURL_SOCKET_TIMEOUT, 0); });
}

BucleCurl::~BucleCurl()
{
    for (RespuestaCurl *respuesta : std::as_const(m_activas))
        quitar(respuesta);
    libcurl().multi_cleanup(m_multi);
    // Comes after multi_cleanup(), which may still call the socket callback with these pairs.
    qDeleteAll(m_vigias);
}

void BucleCurl::agregar(RespuestaCurl *respuesta)
{
    m_activas.insert(respuesta);
    // Moves no data yet: libcurl asks for a timer, and the transfer starts when that fires.
    libcurl().multi_add_handle(m_multi, respuesta->facil());
}

void BucleCurl::quitar(RespuestaCurl *respuesta)
{
    // A reply that has finished or was already taken out is ignored, so a repeated call does
    // nothing.
    if (!m_activas.remove(respuesta))
        return;
    libcurl().multi_remove_handle(m_multi, respuesta->facil());
    respuesta->soltarBucle();
}

void BucleCurl::pendiente(RespuestaCurl *respuesta)
{
    // Listed once however often it asks, so it gets one avisar() per dispatch.
    if (!m_pendientes.contains(respuesta))
        m_pendientes.append(respuesta);
    // Outside a round of the loop (a paused transfer let go by a read) nobody else dispatches.
    if (!m_enCurl && !m_despachoPedido) {
        m_despachoPedido = true;
        QMetaObject::invokeMethod(this, [this] { despachar(); }, Qt::QueuedConnection);
    }
}

void BucleCurl::accion(qintptr socket, int eventos)
{
    int corriendo = 0;
    // While set, pendiente() only adds to the list, as the despachar() below will deliver it.
    m_enCurl = true;
    libcurl().multi_socket_action(m_multi, curl_socket_t(socket), eventos, &corriendo);
    m_enCurl = false;
    recoger();
    despachar();
}

void BucleCurl::recoger()
{
    int quedan = 0;
    while (CURLMsg *mensaje = libcurl().multi_info_read(m_multi, &quedan)) {
        if (mensaje->msg != CURLMSG_DONE)
            continue;
        // The handle and result are copied out first, because the message is no longer valid once
        // the handle is removed.
        CURL *facil = mensaje->easy_handle;
        const CURLcode resultado = mensaje->data.result;
        RespuestaCurl *respuesta = nullptr;
        libcurl().easy_getinfo(facil, CURLINFO_PRIVATE, &respuesta);
        libcurl().multi_remove_handle(m_multi, facil);
        if (respuesta && m_activas.remove(respuesta)) {
            respuesta->soltarBucle();
            // Only queued here; terminar() waits until the message loop is done.
            m_terminadas.append({respuesta, int(resultado)});
        }
    }
}

void BucleCurl::despachar()
{
    // Cleared before any listener runs, so a pendiente() called from one can queue another
    // dispatch.
    m_despachoPedido = false;
    // Taken first: what the replies' listeners do may add to both lists.
    const auto pendientes = std::exchange(m_pendientes, {});
    const auto terminadas = std::exchange(m_terminadas, {});
    // Notices go before endings, so a reply in both lists gets avisar() and then terminar(). The
    // pointer is checked because an earlier listener may have deleted the reply.
    for (const QPointer<RespuestaCurl> &respuesta : pendientes) {
        if (respuesta)
            respuesta->avisar();
    }
    for (const auto &[respuesta, resultado] : terminadas) {
        if (respuesta)
            respuesta->terminar(resultado);
    }
}
