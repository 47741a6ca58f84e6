#pragma once

#include "docs_ondrel_export.h"

#include <QStringList>
#include <QUrl>

class QQmlApplicationEngine;
class QQuickWindow;

namespace docs {

// What must happen before the application object exists (the names the preferences store is
// found by). The host calls it first thing.
DOCS_ONDREL_EXPORT void prepararAntesDeLaAplicacion();

// The module's entry: picks the language, loads the preferences, creates the session, loads the
// app root with both and starts the session without waiting, so the first frame is the splash.
// Gives the root's window, still hidden, or nullptr when the root could not be created. The host
// shows it. The arguments are the host's command line; the module reads none of them.
DOCS_ONDREL_EXPORT QQuickWindow *abrir(QQmlApplicationEngine &motor, const QStringList &argumentos);

// A "docs:" address the system handed to the program: the end of a passkey page in the browser.
// It goes to the sign-in waiting for it; with none waiting it is dropped.
DOCS_ONDREL_EXPORT void recibirVuelta(const QUrl &direccion);

}
