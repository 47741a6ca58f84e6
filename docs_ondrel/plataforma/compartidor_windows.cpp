/*
 * Offers local files through the Windows share panel. compartir picks a window, converts the paths
 * and title to Windows strings, registers a handler for that window's data request and then opens
 * the panel. When Windows asks for the data, the handler starts llenar, which looks up the files
 * one after another and puts them in the request. The handler's registration lives in m_pedido, so
 * this object has to outlive that request.
 */
#include "compartidor_windows.h"

#include "docs_ondrel/plataforma/registro_plataforma.h"

#include <QDir>
#include <QGuiApplication>
#include <QWindow>
#include <stdexcept>

#include <windows.h>

#include <shobjidl_core.h>
#include <winrt/Windows.ApplicationModel.DataTransfer.h>
#include <winrt/Windows.Foundation.Collections.h>
#include <winrt/Windows.Foundation.h>
#include <winrt/Windows.Storage.h>

namespace transferencia = winrt::Windows::ApplicationModel::DataTransfer;
namespace almacenamiento = winrt::Windows::Storage;

namespace {

// The focused window wins, then the first visible top-level one; null means there is neither.
QWindow *ventanaActiva()
{
    if (QWindow *activa = QGuiApplication::focusWindow())
        return activa;
    for (QWindow *ventana : QGuiApplication::topLevelWindows())
        if (ventana->isVisible())
            return ventana;
    return nullptr;
}

// Fills the share request with the files. The panel waits (deferral) while each file is found.
winrt::fire_and_forget llenar(transferencia::DataRequest pedido, std::vector<winrt::hstring> rutas,
                              winrt::hstring titulo)
{
    // Taken before the first co_await: the event handler returns there, and without the deferral
    // Windows would treat the request as finished. The parameters are by value so that they
    // survive the suspension.
    const transferencia::DataRequestDeferral espera = pedido.GetDeferral();
    try {
        std::vector<almacenamiento::IStorageItem> archivos;
        for (const winrt::hstring &ruta : rutas)
            archivos.push_back(co_await almacenamiento::StorageFile::GetFileFromPathAsync(ruta));
        pedido.Data().Properties().Title(titulo);
        pedido.Data().SetStorageItems(winrt::single_threaded_vector(std::move(archivos)));
    } catch (const winrt::hresult_error &error) {
        pedido.FailWithDisplayText(error.message());
    }
    espera.Complete();
}

} // namespace

struct CompartidorWindows::Pedido
{
    transferencia::DataTransferManager::DataRequested_revoker revocar;
};

CompartidorWindows::CompartidorWindows() = default;
// Defined here, where Pedido is complete, because unique_ptr needs the full type to delete it.
CompartidorWindows::~CompartidorWindows() = default;

QCoro::Task<void> CompartidorWindows::compartir(QList<ArchivoCompartido> archivos, QRectF origen)
{
    Q_UNUSED(origen) // Windows places its share panel itself
    QWindow *ventana = ventanaActiva();
    if (!ventana)
        throw std::runtime_error("compartir: no hay ventana");
    const auto hwnd = reinterpret_cast<HWND>(ventana->winId());

    std::vector<winrt::hstring> rutas;
    for (const ArchivoCompartido &archivo : archivos)
        rutas.emplace_back(QDir::toNativeSeparators(archivo.ruta).toStdWString());
    // One file shows its own name; two files, or none, show "Docs".
    const winrt::hstring titulo(archivos.size() == 1 ? archivos.first().nombre.toStdWString()
                                                     : QStringLiteral("Docs").toStdWString());
    try {
        const auto interop = winrt::get_activation_factory<transferencia::DataTransferManager,
                                                           IDataTransferManagerInterop>();
        transferencia::DataTransferManager gestor{nullptr};
        winrt::check_hresult(interop->GetForWindow(hwnd, winrt::guid_of<transferencia::DataTransferManager>(),
                                                   winrt::put_abi(gestor)));
        // Replacing m_pedido destroys the previous revoker, which unregisters the old handler
        // before the new one is added.
        m_pedido = std::make_unique<Pedido>();
        m_pedido->revocar = gestor.DataRequested(
            winrt::auto_revoke,
            [rutas, titulo](const transferencia::DataTransferManager &, const transferencia::DataRequestedEventArgs &e) {
                llenar(e.Request(), rutas, titulo);
            });
        winrt::check_hresult(interop->ShowShareUIForWindow(hwnd));
    } catch (const winrt::hresult_error &error) {
        qCWarning(registroPlataforma) << "el panel de compartir no se abrió:" << QString::fromStdWString(error.message().c_str());
        throw std::runtime_error("compartir: el panel de Windows no se abrió");
    }
    // With no co_await above, this is what makes the function a coroutine; it ends once the panel
    // was asked to open, not when the files are shared.
    co_return;
}
