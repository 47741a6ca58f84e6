/*
 * Builds the browser window and turns whatever happens in it into one result. A callback request,
 * a failed load, a dead render process or a hidden window all lead to terminar, where the first
 * one wins and later ones are ignored. terminar closes the window, brings the app's window forward
 * and queues terminada for the event loop.
 */
#include "entrada/llave/vista_de_llave.h"

#include "al_frente/al_frente.h"
#include "entrada/llave/registro_llave.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QWebEngineLoadingInfo>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlSchemeHandler>
#include <QtWebEngineQuick/QQuickWebEngineProfile>

// Takes the first request for the callback scheme away from the browser: the address is the
// result, and the browser gets a failed request instead of an error page.
class CapturaDelEsquema : public QWebEngineUrlSchemeHandler {
public:
    CapturaDelEsquema(VistaDeLlave *vista)
        : QWebEngineUrlSchemeHandler(vista)
        , m_vista(vista)
    {
    }

    void requestStarted(QWebEngineUrlRequestJob *pedido) override
    {
        // The address is copied before fail(), after which the job should no longer be used.
        const QUrl direccion = pedido->requestUrl();
        pedido->fail(QWebEngineUrlRequestJob::RequestAborted);
        // The page may still start a request while the view is being torn down.
        if (m_vista)
            m_vista->terminar(VentanaWeb::Fin::llego, direccion);
    }

private:
    QPointer<VistaDeLlave> m_vista;
};

namespace {

// net::ERR_ABORTED: a load replaced by another one (a redirect, or the callback itself).
constexpr int cargaInterrumpida = -3;

} // namespace

VistaDeLlave::VistaDeLlave(QUrl pagina, QString esquema, std::shared_ptr<AlFrente> alFrente)
    : m_pagina(std::move(pagina))
    , m_esquema(std::move(esquema))
    , m_alFrente(std::move(alFrente))
{
}

VistaDeLlave::~VistaDeLlave()
{
    // The page must go before its profile.
    delete m_ventana.data();
}

void VistaDeLlave::mostrar()
{
    m_perfil = new QQuickWebEngineProfile(this);
    m_perfil->setOffTheRecord(true);
    m_captura = new CapturaDelEsquema(this);
    // Installed before the page loads, so even an immediate redirect to the callback scheme is
    // caught.
    m_perfil->installUrlSchemeHandler(m_esquema.toLatin1(), m_captura);

    m_ventana = new QQuickView;
    m_ventana->setObjectName(QStringLiteral("ventanaDeLlave"));
    m_ventana->setTitle(tr("Sign in with a passkey"));
    m_ventana->setFlag(Qt::Dialog);
    m_ventana->setModality(Qt::ApplicationModal);
    // Read before the new window is shown, since that one would then take the focus. It may be
    // null; the window then has no transient parent and keeps its default position.
    QWindow *app = QGuiApplication::focusWindow();
    m_app = app;
    m_ventana->setTransientParent(app);
    m_ventana->setResizeMode(QQuickView::SizeRootObjectToView);
    m_ventana->resize(460, 680);
    if (app) {
        // Centred over the app: for a 1000 by 800 window at (100, 100), the corner goes to (370,
        // 160).
        QRect sitio(QPoint(), m_ventana->size());
        sitio.moveCenter(app->geometry().center());
        m_ventana->setPosition(sitio.topLeft());
    }
    // Given before setSource, which creates the root object, so the QML starts with its profile
    // and page already set.
    m_ventana->setInitialProperties({
        {QStringLiteral("perfil"), QVariant::fromValue(m_perfil)},
        {QStringLiteral("pagina"), m_pagina},
    });
    m_ventana->setSource(QUrl(QStringLiteral("qrc:/trebo/llave/VentanaLlave.qml")));

    QObject *web = m_ventana->rootObject()
        ? m_ventana->rootObject()->findChild<QObject *>(QStringLiteral("vistaWeb"))
        : nullptr;
    if (!web) {
        qCWarning(registroLlave) << "la ventana de la llave no se pudo armar:" << m_ventana->errors();
        terminar(VentanaWeb::Fin::fallo);
        return;
    }
    // The view is known here only as a QObject found by name, so its signals are connected by
    // their signatures. A mismatch shows up at run time, not when compiling.
    connect(web, SIGNAL(loadingChanged(QWebEngineLoadingInfo)), this,
            SLOT(alCargar(QWebEngineLoadingInfo)));
    connect(web, SIGNAL(renderProcessTerminated(RenderProcessTerminationStatus,int)),
            this, SLOT(alTerminarElProceso()));
    // show() also emits this signal, with true, which alCambiarVisible ignores.
    connect(m_ventana, &QWindow::visibleChanged, this, &VistaDeLlave::alCambiarVisible);
    m_ventana->show();
}

void VistaDeLlave::alCargar(const QWebEngineLoadingInfo &carga)
{
    if (carga.status() != QWebEngineLoadingInfo::LoadFailedStatus)
        return;
    // A captured callback is failed on purpose by CapturaDelEsquema, and a redirect aborts the
    // load it replaces. Neither may end the flow as a failure.
    if (carga.url().scheme() == m_esquema || carga.errorCode() == cargaInterrumpida)
        return;
    qCDebug(registroLlave) << "la página de la llave no cargó:" << carga.errorDomain() << carga.errorCode();
    terminar(VentanaWeb::Fin::fallo);
}

void VistaDeLlave::alTerminarElProceso()
{
    terminar(VentanaWeb::Fin::fallo);
}

void VistaDeLlave::alCambiarVisible(bool visible)
{
    if (!visible)
        terminar(VentanaWeb::Fin::cancelada);
}

void VistaDeLlave::terminar(VentanaWeb::Fin fin, QUrl direccion)
{
    if (m_terminada)
        return;
    // Set before close(), and the visibility signal is disconnected too, so closing the window
    // here cannot be taken for a cancel by the person.
    m_terminada = true;
    if (m_ventana) {
        disconnect(m_ventana, &QWindow::visibleChanged, this, &VistaDeLlave::alCambiarVisible);
        m_ventana->close();
    }
    // m_app is a guarded pointer, so it is null if the app's window was destroyed meanwhile.
    if (m_app && m_alFrente)
        m_alFrente->traer(m_app);
    const VentanaWeb::Resultado resultado{fin, std::move(direccion)};
    // Queued because mostrar can fail before its caller awaits terminada; a direct emission would
    // be missed and the caller would wait forever.
    QMetaObject::invokeMethod(
        this, [this, resultado] { Q_EMIT terminada(resultado); }, Qt::QueuedConnection);
}
