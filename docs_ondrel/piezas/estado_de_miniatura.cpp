#include "docs_ondrel/piezas/estado_de_miniatura.h"

#include "docs_ondrel/piezas/registro_piezas_docs.h"

#include <exception>

EstadoDeMiniatura::EstadoDeMiniatura(QObject *padre)
    : QObject(padre)
{
}

int EstadoDeMiniatura::ladoPedido(qreal lado, qreal proporcion)
{
    const qreal fisico = lado * proporcion;
    if (fisico <= 128)
        return 128;
    if (fisico <= 256)
        return 256;
    return 512;
}

void EstadoDeMiniatura::setFuente(FuenteDeMiniaturas *fuente)
{
    if (fuente == m_fuente)
        return;
    m_fuente = fuente;
    Q_EMIT fuenteChanged();
    m_pedida.clear();
    m_ladoPedido = 0;
    pedirSiFalta();
}

void EstadoDeMiniatura::setRuta(const QString &ruta)
{
    if (ruta == m_ruta)
        return;
    m_ruta = ruta;
    Q_EMIT rutaChanged();
    pedirSiFalta();
}

void EstadoDeMiniatura::setLado(qreal lado)
{
    if (lado == m_lado)
        return;
    m_lado = lado;
    Q_EMIT ladoChanged();
    pedirSiFalta();
}

void EstadoDeMiniatura::setProporcion(qreal proporcion)
{
    if (proporcion == m_proporcion)
        return;
    m_proporcion = proporcion;
    Q_EMIT proporcionChanged();
    pedirSiFalta();
}

void EstadoDeMiniatura::pedirSiFalta()
{
    if (!m_fuente || m_ruta.isEmpty() || m_lado <= 0 || m_proporcion <= 0)
        return;
    const int lado = ladoPedido(m_lado, m_proporcion);
    if (m_ruta == m_pedida && lado == m_ladoPedido)
        return;
    // A sharper picture of the same entry replaces the shown one only once it arrives.
    if (m_ruta != m_pedida)
        ponerDireccion({});
    m_pedida = m_ruta;
    m_ladoPedido = lado;
    pedir(m_fuente, m_ruta, lado);
}

QCoro::Task<> EstadoDeMiniatura::pedir(QPointer<FuenteDeMiniaturas> fuente, QString ruta, int lado)
{
    QPointer<EstadoDeMiniatura> yo(this);
    QUrl direccion;
    try {
        direccion = co_await fuente->direccionDeMiniatura(ruta, lado);
    } catch (const std::exception &e) {
        qCDebug(registroPiezasDocs) << "sin miniatura de" << ruta << e.what();
    }
    // Only the answer for the entry and side asked last counts.
    if (yo && yo->m_ruta == ruta && yo->m_pedida == ruta && yo->m_ladoPedido == lado)
        yo->ponerDireccion(direccion);
}

void EstadoDeMiniatura::ponerDireccion(const QUrl &direccion)
{
    if (direccion == m_direccion)
        return;
    m_direccion = direccion;
    Q_EMIT direccionChanged();
}
