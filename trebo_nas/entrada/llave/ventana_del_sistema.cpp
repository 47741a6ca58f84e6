/*
 * Keeps a weak reference to the current window, so callers of ventana() share one while it lives
 * and callbacks can find it. The reference does not prolong its life: a caller must hold the
 * returned pointer until its flow ends.
 */
#include "entrada/llave/ventana_del_sistema.h"

#include "entrada/llave/registro_llave.h"

#include <QDesktopServices>

namespace ventanaDelSistema {

namespace {

std::weak_ptr<VentanaWeb> &actual()
{
    static std::weak_ptr<VentanaWeb> ventana;
    return ventana;
}

bool abrirEnElNavegador(const QUrl &direccion)
{
    return QDesktopServices::openUrl(direccion);
}

} // namespace

std::shared_ptr<VentanaWeb> ventana()
{
    if (std::shared_ptr<VentanaWeb> hay = actual().lock())
        return hay;
    auto nueva = std::make_shared<VentanaWeb>(abrirEnElNavegador);
    actual() = nueva;
    return nueva;
}

bool recibir(const QUrl &direccion)
{
    // The locked pointer keeps the window alive during the call.
    if (const std::shared_ptr<VentanaWeb> hay = actual().lock())
        return hay->recibir(direccion);
    qCWarning(registroLlave) << "se descarta una dirección de vuelta que ningún ingreso espera";
    return false;
}

} // namespace ventanaDelSistema
