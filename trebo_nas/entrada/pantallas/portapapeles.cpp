/*
 * Gives QML one clipboard object for the whole process; being a function static, it must stay
 * under C++ ownership.
 */
#include "entrada/pantallas/portapapeles.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlEngine>

Portapapeles *Portapapeles::create(QQmlEngine *, QJSEngine *)
{
    static Portapapeles unico;
    QQmlEngine::setObjectOwnership(&unico, QQmlEngine::CppOwnership);
    return &unico;
}

void Portapapeles::copiar(const QString &texto)
{
    QGuiApplication::clipboard()->setText(texto);
}
