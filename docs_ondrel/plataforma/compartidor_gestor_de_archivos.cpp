/*
 * Asks the file manager over the session bus to show all the copies in one call and, if that does
 * not succeed, opens each of their folders through the `Lanzador`. `mostrarEnGestor` reports bus
 * failures as false instead of throwing, which is what lets `compartir` fall back. A folder that
 * does not open throws and leaves the remaining ones unopened.
 */
#include "compartidor_gestor_de_archivos.h"

#include "docs_ondrel/plataforma/registro_plataforma.h"

#include <QCoroSignal>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QFileInfo>
#include <QUrl>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// A file manager that has not replied after 5 seconds counts as an error, and the folders are
// opened instead.
constexpr int esperaDeDbusMs = 5000;

QCoro::Task<bool> mostrarEnGestor(QStringList direcciones)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        co_return false;
    QDBusMessage llamada = QDBusMessage::createMethodCall(
        u"org.freedesktop.FileManager1"_s, u"/org/freedesktop/FileManager1"_s,
        u"org.freedesktop.FileManager1"_s, u"ShowItems"_s);
    // `ShowItems` takes a list of URIs and a startup id; both have to be present to match its
    // signature.
    llamada << direcciones << QString();
    QDBusPendingCallWatcher vigia(bus.asyncCall(llamada, esperaDeDbusMs));
    // The signal is awaited only while the reply is outstanding; a finished call already has its
    // result.
    if (!vigia.isFinished())
        co_await qCoro(&vigia, &QDBusPendingCallWatcher::finished);
    if (vigia.isError()) {
        qCDebug(registroPlataforma) << "FileManager1.ShowItems:" << vigia.error().message();
        co_return false;
    }
    co_return true;
}

} // namespace

CompartidorGestorDeArchivos::CompartidorGestorDeArchivos(std::shared_ptr<Lanzador> lanzador)
    : m_lanzador(std::move(lanzador))
{
}

QCoro::Task<void> CompartidorGestorDeArchivos::compartir(QList<ArchivoCompartido> archivos, QRectF origen)
{
    Q_UNUSED(origen) // a file manager window has no anchor
    const std::shared_ptr<Lanzador> lanzador = m_lanzador;
    QStringList direcciones;
    QStringList carpetas;
    for (const ArchivoCompartido &a : archivos) {
        // The interface wants URIs, not paths, so a space in a name becomes %20.
        direcciones.append(QUrl::fromLocalFile(a.ruta).toString(QUrl::FullyEncoded));
        const QString carpeta = QFileInfo(a.ruta).absolutePath();
        // Three copies in one folder open it once.
        if (!carpetas.contains(carpeta))
            carpetas.append(carpeta);
    }
    if (direcciones.isEmpty())
        co_return;
    if (co_await mostrarEnGestor(direcciones))
        co_return;
    for (const QString &carpeta : carpetas) {
        if (!lanzador->abrir(QUrl::fromLocalFile(carpeta)))
            throw std::runtime_error("no se pudo abrir la carpeta de las copias");
    }
}
