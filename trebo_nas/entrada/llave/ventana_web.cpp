/*
 * Opens the page through the launcher and suspends until terminada, which terminar emits for a
 * callback, a cancel or a timeout. A non-empty m_esquema is what marks a flow as waiting, so it is
 * set when the wait starts and cleared when it ends.
 */
#include "entrada/llave/ventana_web.h"

#include "entrada/llave/registro_llave.h"

#include <QCoro/QCoroSignal>

VentanaWeb::VentanaWeb(Lanzador lanzador, std::chrono::milliseconds plazo, QObject *parent)
    : QObject(parent)
    , m_lanzador(std::move(lanzador))
{
    m_plazo.setSingleShot(true);
    m_plazo.setInterval(plazo);
    connect(&m_plazo, &QTimer::timeout, this, [this] {
        qCDebug(registroLlave) << "la página de la llave no volvió a tiempo";
        terminar(Fin::cancelada);
    });
}

QCoro::Task<VentanaWeb::Resultado> VentanaWeb::abrir(QUrl pagina, QString esquema)
{
    // A newer sign-in replaces one still waiting: its page would give a code nobody can use.
    cancelar();
    // An empty scheme is refused because esperando() would stay false and no callback could match.
    if (esquema.isEmpty() || !m_lanzador(pagina)) {
        qCWarning(registroLlave) << "el navegador no abrió la página de la llave";
        co_return Resultado{Fin::fallo, {}};
    }
    m_pagina = std::move(pagina);
    m_esquema = std::move(esquema);
    m_plazo.start();
    Q_EMIT esperandoChanged();
    co_return co_await qCoro(this, &VentanaWeb::terminada);
}

void VentanaWeb::abrirDeNuevo()
{
    if (esperando() && !m_lanzador(m_pagina))
        qCWarning(registroLlave) << "el navegador no abrió la página de la llave";
}

void VentanaWeb::cancelar()
{
    if (esperando())
        terminar(Fin::cancelada);
}

bool VentanaWeb::recibir(const QUrl &direccion)
{
    // QUrl lowercases schemes while m_esquema keeps the caller's spelling, so case is ignored.
    if (!esperando() || direccion.scheme().compare(m_esquema, Qt::CaseInsensitive) != 0) {
        qCWarning(registroLlave) << "se descarta una dirección de vuelta que ningún ingreso espera";
        return false;
    }
    terminar(Fin::llego, direccion);
    return true;
}

void VentanaWeb::terminar(Fin fin, QUrl direccion)
{
    // State is cleared before the signals, so their handlers see esperando() false and may start
    // another flow.
    m_plazo.stop();
    m_pagina.clear();
    m_esquema.clear();
    Q_EMIT esperandoChanged();
    Q_EMIT terminada(Resultado{fin, std::move(direccion)});
}
