/*
 * Keeps a copy of the system's reduced-motion setting, read once at construction and refreshed on
 * each `cambiaron`.
 */
#include "tema/movimiento.h"

#include "tema/ajustes_del_sistema.h"

#include <QCoreApplication>
#include <QJSEngine>

Movimiento::Movimiento()
    : QObject(QCoreApplication::instance())
{
    AjustesDelSistema *ajustes = AjustesDelSistema::instancia();
    m_reducido = ajustes->sinAnimaciones();
    connect(ajustes, &AjustesDelSistema::cambiaron, this,
            [this, ajustes] { setReducido(ajustes->sinAnimaciones()); });
}

Movimiento *Movimiento::instancia()
{
    static Movimiento *unico = new Movimiento;
    return unico;
}

Movimiento *Movimiento::create(QQmlEngine *, QJSEngine *)
{
    Movimiento *m = instancia();
    QJSEngine::setObjectOwnership(m, QJSEngine::CppOwnership);
    return m;
}

void Movimiento::setReducido(bool reducido)
{
    // `cambiaron` can arrive for other settings too, so an equal value emits nothing.
    if (reducido == m_reducido)
        return;
    m_reducido = reducido;
    Q_EMIT reducidoChanged();
}
