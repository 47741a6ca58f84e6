/*
 * Fetches an entry's text once and turns the outcome into a state for the page. Completion and the
 * setters call pedir, which goes ahead when scope and entry are both present and then blocks
 * further requests through m_pedido.
 */
#include "docs_ondrel/pantallas/vista_previa/texto_de_vista.h"

#include "docs_ondrel/pantallas/vista_previa/registro_vista_previa.h"

#include <QFontDatabase>

QString TextoDeVista::familiaMonoespaciada()
{
    return familiaMonoespaciada(QFontDatabase::families());
}

QString TextoDeVista::familiaMonoespaciada(const QStringList &instaladas)
{
    const QString consolas = QStringLiteral("Consolas");
    // The match ignores case, but the name returned is spelled "Consolas".
    if (instaladas.contains(consolas, Qt::CaseInsensitive))
        return consolas;
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

void TextoDeVista::componentComplete()
{
    m_completo = true;
    pedir();
}

void TextoDeVista::setAlcance(AlcanceDocs *alcance)
{
    m_alcance = alcance;
    if (m_completo)
        pedir();
}

void TextoDeVista::setEntrada(const Entrada &entrada)
{
    m_entrada = entrada;
    Q_EMIT cambiado();
    if (m_completo)
        pedir();
}

void TextoDeVista::pedir()
{
    if (m_pedido || !m_alcance || m_entrada.ruta().isEmpty())
        return;
    m_pedido = true;
    pedirAhora();
}

QCoro::Task<void> TextoDeVista::pedirAhora()
{
    const QPointer<TextoDeVista> yo(this);
    const QPointer<ClienteDocs> cliente = m_alcance->cliente();
    const QString ruta = m_entrada.ruta();
    QString texto;
    try {
        if (!cliente)
            throw std::logic_error("sin cliente");
        texto = co_await cliente->vista(ruta);
    } catch (const std::exception &e) {
        // The failure goes no further: texto stays empty and ends as SinVista below.
        qCDebug(registroVistaPrevia) << "sin texto:" << e.what();
    }
    // The object may have been destroyed while the request was pending.
    if (!yo)
        co_return;
    m_texto = texto;
    // Trimming serves only this test; m_texto keeps its white space.
    m_estado = texto.trimmed().isEmpty() ? SinVista : Listo;
    Q_EMIT cambiado();
}
