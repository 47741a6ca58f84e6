#include "docs_ondrel/main.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QUrl>

namespace docs {

QQuickWindow *abrir(QQmlApplicationEngine &motor, const QStringList &argumentos)
{
    Q_UNUSED(argumentos)
    // Qt 6.4 does not look in the resource tree our modules are compiled into.
    motor.addImportPath(QStringLiteral("qrc:/qt/qml"));
    motor.load(QUrl(QStringLiteral("qrc:/qt/qml/DocsOndrel/AppDocs.qml")));
    const auto raices = motor.rootObjects();
    return raices.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(raices.constFirst());
}

}
