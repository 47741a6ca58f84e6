#pragma once

#include <QStringList>

class QQmlApplicationEngine;
class QQuickWindow;

namespace docs {

// The module's entry: prepares the engine, loads the app root and gives its window,
// still hidden, or nullptr when the root could not be created. The host shows it.
// The arguments are the host's command line; the module reads none of them.
QQuickWindow *abrir(QQmlApplicationEngine &motor, const QStringList &argumentos);

}
