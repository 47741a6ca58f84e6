#pragma once

#include "entrada/llave/ventana_web.h"

#include <QList>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

// Stands in for the system's browser and its scheme handler: records each address it was asked
// to open and, when the test says how the page ends, hands the callback address to the window a
// moment later, as a second start of the program would. By default the page stays open.
class LanzadorFalso
{
public:
    // The callback address the page ends on, or nothing while the person is still on it.
    using Final = std::function<std::optional<QUrl>(const QUrl &pagina)>;

    explicit LanzadorFalso(Final final = {})
        : m_final(std::move(final))
    {
    }

    void alAbrir(Final final) { m_final = std::move(final); }
    // Whether the system takes the addresses it is given.
    void ponerAnda(bool anda) { m_anda = anda; }
    const QList<QUrl> &paginas() const { return m_paginas; }

    // A window over this launcher.
    std::shared_ptr<VentanaWeb> ventana(std::chrono::milliseconds plazo = VentanaWeb::plazoNormal)
    {
        auto ventana = std::make_shared<VentanaWeb>([this](const QUrl &pagina) { return lanzar(pagina); }, plazo);
        m_ventana = ventana;
        return ventana;
    }

    // The page's callback address with the given query.
    static QUrl vuelta(const QString &consulta) { return QUrl(QStringLiteral("docs://llave?") + consulta); }

private:
    bool lanzar(const QUrl &pagina)
    {
        m_paginas << pagina;
        if (!m_anda)
            return false;
        if (m_final) {
            if (const std::optional<QUrl> vuelta = m_final(pagina)) {
                const std::weak_ptr<VentanaWeb> destino = m_ventana;
                QTimer::singleShot(0, [destino, direccion = *vuelta] {
                    if (const auto ventana = destino.lock())
                        ventana->recibir(direccion);
                });
            }
        }
        return true;
    }

    Final m_final;
    bool m_anda = true;
    QList<QUrl> m_paginas;
    std::weak_ptr<VentanaWeb> m_ventana;
};
