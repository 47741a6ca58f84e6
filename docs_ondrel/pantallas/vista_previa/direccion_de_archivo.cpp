#include "docs_ondrel/pantallas/vista_previa/direccion_de_archivo.h"

#include "docs_ondrel/pantallas/vista_previa/registro_vista_previa.h"

void DireccionDeArchivo::componentComplete()
{
    m_completo = true;
    pedir();
}

void DireccionDeArchivo::setAlcance(AlcanceDocs *alcance)
{
    m_alcance = alcance;
    if (m_completo)
        pedir();
}

void DireccionDeArchivo::setRuta(const QString &ruta)
{
    m_ruta = ruta;
    if (m_completo)
        pedir();
}

void DireccionDeArchivo::pedir()
{
    if (!m_alcance || m_ruta.isEmpty() || m_ruta == m_pedida)
        return;
    m_pedida = m_ruta;
    pedirAhora();
}

QCoro::Task<void> DireccionDeArchivo::pedirAhora()
{
    const QPointer<DireccionDeArchivo> yo(this);
    const QPointer<ClienteDocs> cliente = m_alcance->cliente();
    const QString ruta = m_ruta;
    if (!cliente)
        co_return;
    QUrl direccion;
    try {
        if (m_lado > 0) {
            const int lado = m_lado;
            direccion = co_await cliente->direccionDeMiniatura(ruta, lado);
        } else {
            direccion = co_await cliente->direccionDelArchivo(ruta);
        }
    } catch (const std::exception &e) {
        qCDebug(registroVistaPrevia) << "sin dirección:" << e.what();
        co_return;
    }
    if (!yo)
        co_return;
    m_direccion = direccion;
    Q_EMIT direccionChanged();
}
