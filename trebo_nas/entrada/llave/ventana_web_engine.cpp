/*
 * Shows the page in a VistaDeLlave created for each flow and returns the result it emits. The
 * scheme must be registered beforehand through prepararAntesDeLaAplicacion, or abrir fails without
 * showing a window.
 */
#include "entrada/llave/ventana_web_engine.h"

#include "entrada/llave/vista_de_llave.h"
#include "entrada/llave/registro_llave.h"

#include <QCoro/QCoroSignal>
#include <QGuiApplication>
#include <QWebEngineUrlScheme>
#include <QtWebEngineQuick/QtWebEngineQuick>

#include <memory>

VentanaWebEngine::VentanaWebEngine(std::shared_ptr<AlFrente> alFrente)
    : m_alFrente(std::move(alFrente))
{
}

void VentanaWebEngine::prepararAntesDeLaAplicacion(const QString &esquema)
{
    QWebEngineUrlScheme callback(esquema.toLatin1());
    callback.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    callback.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(callback);
    QtWebEngineQuick::initialize();
}

QCoro::Task<VentanaWeb::Resultado> VentanaWebEngine::abrir(QUrl pagina, QString esquema)
{
    // A program without a GUI application cannot show the view, and schemeByName returns a scheme
    // with an empty name when none was registered.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        || QWebEngineUrlScheme::schemeByName(esquema.toLatin1()).name().isEmpty()) {
        qCWarning(registroLlave) << "la ventana de la llave no está preparada";
        co_return Resultado{Fin::fallo, {}};
    }
    // The coroutine resumes while the view is still emitting terminada; deleteLater postpones the
    // deletion until that emission has unwound.
    const std::unique_ptr<VistaDeLlave, void (*)(VistaDeLlave *)> vista(
        new VistaDeLlave(std::move(pagina), std::move(esquema), m_alFrente),
        [](VistaDeLlave *v) { v->deleteLater(); });
    vista->mostrar();
    co_return co_await qCoro(vista.get(), &VistaDeLlave::terminada);
}
