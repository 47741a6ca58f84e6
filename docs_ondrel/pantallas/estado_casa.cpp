/*
 * Turns section taps and side bar places into the signals the shell's stacks follow.
 */
#include "docs_ondrel/pantallas/estado_casa.h"

void EstadoCasa::ir(Seccion seccion)
{
    if (seccion == m_seccion)
        Q_EMIT aLaRaiz(seccion);
    m_seccion = seccion;
    if (seccion != explorar)
        m_lugarAbierto.clear();
    Q_EMIT cambio();
}

void EstadoCasa::abrirLugar(const QVariantMap &lugar)
{
    m_seccion = explorar;
    m_lugarAbierto = lugar.value(QStringLiteral("ruta")).toString();
    Q_EMIT cambio();
    // Order matters: abrirCarpeta counts on Browse's stack being back at its first screen already.
    Q_EMIT aLaRaiz(explorar);
    Q_EMIT abrirCarpeta({
        {QStringLiteral("nombre"), lugar.value(QStringLiteral("nombre"))},
        {QStringLiteral("ruta"), lugar.value(QStringLiteral("ruta"))},
    });
}
