/*
 * Provides one shared object to C++ and QML, whose `confirmado` has an empty body here.
 */
#include "tema/vibracion.h"

#include <QCoreApplication>
#include <QJSEngine>

Vibracion::Vibracion()
    : QObject(QCoreApplication::instance())
{
}

Vibracion *Vibracion::instancia()
{
    static Vibracion *unica = new Vibracion;
    return unica;
}

Vibracion *Vibracion::create(QQmlEngine *, QJSEngine *)
{
    Vibracion *v = instancia();
    // Keeps the QML engine from deleting the shared instance.
    QJSEngine::setObjectOwnership(v, QJSEngine::CppOwnership);
    return v;
}

void Vibracion::confirmado() const
{
    // Only touch devices vibrate; the desktop build has none.
}
