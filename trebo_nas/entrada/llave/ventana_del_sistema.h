#pragma once

#include "trebo_llave_web_export.h"
#include "entrada/llave/ventana_web.h"

#include <QUrl>

#include <memory>

// The program's one web sign-in window, which opens pages with the system's URL launcher, and the
// door through which the system's callback addresses reach it.
namespace ventanaDelSistema {

// The window while someone holds it (the sign-in screen, a running flow); a new one otherwise.
TREBO_LLAVE_WEB_EXPORT std::shared_ptr<VentanaWeb> ventana();

// Hands a callback address to the waiting flow; dropped, with a log line, when none waits.
TREBO_LLAVE_WEB_EXPORT bool recibir(const QUrl &direccion);

} // namespace ventanaDelSistema
