#pragma once

#include "entrada/llave/ventana_web.h"

#include <QList>
#include <QStringList>

#include <functional>

// A web sign-in window that shows nothing: it records each page it was asked to open and ends
// the way the test says (by default, with the person closing it).
class VentanaWebFalsa : public VentanaWeb
{
public:
    using Final = std::function<Resultado(const QUrl &pagina)>;

    explicit VentanaWebFalsa(Final final = {})
        : m_final(std::move(final))
    {
    }

    void alAbrir(Final final) { m_final = std::move(final); }
    const QList<QUrl> &paginas() const { return m_paginas; }
    const QStringList &esquemas() const { return m_esquemas; }

    QCoro::Task<Resultado> abrir(QUrl pagina, QString esquema) override
    {
        m_paginas << pagina;
        m_esquemas << esquema;
        co_return m_final ? m_final(pagina) : Resultado{Fin::cancelada, {}};
    }

    // The page's callback address with the given query.
    static Resultado vuelta(const QString &consulta)
    {
        return {Fin::llego, QUrl(QStringLiteral("docs://llave?") + consulta)};
    }

private:
    Final m_final;
    QList<QUrl> m_paginas;
    QStringList m_esquemas;
};
